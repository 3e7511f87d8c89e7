/*
 * Gives an object its identity and answers questions about it. Danger and collectable ranks are
 * positions in two fixed lists of ids, so the order of those lists is itself data. The species
 * queries read the object's own fields. Start may rewrite the id of a spawned collectable, so an
 * id read before then can still be the template's.
 */
#include "creatures/ai/TypeAttributes.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "run/eating/Edible.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"

REGISTER(TypeAttributes) {
    FIELD(m_ID);
    FIELD(m_species);
    FIELD(m_isSpecialShark);
    FIELD(m_sfxOnKilled);
    FIELD(m_bossType);
    FIELD(m_GoToBPHud);
    FIELD(m_edibleVisualizerScaleTo);
}

const std::array<std::string, 15> TypeAttributes::SharkPriority = {
    "enemySharkDino",      "enemySharkMobyDick",   "alienEnemySharkXeno", "enemyMosasaurus", "enemySharkAlien",
    "enemySharkMegalodon", "enemySharkPyro",       "enemyRoboShark",      "enemyJetShark",   "enemySharkGreatWhite",
    "enemySharkIce",       "enemySharkHammerhead", "enemySharkHorror",    "enemySharkReef",  "alienSharkReef"};

const std::array<std::string, 15> TypeAttributes::collectiblesIdOrder = {
    "collectableItem1",  "collectableItem2",  "collectableItem3",  "collectableItem4",  "collectableItem5",
    "collectableItem6",  "collectableItem7",  "collectableItem8",  "collectableItem9",  "collectableItem10",
    "collectableItem11", "collectableItem12", "collectableItem13", "collectableItem14", "collectableItem15"};

int TypeAttributes::GetTypeDanger(std::string_view id) {
    // An id that is not listed leaves the search at the end and gets 15, one past the last shark's
    // 14; "enemySharkDino" gets 0.
    return static_cast<int>(std::ranges::find(SharkPriority, id) - SharkPriority.begin());
}

int TypeAttributes::GetCollectibleIndex(std::string_view id) {
    const auto found = std::ranges::find(collectiblesIdOrder, id);
    return found == collectiblesIdOrder.end() ? -1 : static_cast<int>(found - collectiblesIdOrder.begin());
}

// An object whose id is still unassigned belongs to no species, even one listed in m_species.
bool TypeAttributes::OwnsToSpecie(Species species) const {
    return m_ID != ID_UNASSIGNED && std::ranges::find(m_species, species) != m_species.end();
}

bool TypeAttributes::OwnsToSpecies(const std::vector<Species>& species) const {
    return std::ranges::any_of(species, [this](Species one) { return OwnsToSpecie(one); });
}

// One template serves all the collectables: the spawner's variant says which this one is.
void TypeAttributes::Start() {
    if (m_ID != ID_COLLECTIBLE1) return;
    const Handle<SpawnedObject> spawned = GetComponent<SpawnedObject>();
    if (!spawned || !spawned->spawner()) return;
    const int variant = spawned->spawner()->variant();
    if (variant < 0 || variant >= std::ssize(collectiblesIdOrder)) return;

    // Variant 4 turns the template into "collectableItem5". Edible has its own m_typeID, which
    // must change along with m_ID or the two would disagree.
    m_ID = collectiblesIdOrder[variant];
    if (const Handle<Edible> edible = GetComponent<Edible>()) edible->m_typeID = m_ID;
}
