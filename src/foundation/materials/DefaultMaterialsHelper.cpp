/*
 * Makes throwaway materials on the "Standard" shader, which is looked up on first use and then
 * kept.
 */
#include "foundation/materials/DefaultMaterialsHelper.h"

namespace DefaultMaterialsHelper {

Ref<Shader> GetDefaultShader() {
    static const Ref<Shader> _defaultShader = Shader::Find("Standard");
    return _defaultShader;
}

Ref<Material> CreateDummyMaterial() { return New<Material>(GetDefaultShader()); }

}  // namespace DefaultMaterialsHelper
