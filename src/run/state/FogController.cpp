/*
 * Sets the global fog from the camera's position at each physics step. An area change selects the
 * entry that FixedUpdate reads, and ColorAt turns the camera's height into a colour, which also
 * tints the background fish.
 */
#include "run/state/FogController.h"

#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "run/areas/AreaListeners.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

REGISTER(FogController::AreaFogInfo) {
    FIELD(m_area);
    FIELD(m_waterLevelFogColor);
    FIELD(m_waterMediumFogColor);
    FIELD(m_waterDeeperFogColor);
    FIELD(m_deepSeaFogColor);
    FIELD(m_useMediumFogColor);
    FIELD(m_fogStart);
}

REGISTER(FogController) {
    FIELD(m_areaFogInfos);
    FIELD(m_areaFogInfosTint);
    FIELD(m_fogStartWorldZ);
    FIELD(m_fogEndWorldZ);
    FIELD(m_MaxFadeTime);
}

Color FogController::AreaFogInfo::ColorAt(float height) const {
    const auto blend = [height](Color above, Color below, float from, float to) {
        return Lerp(above, below, InverseLerp(from, to, height));
    };
    if (!m_useMediumFogColor) return blend(m_waterLevelFogColor, m_deepSeaFogColor, WaterLevelY, DeepSeaY);
    // Each blend relies on InverseLerp staying within 0 to 1, so that a finished band passes its
    // colour on. At a height of -75 the first gives the medium colour, the second goes halfway to
    // the deeper one, and the third adds nothing.
    Color color = blend(m_waterLevelFogColor, m_waterMediumFogColor, WaterLevelY, WateMediumLevelFogColor);
    color = blend(color, m_waterDeeperFogColor, WateMediumLevelFogColor, WaterDeepLevelFogColor);
    return blend(color, m_deepSeaFogColor, WaterDeepLevelFogColor, DeepSeaY);
}

Ref<FogController::AreaFogInfo> FogController::GetAreaFogInfos(Area area, bool tint) const {
    for (const Ref<AreaFogInfo>& info : tint ? m_areaFogInfosTint : m_areaFogInfos) {
        if (info->Area() == area) return info;
    }
    return nullptr;
}

void FogController::Start() {
    ListenToArea({this, &FogController::HandleCurrentAreaChanged});
    m_cameraTransform = GameLogic::gameCamera()->GetTransform();
    RenderSettings::Current().fog = true;
    m_fadeTime = m_MaxFadeTime;
    ForceUpdate();  // a run may begin paused, with no physics step
}

void FogController::HandleCurrentAreaChanged(Area area) {
    const Ref<AreaFogInfo> info = GetAreaFogInfos(area, false);
    // An area without an entry keeps the fog of the one before.
    if (!info) return;
    m_currentAreaFogInfo = info;
    m_fogStartWorldZ = info->FogStart();
}

void FogController::FixedUpdate() {
    if (!m_currentAreaFogInfo || !m_cameraTransform) return;
    const Vector3 camera = m_cameraTransform->Position();
    RenderSettings& settings = RenderSettings::Current();
    settings.fogColor = m_currentAreaFogInfo->ColorAt(camera.y);
    // Fog distances count from the camera, while the stored limits are world z: with the camera at
    // -60, a start of -35 lies 25 away and an end of 160 lies 220 away.
    settings.fogStartDistance = m_fogStartWorldZ - camera.z;
    settings.fogEndDistance = m_fogEndWorldZ - camera.z;
    GameCamera::BackgroundFishMaterial()->SetColor("_Tint", settings.fogColor);
}
