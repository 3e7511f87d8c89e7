/*
 * Places the camera each frame, publishes the world rectangles it sees, and mixes the ambient
 * sound by depth. Start builds the body, the target and the first view, then sets m_allAwake,
 * which LateUpdate waits for. From then on LateUpdate runs the sounds, UpdatePosition and Apply in
 * that order. Apply derives the bounds that spawners are tested against, in the play plane and in
 * the background. A custom controller can take over the transform through the cinematic state,
 * while the bounds go on following it.
 */
#include "run/state/GameCamera.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "run/state/IntroCinematic.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/native/TarvoNativeBinding.h"
#include "ui/framework/GUIRoot.h"

namespace {

constexpr int kBackgroundFishQueue = 2010;
constexpr float kBackgroundZ = 35;
constexpr float kNarrowAspect = 1.33f;
constexpr float kWideAspect = 1.77f;
constexpr float kAboveWaterSoundHeight = 20;  // where the surface falls silent

}  // namespace

REGISTER(GameCamera) {
    FIELD(m_defaultDistance);
    FIELD(m_maxAspectRatioDistanceModifier);
    FIELD(m_trackAheadTime);
    FIELD(m_vortexExtraZOffset);
    FIELD(m_keepAliveBoundsScale);
    FIELD(m_activateBoundsScale);
    FIELD(_backgroundBoundsScaling);
    FIELD(m_bossCamBoundsMargin);
    FIELD(m_maxBossCamRange);
    FIELD(m_maxNumberToTrack);
    FIELD(m_FOVDefault);
    FIELD(m_FOVMega);
    FIELD(m_zoomLerpUnitsPerSecond);
    FIELD(m_underwaterSoundAttenuationDistance);
    FIELD(m_airJawsHeightThreshold);
    FIELD(otherCameras);
}

void GameCamera::Awake() {
    m_backgroundFishMaterial = New<Material>("ZQE/BackgroundFish");
    m_backgroundFishMaterial->state.queue = kBackgroundFishQueue;
    // These are static and outlive a camera, so the view of an earlier one is wiped until the
    // first Apply.
    screenWorldBoundsFast = keepAliveWorldBoundsFast = FastBounds2D::Empty;
}

void GameCamera::Start() {
    if (Rozu::_Instance) ChooseBoundsScales();
    m_transform = GetTransform();
    m_vantorCamera = GetComponent<Camera>();
    m_vantorCamera->clearFlags = CameraClear::SolidColor;
    CreateBody();
    ResetTarget();
    SetFieldOfView(App::sharkStats()->IsMegaShark() ? m_FOVMega : m_FOVDefault);

    const Handle<IntroCinematic> intro = GetComponent<IntroCinematic>();
    m_lastState = m_state = intro && intro->Enabled() ? State::intro : State::ahead;
    m_bossList.assign(std::max(m_maxNumberToTrack, 0), {});
    m_bossWeightsList.assign(m_bossList.size(), 0);
    UpdatePosition();
    Apply();
    MeasureScreen();
    m_lastZoomOffset = m_maxZoomOffset;

    StartSounds();
    m_allAwake = true;
    if (GUIRoot::Instance()) GUIRoot::Instance()->EnableAudioListener(false);
}

// Replaces the stored scales. Activation stays below keep-alive in each tier, so that a spawner
// just woken is not put to sleep by a small camera move.
void GameCamera::ChooseBoundsScales() {
    struct Scales {
        float keepAlive, activate, background;
    };
    using Tarvo::DeviceQuality;
    const DeviceQuality tier = Tarvo::DevicePerformanceManager::Instance().DeviceQuality();
    const Scales scales = tier == DeviceQuality::Low      ? Scales{1.5f, 1.3f, 0.65f}
                          : tier == DeviceQuality::Medium ? Scales{1.6f, 1.4f, 0.6f}
                                                          : Scales{1.7f, 1.5f, 0.6f};
    m_keepAliveBoundsScale = scales.keepAlive;
    m_activateBoundsScale = scales.activate;
    _backgroundBoundsScaling = scales.background;
}

// The body sits on a parent and the camera hangs below it, so the shake in Apply is a local offset
// that leaves the physics position alone.
void GameCamera::CreateBody() {
    const Handle<GameObject> parent = GameObject::Create("Game_Camera_Parent");
    m_rigidBody = parent->AddComponent<engine::RigidBody>();
    m_rigidBody->SetUseGravity(false);
    m_rigidBody->SetConstraints(RigidBodyConstraints::FreezeRotation);
    m_transform->SetParent(parent->GetTransform());
}

void GameCamera::ResetTarget() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    m_target = shark ? shark->GetTransform() : nullptr;
    m_targetRigidbody = shark ? shark->GetComponent<engine::RigidBody>() : nullptr;
}

void GameCamera::SetFieldOfView(float degrees) {
    m_vantorCamera->fieldOfView = m_FOVCurrent = degrees;
    m_frustumPlanes = m_vantorCamera->CalculateFrustum();
}

void GameCamera::MeasureScreen() {
    // Taken at a unit's distance, so that it also holds while the intro has the camera in the play plane.
    m_fovFracY = 2 * std::tan(m_FOVCurrent / 2 * kDegToRad);
    m_fovFracX = m_fovFracY * m_vantorCamera->Aspect();
    // Nothing is added at an aspect of 1.77 or wider, and the full modifier at 1.33 or narrower;
    // 1.55 gives half.
    m_aspectRatioModifier =
        m_maxAspectRatioDistanceModifier * InverseLerp(kWideAspect, kNarrowAspect, m_vantorCamera->Aspect());
}

void GameCamera::LateUpdate() {
    if (!m_allAwake) return;
    // Comes before the pause check, since a pause has to stop the ambience.
    UpdateSounds();
    if (App::paused()) return;
    UpdatePosition();
    Apply();
    m_numBosses = 0;  // bosses announce themselves again in each frame
}

void GameCamera::Apply() {
    // One value is both the seconds left and the radius: 0.5 starts with offsets up to 0.5 units
    // and dies out in half a second.
    m_cameraShake = std::max(m_cameraShake - Time::Delta(), 0.0f);
    // In a cinematic the controller owns the transform; the values below are still read from it.
    if (m_state != State::cinematic && m_state != State::cinematicPaused) {
        m_transform->SetLocalPosition(m_cameraShake > 0 ? Random::InsideUnitSphere() * m_cameraShake : kZero3);
        m_transform->SetRotation(m_updatedRot);
    }
    m_frustumPlanes = m_vantorCamera->CalculateFrustum();
    position = m_transform->Position();
    positionX = position.x;
    positionY = position.y;
    positionZ = position.z;

    // The play plane is at z = 0, so a camera at z = -20 sees it at depth 20 and the background at
    // 55. The screen rectangle stays unscaled, and the token spawners use it to stay out of sight.
    keepAliveWorldBoundsFast = m_activateWorldBounds = screenWorldBoundsFast = ViewAtDepth(-positionZ);
    keepAliveWorldBoundsFast.ApplyScale(m_keepAliveBoundsScale);
    m_activateWorldBounds.ApplyScale(m_activateBoundsScale);

    m_keepAliveBackgroundBounds = m_activateBackgroundBounds = m_screenBackgroundBounds =
        ViewAtDepth(kBackgroundZ - positionZ);
    m_keepAliveBackgroundBounds.ApplyScale(_backgroundBoundsScaling * m_keepAliveBoundsScale);
    m_activateBackgroundBounds.ApplyScale(_backgroundBoundsScaling * m_activateBoundsScale);
}

FastBounds2D GameCamera::ViewAtDepth(float depth) const {
    FastBounds2D view;
    view.SetMinMax(m_vantorCamera->ViewportToWorldPoint({0, 0, depth}),
                   m_vantorCamera->ViewportToWorldPoint({1, 1, depth}));
    return view;
}

bool GameCamera::IsOnScreen3D(const Vector3& point) const { return IsOnScreen3D(Bounds(point, kZero3)); }

// A second controller is ignored while the first is in charge. The shark must exist, since it is
// told before the state changes.
void GameCamera::StartCustomControl(Handle<ICameraCustomControl> controller) {
    if (m_state == State::cinematic) return;
    GameLogic::player()->PrepareEnterCinematic();
    m_cameraController = std::move(controller);
    m_state = State::cinematic;
}

void GameCamera::EndCustomControl() {
    if (m_state != State::cinematic) return;
    m_cameraController = nullptr;
    // Control returns to ahead, whatever the state was before the cinematic.
    m_state = State::ahead;
    GameLogic::player()->PrepareExitCinematic();
}

void GameCamera::StartSounds() {
    // Fetched before the others are added; afterwards GetOrAddComponent could return one of them,
    // and two sounds would share a source.
    m_underWaterAudioSource = GetGameObject()->GetOrAddComponent<AudioSource>();
    for (Handle<AudioSource>* source : {&m_aboveWaterAudioSource, &m_musicAudioSource, &m_jingleAudioSource}) {
        *source = GetGameObject()->AddComponent<AudioSource>();
        (*source)->spatialBlend = 0;
    }
    m_aboveWaterAudioSource->volume = 0;
    if (!TarvoNativeBinding::IsIPodMusicPlaying()) {
        PlayAmbience();
        m_underWaterAudioSource->Pause();
        m_aboveWaterAudioSource->Pause();
    }
    App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_Music, m_musicAudioSource);
}

void GameCamera::PlayAmbience() {
    App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_UnderwaterAmbient, m_underWaterAudioSource);
    App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_AboveWaterAmbient, m_aboveWaterAudioSource);
}

void GameCamera::UpdateSounds() {
    if (!m_underWaterAudioSource || !m_aboveWaterAudioSource) return;
    // Negative above the surface, so the volumes are clamped only at the end. With an attenuation
    // distance of 10, a camera and body at y = -5 give 0.5 for both sounds; at y = 15 underwater
    // is -1.5 and the surface gets 2.5 * 0.25 = 0.625.
    const float underwater = std::min(-positionY / m_underwaterSoundAttenuationDistance, 1.0f);
    const float aboveWater = (1 - underwater) * Clamp01(1 - m_rigidBody->Position().y / kAboveWaterSoundHeight);
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    // The threshold is a percentage: with a maximum of 200 and a threshold of 25, health below 50
    // halves both sounds.
    const bool starving =
        shark && shark->healthPower() < shark->healthPowerMax() * App::sharkStats()->healthThresholdStarving() / 100;
    const float share = starving ? 0.5f : 1;
    m_underWaterAudioSource->volume = Clamp01(underwater * share);
    m_aboveWaterAudioSource->volume = Clamp01(aboveWater * share);

    const bool wanted = !App::paused() && !TarvoNativeBinding::IsIPodMusicPlaying();
    // Acts only on a change; otherwise PlayAmbience would run again in every frame.
    if (wanted == m_underWaterAudioSource->IsPlaying()) return;
    if (wanted) {
        PlayAmbience();
    } else {
        m_underWaterAudioSource->Stop();
        m_aboveWaterAudioSource->Stop();
    }
}

void GameCamera::OnDisable() {
    for (const Handle<Camera>& camera : otherCameras) {
        if (camera && camera->GetGameObject()->Layer() == Layers::NameToLayer("GUI")) {
            // An existing listener is reused, so a second disabling adds no second one.
            camera->GetGameObject()->GetOrAddComponent<AudioListener>();
        }
    }
}
