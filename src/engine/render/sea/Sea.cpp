/*
 * Copies the sea's height and daylight into the shared render settings, and the fog too if
 * `setsFog` is on and there is a main camera. Disabling it turns daylight back to white and, with
 * `setsFog` on, the fog off.
 */
#include "engine/render/sea/Sea.h"

#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER(Sea) {
    FIELD(daylight);
    FIELD(setsFog);
    FIELD(m_waterColors);
    FIELD(m_fogStartZ);
    FIELD(m_fogEndZ);
}

void Sea::LateUpdate() {
    RenderSettings& settings = RenderSettings::Current();
    settings.waterHeight = GetTransform()->Position().y;
    settings.daylight = daylight;
    const Handle<Camera> camera = Camera::Main();
    if (!setsFog || !camera) return;
    const Vector3 eye = camera->GetTransform()->Position();
    // Warm light must not turn the water green, so blue stays as strong as red.
    const Color waterLight(daylight.r, daylight.g * daylight.g, std::max(daylight.r, daylight.b));
    settings.fog = true;
    settings.fogColor = m_waterColors.Evaluate(settings.waterHeight - eye.y) * waterLight;
    // The fields are places in the world but the settings want distances from the eye: with the
    // eye at z -20, 0 and 100 become 20 and 120.
    settings.fogStartDistance = m_fogStartZ - eye.z;
    settings.fogEndDistance = m_fogEndZ - eye.z;
}

void Sea::OnDisable() {
    RenderSettings& settings = RenderSettings::Current();
    settings.daylight = Color::kWhite;
    if (setsFog) settings.fog = false;
}

}  // namespace engine
