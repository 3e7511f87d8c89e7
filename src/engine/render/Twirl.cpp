#include "engine/render/Twirl.h"

#include "engine/core/Register.h"
#include "engine/render/Material.h"

namespace engine {

REGISTER(Twirl) {
    FIELD(angle);
    FIELD(center);
    FIELD(radius);
}

Ref<Material> Twirl::OnRenderImage() {
    if (angle == 0 || radius.x <= 0 || radius.y <= 0) return nullptr;
    if (!m_material) m_material = New<Material>("Screen/Twirl");
    m_material->SetFloat("_TwirlAngle", angle);
    m_material->SetVector("_TwirlFrame", Vector4(center, radius));
    return m_material;
}

}  // namespace engine
