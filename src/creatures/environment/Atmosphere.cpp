/*
 * Moves the sky, the underwater distortion and the main menu's fog from frame to frame, and
 * registers a few components that only hold data. The sky and the distortion both follow the
 * water: one moves by the change in GameLogic::WaterHeight, the other passes the water's height on
 * the screen to its shader.
 */
#include "creatures/environment/Atmosphere.h"

#include "creatures/environment/NightDayEffect.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kSlowestDrift = 0.1f, kFastestDrift = 0.5f;

}  // namespace

REGISTER(SkyPlane) { FIELD(m_underwaterUScrollRate); }

void SkyPlane::Awake() {
    m_underwaterMaterial = GetComponent<Renderer>()->OwnMaterial();
    m_tileX = m_underwaterMaterial->MainTextureScale().x;
    // The height at this moment counts as the one the sky was placed for, so only later changes
    // move it.
    m_waterHeight = GameLogic::WaterHeight;
}

void SkyPlane::OnEnable() {
    const Handle<NightDayEffect> day = NightDayEffect::Instance();
    if (!day) return;
    day->FindSkyMaterial();
    day->CheckIsDarkness();
}

void SkyPlane::LateUpdate() {
    // The offset is scaled by the tiling: with a tiling of 2, a rate of 1 and the camera at x 3,
    // it is 6.
    m_underwaterMaterial->SetMainTextureOffset({m_tileX * m_underwaterUScrollRate * GameCamera::position.x, 0});
    if (GameLogic::WaterHeight == m_waterHeight) return;
    const Handle<Transform> transform = GetTransform();
    transform->SetPosition(transform->Position() + transform->Forward() * (GameLogic::WaterHeight - m_waterHeight));
    m_waterHeight = GameLogic::WaterHeight;
}

REGISTER(PostProcess_Distortion) {
    FIELD(m_material);
    FIELD(m_offsetTex);
    FIELD(m_effectStrength);
    FIELD(m_effectSpeed);
    FIELD(m_multiplier);
    OPTIONAL_FIELD(m_water);
}

// Each offset draws its own random step, so the two drift apart. With m_multiplier at 4, an offset
// goes back to 0 once it passes 0.25.
void PostProcess_Distortion::Update() {
    for (float* offset : {&m_offSetA, &m_offSetB}) {
        *offset += Time::Delta() * m_effectSpeed * Random::Range(kSlowestDrift, kFastestDrift);
        if (*offset > 1 / m_multiplier) *offset = 0;
    }
    // The search is repeated each frame until the object turns up. Without water or a camera, the
    // last height stays in use.
    if (!m_water) m_water = GameObject::Find("Water");
    const Handle<Camera> camera = Camera::Main();
    if (m_water && camera) m_waterHeight = camera->WorldToViewportPoint(m_water->GetTransform()->Position()).y;
}

Ref<Material> PostProcess_Distortion::OnRenderImage() {
    m_material->SetTexture("_OffSetTex", m_offsetTex);
    m_material->SetFloat("_EffectStrength", m_effectStrength);
    m_material->SetFloat("_OffSetA", m_offSetA);
    m_material->SetFloat("_OffSetB", m_offSetB);
    m_material->SetFloat("_Multiplier", m_multiplier);
    m_material->SetFloat("_WaterHeight", m_waterHeight);
    return m_material;
}

REGISTER(MainmenuFog) {
    FIELD(m_fogColor);
    FIELD(m_fogMin);
    FIELD(m_fogMax);
}

void MainmenuFog::Awake() {
    RenderSettings::Current().fog = true;
    // Sets the colour and distances at once, rather than leaving them until the first Update.
    Update();
}

void MainmenuFog::Update() {
    RenderSettings& settings = RenderSettings::Current();
    settings.fogColor = m_fogColor;
    settings.fogStartDistance = m_fogMin;
    settings.fogEndDistance = m_fogMax;
}

REGISTER(WorldSplitter) {
    FIELD(low);
    FIELD(medium);
    FIELD(high);
    FIELD(ultra);
}

REGISTER(FogColour) { FIELD(_Colour); }

REGISTER(WaterLineDrawer) {
    FIELD(origin);
    FIELD(dest);
}
