/*
 * Swings a turret to random angles and, during play, fires missiles from its muzzle in timed
 * bursts. Start finds the turret's parts by name, picks the shot figures for the current shark and
 * settles the state: active when both a player and the app exist, shopDemo otherwise. Update then
 * turns the turret in either state and runs the burst timer only when active. Nothing here aims: a
 * missile leaves in whatever direction the muzzle happens to point at that moment.
 */
#include "sharks/equipment/ProjectileLauncherHat.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/hazards/AIHommingProyectile.h"
#include "creatures/hazards/ShotStats.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kDemoTimeMin = 0.3f;  // seconds
constexpr float kDemoTimeMax = 1;
constexpr float kDemoPitch = 45;        // degrees either way
constexpr float kYawRate = 750;         // degrees a second
constexpr float kPitchRate = 500;       // degrees a second
constexpr float kMoveSoundLock = 0.5f;  // seconds
constexpr int kFlushParticles = 20;
constexpr float kProjectileScale = 0.5f;  // of the turret's own

}  // namespace

REGISTER(ProjectileLauncherHat::ShotStats) {
    FIELD(m_boltBaseSpeed);
    FIELD(m_burstSize);
    FIELD(m_burstRateOfFire);
    FIELD(m_burstDelay);
}

REGISTER(ProjectileLauncherHat) {
    FIELD(m_baseName);
    FIELD(m_muzzlePointName);
    FIELD(m_projectilePrefab);
    FIELD(m_shotStatsReef);
    FIELD(m_shotStatsMako);
    FIELD(m_shotStatsHammerhead);
    FIELD(m_shotStatsTiger);
    FIELD(m_shotStatsGreatWhite);
    FIELD(m_shotStatsMegalodon);
    OPTIONAL_FIELD(m_launchingFlush);
}

void ProjectileLauncherHat::Start() {
    m_transRoot = GetTransform();
    m_transBase = m_transRoot->FindDescendant(m_baseName);
    m_transMuzzlePoint = m_transRoot->FindDescendant(m_muzzlePointName);
    m_shotStats = PickForGameplayShark({m_shotStatsReef, m_shotStatsMako, m_shotStatsHammerhead, m_shotStatsTiger,
                                        m_shotStatsGreatWhite, m_shotStatsMegalodon});
    // Seconds between the shots of a burst: a rate of 10 gives 0.1. The rate must not be zero.
    m_shotRateTime = 1 / m_shotStats.m_burstRateOfFire;
    // The sources are told apart only by their order on the object: shoot, move, stun. One that is
    // absent leaves its handle null, and that sound is skipped.
    const std::vector<Handle<AudioSource>> sources = GetComponents<AudioSource>();
    if (!sources.empty()) m_sfxLaserShoot = sources[0];
    if (sources.size() > 1) m_sfxLaserMove = sources[1];
    if (sources.size() > 2) m_sfxLaserStun = sources[2];
    if (GameLogic::player() && App::instance()) {
        SetStateActive();
    } else {
        SetStateShopDemo();
    }
}

void ProjectileLauncherHat::SetStateActive() {
    m_state = State::active;
    m_stateTime = 0;
}

void ProjectileLauncherHat::SetStateShopDemo() {
    m_state = State::shopDemo;
    m_stateTime = 0;
    m_demoTimer = 0;
    m_demoDestPitch = 0;
    m_demoDestYaw = 0;
}

// A pause freezes every timer here, the sound lock included. The disabled state, held until Start
// has run, stops the turret but still lets the sound lock run down.
void ProjectileLauncherHat::Update() {
    if (App::paused()) return;
    const float dt = Time::Delta();
    m_stateTime += dt;
    m_lockMoveSoundTime = std::max(m_lockMoveSoundTime - dt, 0.0f);
    if (m_state == State::disabled) return;
    Swivel();
    if (m_state == State::active) UpdateShooting();
}

// Picks a new target every 0.3 to 1 seconds, the first on the first frame since the timer starts
// at 0. The rates let a move finish before the next pick: half a turn at 750 degrees a second
// takes 0.24 seconds, and the widest pitch change, 90 degrees at 500, takes 0.18.
void ProjectileLauncherHat::Swivel() {
    const float dt = Time::Delta();
    m_demoTimer -= dt;
    if (m_demoTimer <= 0) {
        m_demoTimer = Random::Range(kDemoTimeMin, kDemoTimeMax);
        m_demoDestPitch = Random::Range(-kDemoPitch, kDemoPitch);
        m_demoDestYaw = Random::Value() < 0.5f ? 0.0f : 180.0f;
    }
    m_oldYaw = MoveTowardsAngle(m_oldYaw, m_demoDestYaw, kYawRate * dt);
    m_oldPitch = MoveTowardsAngle(m_oldPitch, m_demoDestPitch, kPitchRate * dt);
    if (m_transBase) m_transBase->SetLocalEulerAngles({0, m_oldPitch, m_oldYaw});
}

// Fires at most one shot a frame, the first at once. With a burst of 3, a rate of 10 and a delay
// of 1, shots fall at about 0, 0.1, 0.2 and then 1.2 seconds. A Launch that gives up early still
// counts towards the burst.
void ProjectileLauncherHat::UpdateShooting() {
    m_shotTimer -= Time::Delta();
    if (m_shotTimer > 0) return;
    Launch();
    if (++m_numBurstShotsDone >= m_shotStats.m_burstSize) {
        m_numBurstShotsDone = 0;
        m_shotTimer = m_shotStats.m_burstDelay;
    } else {
        m_shotTimer = m_shotRateTime;
    }
}

void ProjectileLauncherHat::Launch() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!m_projectilePrefab || !m_transMuzzlePoint || !player) return;
    const Vector3 muzzle = m_transMuzzlePoint->Position();
    const float scale = kProjectileScale * (m_transBase ? m_transBase->LossyScale().x : 1);
    // Spawned at z 0 wherever the muzzle is in depth, so the missile starts in the plane of play.
    const Handle<GameObject> shot =
        SpawnerManager::Spawn(m_projectilePrefab, nullptr, {muzzle.x, muzzle.y, 0}, kIdentity, scale);
    if (!shot) return;
    if (const auto missile = shot->GetComponent<AIHommingProyectile>()) {
        missile->Init(m_shotStats.m_boltBaseSpeed, player->bitePower());
    }
    // The muzzle points along its right axis. Depth is dropped to keep the heading in the plane;
    // if nothing is left after that, the missile keeps its spawn rotation, as a zero vector can't
    // be normalized.
    Vector3 heading = m_transMuzzlePoint->Right();
    heading.z = 0;
    if (SqrMagnitude(heading) > 0) shot->GetTransform()->SetForward(Normalized(heading));
    if (m_launchingFlush) m_launchingFlush->Emit(kFlushParticles);
    if (!m_sfxLaserShoot || !App::soundPlayer()) return;
    // A source still sounding from the last shot is played again directly, without going through
    // the sound player.
    if (m_sfxLaserShoot->IsPlaying()) {
        m_sfxLaserShoot->Play();
    } else {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_LaserShoot, m_sfxLaserShoot);
    }
}

// Sounds at most once per half second of unpaused time. The lock is set only after a sound was
// really asked for, so a call that finds no source doesn't block the next.
void ProjectileLauncherHat::AttemptPlayMoveSound() {
    if (m_lockMoveSoundTime > 0 || !m_sfxLaserMove || !App::soundPlayer()) return;
    App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_LaserMove, m_sfxLaserMove);
    m_lockMoveSoundTime = kMoveSoundLock;
}

void ProjectileLauncherHat::AttemptPlayStunSound() {
    if (m_sfxLaserStun && App::soundPlayer() && !m_sfxLaserStun->IsPlaying()) {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_LaserStun, m_sfxLaserStun);
    }
}
