/*
 * Checks shark prefabs and mine storage in separate tests. The roster tests load templates from
 * resources and count their player components, while the mine test wires a launcher to a player by
 * hand and calls it repeatedly.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "run/player/Player.h"
#include "sharks/abilities/RoboSharkMineLauncher.h"
#include "sharks/players/PlayerGhost.h"
#include "sharks/players/PlayerRobo.h"
#include "support/Testing.h"

namespace {

TEST(RosterTemplates, ASharkOfItsOwnCarriesItsClassInPlaceOfTheBaseAndNoOther) {
    const auto ghost = Resources::Load<GameObject>("Prefabs/Sharks/PF_PlayerSharkghost");
    ASSERT_TRUE(ghost);
    // Asking for the base type also counts derived components, so a base player left beside
    // PlayerGhost would give 2.
    EXPECT_EQ(ghost->GetComponents<Tarvo::Player>().size(), 1u);
    const auto player = ghost->GetComponent<PlayerGhost>();
    ASSERT_TRUE(player);
    EXPECT_FLOAT_EQ(player->m_noDamageTextProbability, 0.3f);
}

TEST(RosterTemplates, EverySharkCarriesOnePlayer) {
    for (const SharkType shark : EnumValues<SharkType>()) {
        if (shark == SharkType::none) continue;
        SCOPED_TRACE(EnumName(shark));
        const auto model = Resources::Load<GameObject>("Prefabs/Sharks/PF_PlayerShark" + std::string(EnumName(shark)));
        ASSERT_TRUE(model);
        EXPECT_EQ(model->GetComponents<Tarvo::Player>().size(), 1u);
    }
}

}  // namespace

namespace {

TEST(PlayerRobo, EachMineEatenStoresItsMissilesUpToTheLastSlot) {
    const Handle<GameObject> robo = GameObject::Create("Robo");
    robo->SetActive(false);
    const auto player = robo->AddComponent<PlayerRobo>();
    const auto launcher = robo->AddComponent<RoboSharkMineLauncher>();
    // Two missiles per mine and three mines make room for 6, so the fourth call leaves the count
    // at 6.
    launcher->m_roboMinesProjectilesPerMineEaten = 2;
    launcher->m_roboMinesMaxCanEat = 3;
    player->m_roboSharkMineLauncher = launcher;
    for (const int stored : {2, 4, 6, 6}) {
        // Clearing both flags first proves that this very call raises them, even when the store is
        // already full.
        launcher->m_roboMinesProjectilesChanged = launcher->m_roboMinesProjectilesIncremented = false;
        player->IncrementRoboMinesProjectilesStored();
        EXPECT_EQ(launcher->m_roboMinesProjectilesStored, stored);
        EXPECT_TRUE(launcher->m_roboMinesProjectilesChanged && launcher->m_roboMinesProjectilesIncremented);
    }
}

}  // namespace
