/*
 * Gives seasonal pickups their worth, sounds and debris on top of the common Edible behaviour. In
 * Start a pickup finds the spawner that made it, copies the reward from the data component there
 * into its own fields, and only then runs Edible::Start. A bite goes through Edible::OnBitten,
 * with the sound or count of the kind added around it, and SpawnGibs adds a burst of pieces taken
 * from the lists of the ParticleManager. Crates can also start that same bite themselves.
 */
#include "liveops/collectables/SeasonalEdibles.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/seasonal/PulpyBurst.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "liveops/collectables/BottleSpawnerData.h"
#include "liveops/collectables/CollectablesManager.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

REGISTER(BottleEdible) {
    FIELD(m_soundEffect);
    FIELD(m_gibsSpawned);
}

REGISTER(CrateEdible) {
    FIELD(m_isGift);
    FIELD(m_eatIfOutOfScreen);
}

REGISTER(ChristmasBaubleEdible) {}
REGISTER(ChristmasPuddingEdible) {}
REGISTER(EasterEggEdible) {}

namespace {

// Goes from the pickup to its SpawnedObject, to the spawner, to the data component. The result is
// null when a link is absent, as for a pickup that was not spawned, so callers must test it.
template <class Data>
Handle<Data> SpawnerDataOf(const Edible& edible) {
    const Handle<SpawnedObject> spawned = edible.GetComponent<SpawnedObject>();
    return spawned && spawned->spawner() ? spawned->spawner()->template GetComponent<Data>() : nullptr;
}

/// The points of the spawner's data, and one of its coins, gems or health.
template <class Data>
void TakePickupReward(Edible& edible) {
    // Set before the data is looked up, so it holds for a pickup without spawner data too. Such a
    // pickup keeps the points, coins, gems and health it already had.
    edible.m_canSwitchToShinyMaterial = false;
    const Handle<Data> data = SpawnerDataOf<Data>(edible);
    if (!data) return;
    edible.m_pointsForKilling = data->m_points;
    data->GetReward(edible.m_coinsForKilling, edible.m_gemsForKilling, edible.m_healthForKilling);
}

void PlayAtEdible(SoundEffect sound, const Edible& edible) {
    if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectAtPos(sound, edible.position());
}

using GibList = std::vector<Handle<GameObject>> ParticleManager::*;
using GibBurst = void (*)(Vector3, const std::vector<Handle<GameObject>>&);

void BurstInto(const Edible& edible, GibList pieces, GibBurst burst = &SpawnPulpyGibs) {
    if (const Handle<ParticleManager>& particles = App::particleManager())
        burst(edible.position(), (*particles).*pieces);
}

}  // namespace

void BottleEdible::Start() {
    TakePickupReward<BottleSpawnerData>(*this);
    Edible::Start();
}

bool BottleEdible::OnBitten(const Handle<Eater>& eater, KillStyle killStyle,
                            const Ref<KillAccumulator>& killAccumulator, DeathCause /*cause*/) {
    // The caller's cause is dropped here: the base class is told DeathCause::None whatever killed
    // the bottle.
    const bool taken = Edible::OnBitten(eater, killStyle, killAccumulator, DeathCause::None);
    if (taken) PlayAtEdible(m_soundEffect, *this);
    // Counted even when the bite was refused.
    Rozu::_Instance->_CollectablesManager->OnCollectableCollected(TypeID());
    return taken;
}

void BottleEdible::SpawnGibs() {
    // A second call is ignored as a whole, the base class's gibs included.
    if (m_gibsSpawned) return;
    Edible::SpawnGibs();
    BurstInto(*this, &ParticleManager::m_bottleGibs);
    m_gibsSpawned = true;
}

void CrateEdible::Start() {
    // Has to come before the two factors, which are worked out from the coins and gems it stores.
    // A roll of 50 coins and no gems gives factors of 1 and 0.
    TakePickupReward<CrateSpawnerData>(*this);
    // A crate always drops what it rolled.
    m_chanceOfCoinsFactor = m_coinsForKilling > 0 ? 1.0f : 0.0f;
    m_chanceOfGemsFactor = m_gemsForKilling > 0 ? 1.0f : 0.0f;
    Edible::Start();
}

bool CrateEdible::OnBitten(const Handle<Eater>& eater, KillStyle killStyle, const Ref<KillAccumulator>& killAccumulator,
                           DeathCause cause) {
    const bool taken = Edible::OnBitten(eater, killStyle, killAccumulator, cause);
    // Played whether or not the bite was taken, unlike the bottle's sound.
    PlayAtEdible(SoundEffect::sfx_PuddingExplode, *this);
    return taken;
}

void CrateEdible::SpawnGibs() {
    Edible::SpawnGibs();
    BurstInto(*this, m_isGift ? &ParticleManager::m_presentGibs : &ParticleManager::m_crateGibs);
}

void CrateEdible::Update() {
    Edible::Update();
    // The isDying test keeps a crate that has been eaten from biting itself again on later frames.
    if (!m_eatIfOutOfScreen || isDying()) return;
    const Handle<GameCamera>& camera = GameLogic::gameCamera();
    // Looks just at the present position, so a crate that starts outside the screen is eaten on
    // its first Update.
    if (camera && !camera->IsOnScreen3D(position())) EatItself();
}

void CrateEdible::OnTriggerEnter(Handle<Collider> other) {
    if (m_eatIfOutOfScreen && !isDying() && other && other->CompareTag("Player")) EatItself();
}

// Runs the ordinary bite with the player's eater, so the reward and sound take the same path as a
// real one. Without a player nothing happens, and Update tries again on the next frame.
void CrateEdible::EatItself() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!shark) return;
    OnBitten(shark->eater(), KillStyle::instagibs, New<KillAccumulator>(position(), 0.0f, false), DeathCause::None);
}

void ChristmasBaubleEdible::Start() {
    TakePickupReward<ChristmasBaubleSpawnerData>(*this);
    Edible::Start();
}

bool ChristmasBaubleEdible::OnBitten(const Handle<Eater>& eater, KillStyle killStyle,
                                     const Ref<KillAccumulator>& killAccumulator, DeathCause cause) {
    // Played ahead of the bite, so the result of the bite has no say in it.
    PlayAtEdible(SoundEffect::sfx_BaubleExplode, *this);
    return Edible::OnBitten(eater, killStyle, killAccumulator, cause);
}

void ChristmasBaubleEdible::SpawnGibs() {
    Edible::SpawnGibs();
    BurstInto(*this, &ParticleManager::m_christmasBaubleGibs);
}

void ChristmasPuddingEdible::Start() {
    TakePickupReward<ChristmasPuddingSpawnerData>(*this);
    Edible::Start();
}

bool ChristmasPuddingEdible::OnBitten(const Handle<Eater>& eater, KillStyle killStyle,
                                      const Ref<KillAccumulator>& killAccumulator, DeathCause cause) {
    const bool taken = Edible::OnBitten(eater, killStyle, killAccumulator, cause);
    PlayAtEdible(SoundEffect::sfx_PuddingExplode, *this);
    return taken;
}

void ChristmasPuddingEdible::SpawnGibs() {
    Edible::SpawnGibs();
    BurstInto(*this, &ParticleManager::m_christmasPuddingGibs);
}

// Takes coins alone from its spawner and leaves points, gems and health alone, so it does not use
// TakePickupReward. Without data the egg keeps the coins it had.
void EasterEggEdible::Start() {
    m_canSwitchToShinyMaterial = false;
    if (const Handle<EasterEggSpawnerData> data = SpawnerDataOf<EasterEggSpawnerData>(*this)) {
        m_coinsForKilling = data->m_coins;
    }
    Edible::Start();
}

void EasterEggEdible::SpawnGibs() {
    Edible::SpawnGibs();
    // The one kind here that replaces the default pulpy burst with the chocolate one.
    BurstInto(*this, &ParticleManager::m_easterEggGibs, &SpawnChoccyGibs);
}
