#pragma once

#include "engine/render/Material.h"
#include "foundation/Prelude.h"

namespace DefaultMaterialsHelper {

Ref<Shader> GetDefaultShader();
/// A new material on every call, shown nowhere.
Ref<Material> CreateDummyMaterial();

}  // namespace DefaultMaterialsHelper
