/*
 * Checks that the main menu's carousel moves to the mako after a player's first run, if that shark
 * is sold for videos and not yet owned. The request may be made while a popup is open; it then
 * waits until the menu is free.
 */
#include <gtest/gtest.h>

#include "analytics/facade/AnalyticsContext.h"
#include "app/catalog/SharkStats.h"
#include "engine/resources/Content.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "offers/ads/MakoWithAdsFtueLogic.h"
#include "support/Game.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

namespace MakoFocusLogic = Tarvo::Ftue::MakoWithAdsFtueLogic;

constexpr const char* kMakoSettings = "resources/Settings/Sharks/mako.yaml";

/// The main menu of a player who has run once, with the mako sold for videos.
class MakoFocus : public testing::Test {
protected:
    MakoFocus() {
        // The added key starts on a new line without indentation, which makes it a top-level entry
        // of the YAML file.
        Content::Provide(kMakoSettings, Content::ReadFile(kMakoSettings) + "\ncanBeBoughtWithAds: true\n");
        game.GoToMainMenu();
        TarvoAnalytics::m_GameLoopCount = 1;
    }

    // Gives none when another menu is current, so a comparison fails instead of reading through a
    // null menu.
    static SharkType Shown() {
        const auto menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
        return menu ? menu->CurrentShark : SharkType::none;
    }

    Game game;
};

TEST_F(MakoFocus, AfterTheFirstRunTheCarouselTurnsToTheMakoOnceTheMenuIsFree) {
    ASSERT_TRUE(MakoFocusLogic::ShouldFocusOnMakoToBuyWithAds());
    PopupManager::Instance()->showMessage("FE_REWARD_RECEIVED", "FE_TAP_ANYWHERE", {}, false);
    MakoFocusLogic::TryFocusOnMakoToBuyWithAdsDuringFtue();
    RunSeconds(3);
    EXPECT_EQ(Shown(), SharkType::reef) << "a popup is open";
    // Closing the popup is enough; the request made above is still pending and is not repeated.
    game.AnswerPopups();
    ASSERT_TRUE(RunUntil([] { return Shown() == SharkType::mako; }, 5));
}

TEST_F(MakoFocus, NothingAfterTheSecondRunOrForAMakoAlreadyHad) {
    TarvoAnalytics::m_GameLoopCount = 2;
    EXPECT_FALSE(MakoFocusLogic::ShouldFocusOnMakoToBuyWithAds());
    // Back to one run, so that owning the mako is the sole reason left to refuse.
    TarvoAnalytics::m_GameLoopCount = 1;
    SharkStats::OfRoot()->GetStats(SharkType::mako)->m_progress.playLocked = false;
    EXPECT_FALSE(MakoFocusLogic::ShouldFocusOnMakoToBuyWithAds());
    MakoFocusLogic::TryFocusOnMakoToBuyWithAdsDuringFtue();
    RunSeconds(3);
    EXPECT_EQ(Shown(), SharkType::reef);
}

}  // namespace
