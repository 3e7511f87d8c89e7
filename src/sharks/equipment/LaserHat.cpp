/*
 * Drives a turret that yaws on its base and pitches on its barrel. Start finds the parts by name,
 * picks the shot values for the shark and chooses between hunting and the shop demo by whether the
 * app exists. While hunting, each Update turns the gun towards the lead direction and counts down
 * to the next shot; a new target is sought after a burst or while there is none. Both states steer
 * through m_oldYaw and m_oldPitch, and each bolt lights a glow that UpdateGlow fades.
 */
#include "sharks/equipment/LaserHat.h"

#include <array>
#include <cmath>

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/hazards/ShotStats.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/utilities/UtilScene.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/LaserBolt.h"

namespace {

constexpr float kHatTargetRange = 50;  // units round the hat
constexpr int kHatTargetLayers = GameLogic::layerBitsEdible;
// The search fills an array of this size, so it limits how many colliders one search can weigh.
constexpr size_t kMostHatTargets = 256;
constexpr float kGlowDecay = 10;          // a second
constexpr float kGlowShown = 0.5f;        // of the glow value
constexpr float kTurnRate = 500;          // degrees a second, for yaw and pitch alike
constexpr float kAimedEnough = 0.5f;      // the cosine of 60 degrees
constexpr float kLaserMoveSoundLock = 2;  // seconds
constexpr Vector2 kDemoTime{0.3f, 1};     // seconds
constexpr float kLaserDemoPitch = 45;     // degrees either way
constexpr float kDemoYaw = 140;
constexpr int kFlashParticles = 1;
constexpr std::string_view kTintKeyword = "TINT_ON";

}  // namespace

REGISTER(LaserHat::ShotStats) {
    FIELD(m_boltBaseSpeed);
    FIELD(m_burstSize);
    FIELD(m_burstRateOfFire);
    FIELD(m_burstDelay);
    FIELD(m_stunTime);
}

REGISTER(LaserHat) {
    FIELD(m_baseName);
    FIELD(m_barrelName);
    FIELD(m_muzzlePointName);
    FIELD(m_lightName);
    FIELD(m_boltPrefab);
    FIELD(m_shotStatsReef);
    FIELD(m_shotStatsMako);
    FIELD(m_shotStatsHammerhead);
    FIELD(m_shotStatsTiger);
    FIELD(m_shotStatsGreatWhite);
    FIELD(m_shotStatsMegalodon);
    FIELD(m_laseFlash);
}

// The flash, base, barrel and muzzle point must exist, as they are used without a test. The light
// and the sounds may be missing.
void LaserHat::Start() {
    m_laseFlash->playOnAwake = false;
    const Handle<Transform> self = GetTransform();
    m_transBase = self->FindDescendant(m_baseName);
    m_transBarrel = self->FindDescendant(m_barrelName);
    m_transMuzzlePoint = self->FindDescendant(m_muzzlePointName);
    if (const auto light = self->FindDescendant(m_lightName)) m_lightRenderer = light->GetComponent<Renderer>();
    // Under the barrel the muzzle point turns with the gun; keeping the world pose leaves it where
    // the model put it.
    m_transMuzzlePoint->SetParent(m_transBarrel, /*keepWorldPose=*/true);
    // The base turns within this parent, so the parent is the steady frame that yaw is measured in
    // and its right is the rest direction.
    m_transRoot = m_transBase->Parent();

    m_shotStats = PickForGameplayShark({m_shotStatsReef, m_shotStatsMako, m_shotStatsHammerhead, m_shotStatsTiger,
                                        m_shotStatsGreatWhite, m_shotStatsMegalodon});
    // Seconds between shots: 10 shots a second give 0.1. The rate must not be zero.
    m_shotRateTime = 1 / m_shotStats.m_burstRateOfFire;
    // A larger hat shoots faster: a base speed of 20 at a barrel scale of 1.5 gives 30. The speed
    // is fixed here, while FireBolt reads the scale again for the bolt's size.
    m_boltSpeed = m_shotStats.m_boltBaseSpeed * m_transBarrel->LossyScale().x;

    // The order of the audio sources on the object gives their roles: shoot, move, stun.
    const std::vector<Handle<AudioSource>> sources = GetComponents<AudioSource>();
    if (!sources.empty()) m_sfxLaserShoot = sources[0];
    if (sources.size() > 1) m_sfxLaserMove = sources[1];
    if (sources.size() > 2) m_sfxLaserStun = sources[2];

    if (App::instance()) {
        SetStateActive();
        UpdateTarget();
    } else {
        SetStateShopDemo();
    }
    UpdateTarget();
}

void LaserHat::OnDestroy() {
    if (m_lightRenderer) m_lightRenderer->SetOwnMaterials({});
}

void LaserHat::SetStateActive() {
    m_state = State::active;
    m_stateTime = 0;
}

void LaserHat::SetStateShopDemo() {
    m_state = State::shopDemo;
    m_stateTime = 0;
    // A timer at zero makes the first demo frame pick a pose at once.
    m_demoTimer = 0;
    m_demoDestPitch = 0;
    m_demoDestYaw = 0;
}

void LaserHat::UpdateTarget() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!player) return;
    // A player who can't fire loses the target, which sends the gun back to rest and holds its
    // fire.
    m_aimTarget = player->CanFireLaser() ? FindBestTarget() : nullptr;
    m_cachedAimTargetRigidbody = m_aimTarget ? m_aimTarget->GetComponent<RigidBody>() : nullptr;
}

// Picks the nearest stunnable creature by squared distance to its root, not to the collider that
// was found. Further colliders of the best creature have the same root and distance, so the >=
// test drops them before the component lookup.
Handle<Transform> LaserHat::FindBestTarget() const {
    const Vector3 centre = m_transRoot->Position();
    std::array<Handle<Collider>, kMostHatTargets> found;
    const int count = Physics::OverlapSphere(centre, kHatTargetRange, found, kHatTargetLayers);
    Handle<Transform> best;
    float bestDistance = kInfinity;
    for (int i = 0; i < count; ++i) {
        if (!found[i]) continue;
        const Handle<Transform> root = Util::GetRootPrefab(found[i]->GetTransform());
        const float distance = SqrMagnitude(root->Position() - centre);
        if (distance >= bestDistance) continue;
        const auto edible = root->GetComponent<Edible>();
        if (!edible || !edible->CanBeLaserStunned()) continue;
        best = root;
        bestDistance = distance;
    }
    return best;
}

Vector3 LaserHat::GetInterceptDirection() const {
    // A target without a rigid body has no velocity to lead, so the gun points and fires along its
    // rest direction.
    if (!m_cachedAimTargetRigidbody) return m_transRoot->Right();
    // Must use the speed that FireBolt gives the bolt, or the lead would be wrong.
    return LeadDirection(m_cachedAimTargetRigidbody->Position(), m_cachedAimTargetRigidbody->Velocity(),
                         m_transMuzzlePoint->Position(), m_boltSpeed);
}

Vector3 LaserHat::GetInheritedPlayerVelocity(Vector3 direction) const {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    return player ? Project(player->velocity(), direction) : kZero3;
}

void LaserHat::Update() {
    if (App::paused()) return;
    const float dt = Time::Delta();
    m_stateTime += dt;
    m_lockMoveSoundTime = std::max(m_lockMoveSoundTime - dt, 0.0f);
    UpdateGlow();
    if (m_state == State::shopDemo) UpdateShopDemo();
    if (m_state == State::active) UpdateStateActive();
}

// A shot sets the value to 1, and at 10 a second it is gone after 0.1 s. The refresh at exactly
// zero switches the tint off; after that the early return saves the work.
void LaserHat::UpdateGlow() {
    if (m_glowValue <= 0) return;
    m_glowValue = std::max(m_glowValue - kGlowDecay * Time::Delta(), 0.0f);
    RefreshLight();
}

void LaserHat::RefreshLight() {
    if (!m_lightRenderer) return;
    const Ref<Material> light = m_lightRenderer->OwnMaterial();
    const float glow = m_glowValue * kGlowShown;
    if (glow > 0) {
        light->SetColor(Tint, Color::kWhite);
        light->SetFloat(TintIntensity, glow);
        light->EnableKeyword(kTintKeyword);
    } else {
        light->DisableKeyword(kTintKeyword);
    }
}

void LaserHat::UpdateShopDemo() {
    const float dt = Time::Delta();
    m_demoTimer -= dt;
    // Takes a new random pose every 0.3 to 1 s; between picks the gun turns towards it at no more
    // than kTurnRate, 10 degrees in a frame of 0.02 s.
    if (m_demoTimer <= 0) {
        m_demoTimer = Random::Range(kDemoTime.x, kDemoTime.y);
        m_demoDestPitch = Random::Range(-kLaserDemoPitch, kLaserDemoPitch);
        m_demoDestYaw = Random::Range(-kDemoYaw, kDemoYaw);
    }
    m_oldYaw = MoveTowardsAngle(m_oldYaw, m_demoDestYaw, kTurnRate * dt);
    m_oldPitch = MoveTowardsAngle(m_oldPitch, m_demoDestPitch, kTurnRate * dt);
    SetAngles();
}

void LaserHat::UpdateStateActive() {
    if (!m_aimTarget) m_cachedAimTargetRigidbody = nullptr;  // eaten or gone since it was picked
    const Vector3 aim = m_aimTarget ? GetInterceptDirection() : m_transRoot->Right();
    // The aim is more than 60 degrees off the barrel, a swing large enough for the sound. It does
    // not hold back the shot.
    if (Dot(aim, Normalized(m_transBarrel->Right())) < kAimedEnough) AttemptPlayMoveSound();
    TurnGun(aim);

    // With the default values a burst fires at about 0, 0.1 and 0.2 s, and the next starts a
    // second after its last shot.
    m_shotTimer -= Time::Delta();
    if (m_shotTimer > 0) return;
    // Without a target the search repeats once per shot interval, not each frame. The burst count
    // is kept: a target lost after one shot of three leaves two for the next.
    if (!m_aimTarget) {
        UpdateTarget();
        m_shotTimer = m_shotRateTime;
        return;
    }
    FireBolt();
    if (++m_numBurstShotsDone >= m_shotStats.m_burstSize) {
        m_numBurstShotsDone = 0;
        m_shotTimer = m_shotStats.m_burstDelay;
        // Targets change between bursts, so one burst stays on one creature unless that is gone.
        UpdateTarget();
    } else {
        m_shotTimer = m_shotRateTime;
    }
}

void LaserHat::AttemptPlayMoveSound() {
    // The lock runs from the start of the sound, so a short clip can't repeat within two seconds.
    if (!m_sfxLaserMove || m_sfxLaserMove->IsPlaying() || m_lockMoveSoundTime > 0 || !App::soundPlayer()) return;
    App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_LaserMove, m_sfxLaserMove);
    m_lockMoveSoundTime = kLaserMoveSoundLock;
}

void LaserHat::AttemptPlayStunSound() {
    if (!m_sfxLaserStun || !App::soundPlayer()) return;
    if (m_sfxLaserStun->IsPlaying()) {
        m_sfxLaserStun->Play();
    } else {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_LaserStun, m_sfxLaserStun);
    }
}

// Splits the direction into a yaw of the base and a pitch of the barrel, then moves each towards
// its goal at the same top rate.
void LaserHat::TurnGun(Vector3 direction) {
    const float dt = Time::Delta();
    if (dt == 0) return;
    const Vector3 inRoot = m_transRoot->InverseTransformDirection(direction);
    // Limits the yaw by how far the hat's up axis leans along world z: lying in the x-y plane it
    // allows 180 degrees either way, at z = 0.5 it allows 90, and straight along z none.
    const float reach = (1 - std::abs(Normalized(m_transRoot->Up()).z)) * 180;
    const float wantedYaw = Clamp(DeltaAngle(0, std::atan2(inRoot.y, inRoot.x) * kRadToDeg), -reach, reach);
    const Quaternion baseTurned = m_transRoot->Rotation() * Euler(0, 0, wantedYaw);
    // Pitch is measured in the base as it will stand at the wanted yaw, so both angles fit
    // together once reached. A positive turn about y takes x towards -z, hence the minus: (1, 0,
    // -1) gives 45 degrees.
    const Vector3 inBase = Inverse(baseTurned) * direction;
    const float wantedPitch = std::atan2(-inBase.z, inBase.x) * kRadToDeg;
    m_oldYaw = MoveTowardsAngle(m_oldYaw, wantedYaw, kTurnRate * dt);
    m_oldPitch = MoveTowardsAngle(m_oldPitch, wantedPitch, kTurnRate * dt);
    SetAngles();
}

void LaserHat::SetAngles() {
    m_transBase->SetLocalEulerAngles({0, 0, m_oldYaw});
    m_transBarrel->SetLocalEulerAngles({0, m_oldPitch, 0});
}

// The bolt flies along the freshly computed lead direction even if the barrel has not caught up
// yet.
void LaserHat::FireBolt() {
    const Vector3 direction = GetInterceptDirection();
    const float scale = m_transBarrel->LossyScale().x;
    const Handle<GameObject> bolt = SpawnerManager::Spawn(m_boltPrefab, nullptr, m_transMuzzlePoint->Position(),
                                                          FromToRotation(kRight, direction), scale);
    // A failed spawn skips flash, glow and sound, but the caller still counts it as a shot of the
    // burst.
    if (!bolt) return;
    if (const auto laser = bolt->GetComponent<LaserBolt>()) laser->Init(this, m_shotStats.m_stunTime);
    if (const auto body = bolt->GetComponent<RigidBody>()) body->SetVelocity(direction * m_boltSpeed);
    m_laseFlash->Emit(kFlashParticles);
    m_glowValue = 1;
    // UpdateGlow has already run in this frame, so the light is refreshed here to show at once.
    RefreshLight();
    if (!m_sfxLaserShoot || !App::soundPlayer()) return;
    if (m_sfxLaserShoot->IsPlaying()) {
        m_sfxLaserShoot->Play();
    } else {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_LaserShoot, m_sfxLaserShoot);
    }
}
