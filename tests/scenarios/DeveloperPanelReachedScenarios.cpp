/*
 * Taps the cheats button of a development build with tools, taps one row of the panel it opens,
 * and checks that both balances are filled and the main menu is back.
 */
#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "debug/panel/DebugActionWidgets.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/ui/controls/Button.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "support/Game.h"
#include "support/Newcomer.h"
#include "support/Testing.h"
#include "support/UiInput.h"

namespace {

using MorvaneDebugPanel::MDebugPanel;

/// Where the panel draws the row of that name, once it has built it.
Handle<GameObject> ReachedPanelRow(std::string_view name) {
    // Matches the name exactly. A row whose widget is still null counts as not there, so the
    // caller can poll until it is built.
    for (const auto& [action, widget] : MDebugPanel::Instance().ActionsData().Widgets) {
        if (action->Name() == name && widget) return widget->GetGameObject();
    }
    return nullptr;
}

}  // namespace

TEST(DeveloperPanelReached, TheCheatsButtonOfADevelopmentBuildOpensThePanelWhoseMaxValuesFillTheBalances) {
    Game game{{.development = true, .tools = true}};
    Newcomer{game}.ReachTheMainMenu();
    game.WaitUntil("the cheats button", [] { return UiInput::CanReach("Cheats"); });
    UiInput::Tap("Cheats");
    // A visible panel may not have built its rows yet, and the tap below needs the row's object,
    // so both are awaited.
    game.WaitUntil("the debug panel", [] { return MDebugPanel::IsVisible() && ReachedPanelRow("Set Max Values"); });
    RunFrames(5);
    game.Screenshot("debug-panel");

    UiInput::Tap(ReachedPanelRow("Set Max Values"));
    RunFrames(3);
    EXPECT_FALSE(MDebugPanel::IsVisible()) << "the row closes the panel";
    EXPECT_EQ(SharkStats::OfRoot()->Currency, 999999999);
    EXPECT_EQ(SharkStats::OfRoot()->PremiumCurrency, 999999999);
    RunSeconds(1);
    EXPECT_TRUE(UIMenu_Main::Current()) << "back on the main menu";
}
