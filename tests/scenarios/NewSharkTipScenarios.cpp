/*
 * Plays the real main menu to check when the popup for an evolved shark opens and how often it
 * may. The first scenario comes in from the title and lets the menu's own queue bring the popup
 * after a promotion. The second calls the manager directly, with the stored counter, the shark's
 * lock and the network state set by hand. Both judge the outcome by the view being present, by
 * what OpenNewSharkPanel returns and by the counter kept in Preferences.
 */
#include <gtest/gtest.h>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/catalog/SharkStats.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/controls/Button.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/shell/sharkevo/NewSharkUIManager.h"
#include "regional/shell/sharkevo/NewSharkUIView.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UINotification.h"

namespace {

namespace Servers = standins::Servers;

constexpr const char* kNoRechargeEvent = R"({"data":{"event":false},"errcode":-1})";
constexpr const char* kCounter = "newSharkTipsNum_vevararaEvolved";

bool TipIsOpen() { return static_cast<bool>(FindComponent<NewSharkUIView>()); }

}  // namespace

TEST(NewSharkTipScenario, TheFirstMainMenuShowsTheTipOnceAndItsButtonScrollsToTheSharkThatEvolves) {
    Servers::Answer("getaccrechargeinfo", kNoRechargeEvent);  // whose menu would stand in the main menu's place
    QRVOnMainMenuOpenManager& queue = *QRVOnMainMenuOpenManager::Instance();
    int offers = 0;
    // The promotion is the great white's pack or the random shark packs, both on sale to a new player.
    queue.OnGreatWhiteSharkPanelFun += {kNoOwner, [&] { ++offers; }};
    // Both handlers raise the same count, so the 1 expected below means that one of the two
    // promotions was raised and not both.
    queue.RandomGemsAct += {kNoOwner, [&] { ++offers; }};
    Game game;
    game.GoToTitle();
    FlowManager::isNewPlayer = false;  // who sees the main menu from the title
    TarvoAnalytics::m_GameLoopCount = TarvoAnalytics::m_GameLoopDone = 2;
    game.Tap("BtnPlay");
    // Whatever comes first is closed at once, the main menu's own popup too: still the promotion comes before the tip.
    int offersBeforeTheTip = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The count is copied in the very check that first finds the tip, so a promotion
            // raised afterwards cannot change it.
            if (TipIsOpen()) {
                offersBeforeTheTip = offers;
                return true;
            }
            const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup();
            // This runs again and again while waiting, so a popup that is already on its way out
            // is not closed a second time.
            if (popup && !popup->IsPopupOver()) popup->Close(ECloseAction::PopupXButton);
            const Handle<StelwinUIPopup> top = Game::OpenRegionalPopup();
            if (top && !top.As<NewSharkUIView>()) Game::CloseButtonOf(*top)->Click();
            return false;
        },
        30));
    EXPECT_EQ(offersBeforeTheTip, 1);
    RunSeconds(1);
    const Handle<StelwinUIPopup> top = Game::OpenRegionalPopup();
    EXPECT_TRUE(top && top.As<NewSharkUIView>()) << "nothing comes over the tip";
    game.Screenshot("new-shark-tip");
    EXPECT_EQ(Preferences::GetInt(kCounter), 1);
    game.Tap("go_btn");
    ASSERT_TRUE(RunUntil([] { return UIMenu_Main::Current()->CurrentShark == SharkType::vevarara; }, 10));
    EXPECT_FALSE(TipIsOpen());

    game.AnswerPopups();
    QRVOnMainMenuOpenManager::Instance()->ejectUIFun();  // a later main menu of the same launch
    RunSeconds(2);
    EXPECT_FALSE(TipIsOpen());
    // A refused repeat within one launch is not counted: the counter still reads 1 after this
    // direct call.
    EXPECT_FALSE(NewSharkUIManager::Instance()->OpenNewSharkPanel());
    EXPECT_EQ(Preferences::GetInt(kCounter), 1);
}

// The counter goes up for an attempt even when no tip opens: an unlocked shark takes it from 0 to
// 1, and a missing network from 5 to 6. At 98 the tip still opens and leaves 99; at 99 it is
// refused and the counter stays there.
TEST(NewSharkTipScenario, EachLaunchCountsOneAttemptAndTheNinetyNinthIsTheLast) {
    struct Case {
        int counted;
        bool locked, online;
        bool opens;
        int countedAfter;
    };
    Game game;
    game.GoToMainMenu();
    NewSharkUIManager& tip = *NewSharkUIManager::Instance();
    SharkProgress& shark = SharkStats::OfRoot()->GetStats(SharkType::vevararaEvolved)->m_progress;
    for (auto [counted, locked, online, opens, countedAfter] : {Case{98, true, true, true, 99},
                                                                {99, true, true, false, 99},
                                                                {0, false, true, false, 1},
                                                                {5, true, false, false, 6}}) {
        SCOPED_TRACE(counted);
        Preferences::SetInt(kCounter, counted);
        shark.playLocked = locked;
        SystemInfo::Current().internetReachability =
            online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
        // One Game serves all four rows, so this has to be set again before each attempt.
        tip.isInit = true;  // as in a new launch
        EXPECT_EQ(tip.OpenNewSharkPanel(), opens);
        RunSeconds(0.5);
        EXPECT_EQ(TipIsOpen(), opens);
        EXPECT_EQ(Preferences::GetInt(kCounter), countedAfter);
        // A notification that is missing and one that is inactive both count as none; it must show
        // in the offline row and in no other.
        EXPECT_EQ(static_cast<bool>(PopupManager::Instance()->m_notification &&
                                    PopupManager::Instance()->m_notification->GetGameObject()->ActiveSelf()),
                  !online);
        // The first row leaves the tip open, and the second expects none, so popups are cleared
        // between rows.
        game.AnswerPopups();
    }
}
