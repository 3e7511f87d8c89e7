/*
 * Adds three things to the base edible: a reward read from the bottle data on its spawner, a sound
 * on each bite, and a burst of debris after the base gibs. The reward is fixed once, in Start.
 */
#include "run/eating/FrozenEdible.h"

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "liveops/collectables/BottleSpawnerData.h"
#include "run/effects/AutoDeleter.h"
#include "run/kills/KillFeedback.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"

namespace {

constexpr size_t kDebrisCount = 15;
constexpr float kDebrisRadius = 0.5f;
constexpr float kDebrisSpeed = 2;
constexpr float kMaxDebrisSpin = 150 * kDegToRad;

}  // namespace

REGISTER(FrozenEdible) { FIELD(m_debris); }

void FrozenEdible::Start() {
    // This flag and the reward are set before the base Start runs, so it already finds them in
    // place.
    m_canSwitchToShinyMaterial = false;
    TakeRewardFromSpawner();
    Edible::Start();
}

void FrozenEdible::TakeRewardFromSpawner() {
    const auto spawned = GetComponent<SpawnedObject>();
    const auto bottle = spawned && spawned->spawner() ? spawned->spawner()->GetComponent<BottleSpawnerData>() : nullptr;
    // Without a spawner or bottle data the edible keeps its own reward values.
    if (!bottle) return;
    m_pointsForKilling = bottle->m_points;
    bottle->GetReward(m_coinsForKilling, m_gemsForKilling, m_healthForKilling);
    // Makes the reward certain or impossible: 5 coins and 0 gems give factors of 1 and 0.
    m_chanceOfCoinsFactor = m_coinsForKilling > 0 ? 1 : 0;
    m_chanceOfGemsFactor = m_gemsForKilling > 0 ? 1 : 0;
}

// The cause passed in is ignored; the base gets None.
bool FrozenEdible::OnBitten(const Handle<Eater>& eater, KillStyle killStyle,
                            const Ref<KillAccumulator>& killAccumulator, DeathCause /*cause*/) {
    KillFeedback::PlayAt(SoundEffect::sfx_chop_1, position());
    return Edible::OnBitten(eater, killStyle, killAccumulator, DeathCause::None);
}

void FrozenEdible::SpawnGibs() {
    Edible::SpawnGibs();
    // The modulo below needs at least one prefab.
    if (m_debris.empty()) return;
    const auto shared = New<AutoDeleter::SharedData>();
    // Prefabs are used in turn: with four of them, the first three appear four times and the last
    // three times.
    for (size_t i = 0; i < kDebrisCount; ++i) {
        // The point's direction sets where the piece starts, on a sphere of radius 0.5, and its
        // length sets the speed. A length of 0.5 gives a speed of 1, straight outwards.
        const Vector3 point = Random::InsideUnitSphere();
        const Vector3 start = position() + Normalized(point) * kDebrisRadius;
        const Handle<GameObject> piece =
            SpawnerManager::Spawn(m_debris[i % m_debris.size()], nullptr, start, kIdentity);
        if (!piece) continue;
        piece->AddComponent<AutoDeleter>()->Initialize(shared);

        const auto body = piece->GetOrAddComponent<RigidBody>();
        body->SetUseGravity(false);
        body->SetVelocity(point * kDebrisSpeed);
        const Vector3 axis = Random::OnUnitSphere();
        body->SetAngularVelocity(axis * Random::Range(-kMaxDebrisSpin, kMaxDebrisSpin));
    }
}
