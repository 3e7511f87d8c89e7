/*
 * Runs a boat's hull: its engine sound, its breaking under a big shark, and the bounce and loss of
 * crew when a smaller one strikes from below. OnCollisionEnter picks between the two by shark
 * type. A jolt is only recorded in m_joltSpeed; the next Update turns it into velocity and runs
 * the timers that lock further jolts and space out the ejections. While the game is paused, none
 * of those timers advance.
 */
#include "creatures/vehicles/Boat.h"

#include "app/boot/App.h"
#include "app/sound/SoundEffect.h"
#include "creatures/ai/AILovers.h"
#include "creatures/ai/Encounters.h"
#include "creatures/people/AIFisherman.h"
#include "creatures/props/TriggerBossCam.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "run/eating/DeathCause.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

REGISTER(Boat) {
    FIELD(m_minSharkToBreak);
    FIELD(m_minJoltSpeed);
    FIELD(m_minEjectSpeed);
    FIELD(m_maxJoltSpeed);
    FIELD(m_joltLockHeight);
    FIELD(m_joltLockTime);
    FIELD(m_maxBossCameraDistanceFromPlayer);
    FIELD(m_minSharkTypeToEject);
    FIELD(m_playImpactSounds);
}

namespace {
constexpr int kClearingFrames = 2;  // for so long a new boat removes the small things that it overlaps
constexpr float kEjectInterval = 1;
}  // namespace

void Boat::Awake() {
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    m_engineAudioSource = GetGameObject()->AddComponent<AudioSource>();
    m_triggerBossCam = GetComponent<TriggerBossCam>();
}

void Boat::Start() {
    if (const auto spawned = GetComponent<SpawnedObject>()) m_spawner = spawned->spawner();
}

void Boat::OnEnable() { Encounters::PlayFrom(SoundEffect::sfx_BoatEngine, m_engineAudioSource); }

void Boat::OnDisable() { Encounters::Silence(m_engineAudioSource); }

void Boat::Update() {
    if (App::paused()) return;
    ++m_numFrames;
    UpdateJolt();
    if (m_triggerBossCam) m_triggerBossCam->SetEnabled(!m_spawner || !m_spawner->allChildrenDead());
}

void Boat::UpdateJolt() {
    const float height = m_transform->Position().y;
    // Unlocking needs both the countdown and a hull back below height 0, so a boat still in the
    // air is not bounced higher.
    if (Encounters::CountDown(m_joltLockTimer) && height < 0) m_joltLocked = false;
    if (m_joltSpeed > 0) {
        // The exchange clears the speed as it is used, so one jolt sets the velocity once and
        // later frames leave the body alone.
        m_rigidbody->SetVelocity(kUp * std::exchange(m_joltSpeed, 0.0f));
        if (height > m_joltLockHeight) {
            m_joltLocked = true;
            m_joltLockTimer = m_joltLockTime;
        }
    }
    if (Encounters::CountDown(m_resetEjectTimer)) m_ejectedChildren = false;
}

void Boat::OnCollisionStay(const Collision& collision) {
    const Handle<GameObject>& other = collision.gameObject;
    // Only unparented fish in the first two unpaused frames are cleared. A dying one is left to
    // finish, while one with no Edible is removed too.
    if (m_numFrames > kClearingFrames || other->Layer() != GameLogic::layerIndexFish || collision.transform->Parent())
        return;
    const auto edible = other->GetComponent<Edible>();
    if (!edible || !edible->isDying()) SpawnerManager::KillObject(other, true);
}

void Boat::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject->CompareTag("Player")) return;
    Tarvo::Player& shark = *GameLogic::player();
    if (shark.SharkType < m_minSharkToBreak) return OnPlayerJolt(collision);

    const auto edible = GetComponent<Edible>();
    if (!edible) return;
    edible->OnBitten(shark.eater(), KillStyle::instagibs, New<KillAccumulator>(m_transform->Position()));
    // The impact has already changed the shark's velocity by now; restoring the earlier one lets
    // it carry on through the wreck.
    shark.SetVelocity(shark.preCollisionVelocity());
}

void Boat::OnPlayerJolt(const Collision&) {
    const Tarvo::Player& shark = *GameLogic::player();
    const float speed = shark.preCollisionVelocity().y;
    // The type is tested again because this method is public and can be reached without
    // OnCollisionEnter.
    if (m_joltLocked || shark.SharkType >= m_minSharkToBreak || speed < m_minJoltSpeed) return;

    if (Encounters::GameplayShark() >= m_minSharkTypeToEject) {
        if (speed >= m_minEjectSpeed && !m_ejectedChildren) EjectCrew();
        // With the header's defaults a hit at 8 ejects the crew (8 >= 5) and lifts the boat at 6;
        // a hit at 3 ejects nobody and lifts it at 3.
        m_joltSpeed = std::min(speed, m_maxJoltSpeed);
    }
    if (m_playImpactSounds && speed > shark.baseSpeed() / 2)
        KillFeedback::PlayAt(Encounters::Clang(), m_transform->Position());
}

void Boat::EjectCrew() {
    m_ejectedChildren = true;
    m_resetEjectTimer = kEjectInterval;
    for (const auto& fisherman : GetComponentsInChildren<AIFisherman>()) {
        if (fisherman->CanEject()) fisherman->Eject();
    }
    for (const auto& lovers : GetComponentsInChildren<AILovers>()) lovers->Eject();
}
