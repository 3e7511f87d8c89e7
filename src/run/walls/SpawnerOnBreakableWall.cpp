/*
 * Ties a group of spawned objects to one named wall. Breaking the wall feeds the edible ones to
 * the shark, hides the rest and switches the spawner's own object off; the wall's return switches
 * the spawner back on, with certain of the objects. Calls about other walls are told apart by name
 * and ignored.
 */
#include "run/walls/SpawnerOnBreakableWall.h"

#include <algorithm>

#include "creatures/ai/TypeAttributes.h"
#include "engine/core/Register.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {

// The kills gather in an accumulator placed at the victim, and are processed once the bite is
// done.
void FeedToShark(Edible& edible) {
    const Handle<TypeAttributes> attributes = edible.GetTypeAttributes();
    const bool isBonus = attributes && attributes->OwnsToSpecie(TypeAttributes::Species::bonus);
    const auto kills = New<KillAccumulator>(edible.GetTransform()->Position());
    edible.OnBitten(GameLogic::player()->eater(), isBonus ? KillStyle::instakill : KillStyle::instagibs, kills);
    kills->ProcessKills(true);
}

}  // namespace

REGISTER(SpawnerOnBreakableWall) { FIELD(m_breakableWallName); }

void SpawnerOnBreakableWall::AddSpawnedObject(const Handle<GameObject>& go) {
    // Kept free of duplicates, so that one break doesn't bite the same object twice.
    if (std::ranges::count(m_spwanedObjects, go) == 0) m_spwanedObjects.push_back(go);
}

void SpawnerOnBreakableWall::OnBreakWall(const std::string& wallName) {
    if (wallName != m_breakableWallName) return;
    // A copy, since each kill takes its victim off the list.
    for (const Handle<GameObject>& object : std::vector(m_spwanedObjects)) {
        if (!object) continue;
        if (const Handle<Edible> edible = object->GetComponent<Edible>()) {
            FeedToShark(*edible);
        } else {
            object->SetActive(false);
        }
    }
    GetGameObject()->SetActive(false);
}

void SpawnerOnBreakableWall::OnBrokenWallRespawn(const std::string& wallName) {
    if (wallName != m_breakableWallName) return;
    for (const Handle<GameObject>& object : m_spwanedObjects) {
        const Handle<TypeAttributes> attributes = object ? object->GetComponent<TypeAttributes>() : nullptr;
        // Other objects that the break hid are left hidden here.
        if (attributes && (attributes->m_ID == "volcano" || attributes->m_ID == "toxicBarrel")) object->SetActive(true);
    }
    GetGameObject()->SetActive(true);
}
