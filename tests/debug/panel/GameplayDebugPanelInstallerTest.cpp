/*
 * Drives the panel's gameplay rows in a started run: a test finds a row by its name, calls the
 * callback that the row carries and checks the game state that follows. No panel is opened and
 * nothing is tapped. The constructor starts the run before it installs the sections, and the rows
 * are then read from the panel's single instance.
 */
#include <glm/geometric.hpp>

#include "app/catalog/SharkStats.h"
#include "debug/panel/DebugActionsSection.h"
#include "debug/panel/FrontEndDebugPanelInstaller.h"
#include "debug/panel/GameplayStatsCalculator.h"
#include "debug/panel/MDebugPanel.h"
#include "debug/panel/PlatformDebug.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"

namespace MorvaneDebugPanel {

/// A run with the run's sections installed.
class GameplayDebugPanelInstallerTest : public testing::Test {
protected:
    GameplayDebugPanelInstallerTest() {
        game.StartRun();
        GameplayDebugPanelInstaller::Instance()->Install();
    }

    // The first row of that name in section order wins. An unknown name throws, while a row of
    // another kind comes back null from the dynamic_cast.
    template <class Kind>
    static Ref<Kind> Row(std::string_view name) {
        for (const Ref<DebugActionsSection>& section : MDebugPanel::Instance().Sections()) {
            for (const Ref<IDebugAction>& action : section->DebugActions()) {
                if (action->Name() == name) return Ref<Kind>(dynamic_cast<Kind*>(action.Get()));
            }
        }
        throw std::runtime_error("no row " + std::string(name));
    }

    static bool HasSection(std::string_view name) {
        for (const Ref<DebugActionsSection>& section : MDebugPanel::Instance().Sections()) {
            if (section->Name == name) return true;
        }
        return false;
    }

    Game game;
};

TEST_F(GameplayDebugPanelInstallerTest, SpawnEnemyPlacesTheCreatureOneAndAHalfSharkSizesBeyondTheMouth) {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    const auto spawn = Row<ButtonListSelectorDebugAction>("Spawn Enemy");
    const TextList names = spawn->GetElementsFunc()();
    ASSERT_FALSE(names.empty());
    const Vector3 mouth = player->mouthPoint()->Position();
    const Vector3 centre = player->GetTransform()->Position();
    // Depth is dropped before normalising, so the direction has length one in the plane of play.
    // It needs a mouth that does not lie on the centre.
    const Vector2 direction = glm::normalize(Vector2(mouth - centre));
    const float reach = 1.5f * player->m_sharkStats->sharkSize;
    const Vector2 expected = Vector2(mouth) + direction * reach;

    // A creature that the sea does not hold already, so that the one found is the one spawned.
    const auto chosen = std::ranges::find(names, "PF_ChristmasPudding");
    ASSERT_NE(chosen, names.end());
    ASSERT_FALSE(GameObject::Find(*chosen + "(Clone)"));
    // The callback takes a position in the list that GetElementsFunc returned, not a name.
    spawn->ElementSelectedAction()(static_cast<int>(chosen - names.begin()));
    const Handle<GameObject> creature = GameObject::Find(*chosen + "(Clone)");
    ASSERT_TRUE(creature);
    EXPECT_LT(glm::length(Vector2(creature->GetTransform()->Position()) - expected), 0.01f);
}

TEST_F(GameplayDebugPanelInstallerTest, KillSwitchesInvulnerabilityOffFirstAndLeavingTheRunTakesTheSectionsAway) {
    Row<ToggleDebugAction>("Invulnerable")->SetAction()(true);
    EXPECT_TRUE(GameLogic::player()->IsGodMode);
    // The flag has to be off as soon as the callback returns, while the death itself is given five
    // frames to come through.
    Row<ButtonDebugAction>("Kill")->GetAction()();
    EXPECT_FALSE(PlatformDebug::Instance()->m_isPlayerInvulnerable);
    RunFrames(5);
    EXPECT_TRUE(GameLogic::player()->isDead());

    // Switched on again because Kill has already cleared it; otherwise the last check would hold
    // whatever Dispose did.
    Row<ToggleDebugAction>("Invulnerable")->SetAction()(true);
    GameplayDebugPanelInstaller::Instance()->Dispose();
    EXPECT_FALSE(HasSection("Gameplay"));
    EXPECT_FALSE(PlatformDebug::Instance()->m_isPlayerInvulnerable);
}

TEST_F(GameplayDebugPanelInstallerTest, StatsBreakdownShowsTheRunsStatistics) {
    const auto breakdown = Row<ButtonLargeInfoDebugAction>("Stats Breakdown");
    ASSERT_TRUE(breakdown);
    const std::string text = breakdown->InfoAction()();
    EXPECT_FALSE(text.empty());
    // No frame runs between the two texts, so both describe the same moment of the run.
    EXPECT_EQ(text, Tarvo::Stats::GameplayStatsCalculator::GetStatsPrettyString());
}

}  // namespace MorvaneDebugPanel
