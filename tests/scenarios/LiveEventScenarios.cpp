/*
 * Drives whole games through a week's competition: its popups on screen first, then the route from
 * a posted score to a paid tier. The popup scenarios stay within one running game and feed made-up
 * boards or queued rewards straight into the popups and the manager. The payout scenarios use
 * several starts over the same saved data, always in the same order: make the competition current,
 * post a score, move the clock past the end, return to the menu and poll for the prize. The coin
 * balance, read before and after, and the event's claimed flag tell one payment from two.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/input/InjectInput.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/utilities/UtilScene.h"
#include "foundation/utilities/UtilValues.h"
#include "liveops/liveevents/InterstitialLiveEventDetails.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventViews.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/liveevents/Popup_LiveEventInfo.h"
#include "liveops/liveevents/Popup_LiveEventLeaderboard.h"
#include "liveops/liveevents/Popup_LiveEventReward.h"
#include "liveops/liveevents/PrizeTier.h"
#include "liveops/rewards/AFKManager.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "save/PersistenceManager.h"
#include "services/server/TarvoServer.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Newcomer.h"
#include "support/ProgressLines.h"
#include "support/ScreenFit.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuLoadingSpinner.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

// The week-long reef competition of a new data folder: the first main menu makes it current, a reef run posts its
// score, and the first start after its end shows the place and pays the tier once.

namespace {

using Tarvo::LiveEventsManager;

constexpr const char* kCompetition = "event12402";
constexpr int64_t kRunPoints = 4321;
// 8 × 24 × 3600 is 691,200 seconds, a day more than the competition's week, so a shifted start
// falls after the end whatever the hour.
constexpr double kPastTheCompetition = 8 * 24 * 3600;

// Looked up afresh on each call among the persistent events, not through the manager's current
// one, so it also serves after the end. It can be empty, so code that may run before the events
// are loaded has to test it first.
Ref<Tarvo::LiveEvent> Competition() { return LiveEventsManager::Instance()->FindPersistentEvent(kCompetition); }

void WaitForTheCompetition(Game& game) {
    game.WaitUntil("the competition", [] {
        const auto manager = LiveEventsManager::Instance();
        // The order matters: the current event may still be empty, and its id is read only once
        // the two tests before have passed.
        return manager->IsEventReady() && manager->CurrentLiveEvent() &&
               manager->CurrentLiveEvent()->EventId() == kCompetition;
    });
}

/// A reef run that scores `kRunPoints`, posted at its results.
void PlayAScoredReefRun(Game& game) {
    // The shark is chosen before the run starts, because only a reef run takes part in the
    // competition.
    game.ChooseShark(SharkType::reef);
    game.StartRun();
    // A failed ASSERT returns from this helper alone, which is why it must be void; the calling
    // test goes on.
    ASSERT_TRUE(App::gameLogic()->LiveEventSession()) << "the reef shark takes part";
    // Awards the points directly instead of playing for them; the zeros leave the other awards
    // out. The run may score more by itself, hence the "at least" in the wait below.
    GameLogic::player()->AwardPointsHealthBoostCoinsGemsGrowth(kRunPoints, 0, 0, 0, 0, 0);
    game.EndRun();
    // Both halves are needed: the score shows that the run was counted for the event, the cleared
    // dirty flag that it no longer waits to be sent. Ending a session on the score alone could
    // leave the server without it.
    game.WaitUntil("the post",
                   [] { return Competition()->ScoreToPost() >= kRunPoints && !Competition()->DirtyScore(); });
    game.LeaveResults();
}

/// Each process starts its clock on the same day, the one on which the competition began.
void PassTheCompetition() {
    // Adds to the present time, so it is called once per start, and before the menu is reached,
    // where the claim is looked for. The cast comes first to keep the product in whole 64-bit
    // ticks.
    Clock::SetUtcTicks(Clock::UtcTicks() + static_cast<int64_t>(kPastTheCompetition) * Clock::kTicksPerSecond);
}

/// As far as the main menu, leaving its popups open.
void ComeBackToTheMenu(Game& game) {
    game.GoToTitle();
    // A start that stops at the first-run menu needs a tap on play; any other goes on to the main
    // menu by itself.
    if (MenuManager::Instance()->CurrentMenuType == EMenuType::FirstRun) game.Tap("BtnPlay");
    game.WaitUntil("the main menu", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; });
}

Handle<Popup_LiveEventReward> PrizePopup() { return FindComponent<Popup_LiveEventReward>(); }

// A plain function, so that it can serve as the default of the function pointer below.
bool PrizeShown() { return static_cast<bool>(PrizePopup()); }

/// Closes what the start brings before the prize, such as a discount; false when no prize comes. Returns at the frame
/// in which `came` first holds.
bool WaitForThePrize(bool (*came)() = PrizeShown) {
    // Each try waits up to 0.5, so 60 tries give up after about 30 seconds of game time. A test
    // that expects no prize waits through all of them.
    constexpr int kMostTries = 60;
    for (int tries = 0; tries < kMostTries; ++tries) {
        // Tested before anything is closed: otherwise the closing below would take the prize's own
        // popup away.
        if (came()) return true;
        // The recharge event's menu, promoted at the main menu's opening, holds the queue until it is left.
        if (MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_RechargePackage) UiInput::Tap("ButtonBack");
        const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup();
        // Only a popup that is fully running, with no spinner over it, is closed; one still
        // opening or busy is left for a later try. At most one popup of either kind is closed in
        // each try.
        if (popup && !GUIRoot::Instance()->IsSpinnerEnabled() && popup->m_state == UIPopup::EState::Running) {
            popup->OnButtonClose();
        } else if (const Handle<StelwinUIPopup> regional = Game::OpenRegionalPopup()) {
            Game::CloseButtonOf(*regional)->Click();  // such as the new shark's tip
        }
        // Lets the frames run that carry out the click, and stops early at the frame in which the
        // condition holds.
        if (RunUntil(came, 0.5)) return true;
    }
    return false;
}

/// A board of `count` players, best first, with the signed-in player at `playerIndex`.
std::vector<Ref<Tarvo::Leaderboard::Entry>> BoardWithThePlayer(int count, int playerIndex) {
    // Index and place differ by one. With 100 players, index 6 gets the score (100 - 6) × 100 =
    // 9,400, position 7 and percentile 0.07. Ids must not repeat: the signed-in user's id marks
    // the player's row, the others are R0, R1 and so on.
    std::vector<Ref<Tarvo::Leaderboard::Entry>> board;
    for (int index = 0; index < count; ++index) {
        const bool player = index == playerIndex;
        const Value record = ValueMap{{"tarvoID", player ? TarvoServer::Instance()->GetUserID() : Concat("R", index)},
                                      {"name", player ? "我自己" : Concat("对手", index)},
                                      {"score", (count - index) * 100},
                                      {"position", index + 1},
                                      {"percentile", static_cast<double>(index + 1) / count}};
        // Entries are parsed against the competition, so the event must be there before a board is
        // built.
        board.push_back(Tarvo::Leaderboard::Entry::Parse(Competition(), record));
    }
    return board;
}

/// The small and the wide windows, ending in the usual one.
void ExpectWholeAndReadableInEveryWindow(Game& game, std::string_view screen) {
    // The last size has to stay the usual one, since callers go on to check positions and take
    // screenshots in the window left here.
    for (const auto [width, height] : {std::pair{640, 480}, {900, 700}, {500, 700}, {2560, 1080}, {1280, 720}}) {
        Screen::Resize(width, height);
        // Gives the layout time to follow the new size before it is measured.
        RunSeconds(0.5);
        // Reported without stopping, so that one run lists the faults of all the sizes.
        for (const std::string& fault : ScreenFit::Faults()) ADD_FAILURE() << width << " x " << height << ": " << fault;
        game.Screenshot(Concat(screen, "-", width, "x", height));
    }
}

}  // namespace

// Walks from the popup to its board and on to the details page. Opening it by hand avoids
// depending on when the game would show it, and the board is set afterwards, so the tiers are
// checked first without one.
TEST(LiveEventScenario, TheInformationShowsTheTiersTheBoardAndTheDetailsWhenOpenedByHand) {
    Game game;
    game.GoToMainMenu();
    WaitForTheCompetition(game);
    // Guards the expectations below, which are written for this very set of tiers.
    ASSERT_EQ(Competition()->PrizeTiers().size(), 6u);
    const auto popup = PopupManager::Instance()->GetPopup<Popup_LiveEventInfo>(EPopupType::LiveEventInfo);
    popup->ShowPopup();
    RunSeconds(1.5);
    // Five views for six tiers: the best first, the fifth with the gem alone, the sixth left out.
    for (const Handle<LiveEventInfoPrizeView>& view : popup->m_Prizes) EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup->m_Prizes[0]->m_topYLabelTMP->GetText(), "前1%");
    EXPECT_EQ(popup->m_Prizes[0]->m_rewardLabel->GetText(), "5,000") << "coins take the label from gems";
    EXPECT_EQ(popup->m_Prizes[0]->m_rewardSprite->GetSprite(), Atlas::GetChestOfGems(4));
    EXPECT_EQ(popup->m_Prizes[4]->m_rewardSprite->GetSprite(), Atlas::GetCurrencySprite(true));
    EXPECT_FALSE(popup->m_timerLabel->GetText().empty());

    // The player seventh of a hundred, inside the top ten per cent.
    popup->Setup(false, BoardWithThePlayer(100, 6));
    RunSeconds(0.5);
    ExpectWholeAndReadableInEveryWindow(game, "live-event-info");
    game.Screenshot("live-event-info");
    // Index 6 is seventh place, and 7 of 100 falls in the band of the first ten per cent; the
    // label joins the two.
    EXPECT_EQ(popup->m_youEntry->m_positionLabel->GetText(), "第7名（前10%）");
    EXPECT_EQ(popup->m_youEntry->m_scoreLabel->GetText(), "9,400");
    // Rows are expected in the order of the board, so rows[0] is the winner and rows[1] the
    // second.
    const auto rows =
        popup->m_scrollRect->content->GetGameObject()->GetComponentsInChildren<LiveEventLeaderboardEntry>();
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_FALSE(rows[0]->m_scoreLabel->GetGameObject()->ActiveSelf()) << "the winner's score is in gold";
    EXPECT_EQ(rows[1]->m_positionLabel->GetText(), "第2名");

    popup->OnButton_Details();
    RunSeconds(0.5);
    const Handle<InterstitialLiveEventDetails> details = FindComponent<InterstitialLiveEventDetails>();
    ASSERT_TRUE(details);
    ExpectWholeAndReadableInEveryWindow(game, "live-event-details");
    game.Screenshot("live-event-details");
    // The page names the reef shark and the score as the target; with no item involved, its item
    // panel stays hidden.
    EXPECT_EQ(details->m_sharkName->GetText(), "小礁");
    EXPECT_EQ(details->m_targetName->GetText(), "分数");
    EXPECT_FALSE(details->m_itemPanel->ActiveSelf());
    EXPECT_TRUE(popup->m_ignoreDeviceBackButton) << "the back key is the page's";
    // While the page is open, the popup beneath ignores the back key. Closing the page must hand
    // the key back, or the popup could no longer be closed with it.
    InjectInput::KeyPress(Key::Space);
    RunSeconds(0.5);
    EXPECT_FALSE(FindComponent<InterstitialLiveEventDetails>());
    EXPECT_FALSE(popup->m_ignoreDeviceBackButton);
}

// The player is put at index 10 of 40, far enough from both ends for the row to be centred without
// reaching the limits of the list.
TEST(LiveEventScenario, TheLeaderboardOpenedByHandCentresThePlayersRow) {
    Game game;
    game.GoToMainMenu();
    WaitForTheCompetition(game);
    const auto popup = PopupManager::Instance()->GetPopup<Popup_LiveEventLeaderboard>(EPopupType::LiveEventLeaderboard);
    popup->ShowPopup();
    popup->Setup(false, BoardWithThePlayer(40, 10));
    RunSeconds(1);
    ExpectWholeAndReadableInEveryWindow(game, "live-event-leaderboard");
    game.Screenshot("live-event-leaderboard");
    const float view = popup->m_scrollView->Viewport()->Height();
    // Rows are 132 high, so ten of them, 1,320, lie above the player's; half of the view's spare
    // height is then taken off. With a view of 660 that gives 1,320 - 264 = 1,056: the view spans
    // 1,056 to 1,716 and the row 1,320 to 1,452, both centred on 1,386.
    EXPECT_FLOAT_EQ(popup->m_scrollContent->AnchoredPosition().y, 10 * 132 + (view - 132) * -0.5f);
    const auto rows = popup->m_scrollContent->GetGameObject()->GetComponentsInChildren<LiveEventLeaderboardEntry>();
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(rows[10]->m_bgImage->GetColor(), rows[10]->m_myPlayerColor);
    // The neighbouring row shows that the highlight is the player's alone.
    EXPECT_EQ(rows[9]->m_bgImage->GetColor(), rows[9]->m_nonPlayerColor);
    EXPECT_FALSE(popup->m_endedLabel->ActiveSelf());
}

// Puts rewards straight into the manager's queue, with no server or clock involved, and then takes
// them one call at a time.
TEST(LiveEventScenario, AnUnlistedRewardIsSkippedAndASecondForTheSameEventPaysNothing) {
    Game game;
    game.GoToMainMenu();
    WaitForTheCompetition(game);
    const Ref<Tarvo::PrizeTier> tier = Competition()->PrizeTiers()[1];  // 3,000 coins and 60 gems
    // A reference to the manager's own queue, not a copy: what is added here is what the calls
    // below consume.
    auto& queue = LiveEventsManager::Instance()->mOutstandingRewards;
    // Three entries: an event the game does not know, then the same reward twice. The tier's
    // numbers are fixed, with ninth place of 200 players to be found again in the popup's text.
    queue.emplace_back("event99999", tier, 10, 3, 200, 1);
    queue.emplace_back(kCompetition, tier, 4321, 9, 200, 1);
    queue.emplace_back(kCompetition, tier, 4321, 9, 200, 1);
    const int coins = Rozu::_Instance->_SharkStats->Currency;
    const int gems = Rozu::_Instance->_SharkStats->PremiumCurrency;
    const auto manager = LiveEventsManager::Instance();
    // Each call takes one entry from the front, whether or not it leads to a popup. So the answers
    // come as no, yes, no, and three calls empty the queue.
    EXPECT_FALSE(manager->TryDisplayLiveEventRewardPopup()) << "no such event";
    EXPECT_TRUE(manager->TryDisplayLiveEventRewardPopup());
    EXPECT_FALSE(manager->TryDisplayLiveEventRewardPopup()) << "already claimed";
    EXPECT_TRUE(queue.empty());
    // Checked before another frame runs: the call itself pays, not the popup or its button. One
    // payment of 3,000 and 60 proves that the duplicate added nothing.
    EXPECT_EQ(Rozu::_Instance->_SharkStats->Currency, coins + 3000);
    EXPECT_EQ(Rozu::_Instance->_SharkStats->PremiumCurrency, gems + 60);
    RunSeconds(1);
    const Handle<Popup_LiveEventReward> popup = PrizePopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_prizeView->m_topYLabelTMP->GetText(), "前5%");
    // Gems stand before coins, each on a line of its own.
    EXPECT_EQ(popup->m_prizeView->m_rewardLabel->GetText(), "60宝石\n3,000金币");
    EXPECT_NE(popup->m_prizeMessageLabel->GetText().find("第9名，共200名选手"), std::string::npos);
}

// The first tier carries an item as well as currency. The ribbon is followed from the shop's
// catalogue through the information popup to the prize, under one name in all three.
TEST(LiveEventScenario, TheTopTierPaysTheRibbonWornAtOnceWhichTheShopOffersAsTheCompetitionsPrize) {
    Game game;
    game.GoToMainMenu();
    WaitForTheCompetition(game);
    const Ref<ShopItem> ribbon = Rozu::_Instance->_ShopManager->GetItemFromName("Ribbon");
    ASSERT_TRUE(ribbon);
    EXPECT_TRUE(ribbon->IsEventPrize()) << "for sale only while its competition runs";
    // Taken from the localization by the item's own key, so the checks compare with the name the
    // shop uses and not with a copied text.
    const std::string ribbonName = Localization::instance()->Get(ribbon->NameLocalisationKey());

    const auto info = PopupManager::Instance()->GetPopup<Popup_LiveEventInfo>(EPopupType::LiveEventInfo);
    info->ShowPopup();
    RunSeconds(1.5);
    EXPECT_EQ(info->m_Prizes[0]->m_itemLabel->GetText(), ribbonName);
    info->OnButtonClose();
    RunSeconds(1);

    const Ref<Tarvo::PrizeTier> top = Competition()->PrizeTiers()[0];
    // First place of 200, queued by hand as if the competition had ended with the player on top.
    LiveEventsManager::Instance()->mOutstandingRewards.emplace_back(kCompetition, top, 9000, 1, 200, 0);
    const int gems = Rozu::_Instance->_SharkStats->PremiumCurrency;
    ASSERT_TRUE(LiveEventsManager::Instance()->TryDisplayLiveEventRewardPopup());
    // Bought, equipped and paid for by the time the call returns, before the popup has had a frame
    // to appear.
    EXPECT_TRUE(Rozu::_Instance->_InventoryManager->HasBoughtItem("Ribbon"));
    EXPECT_TRUE(ribbon->IsEquipped());
    EXPECT_EQ(Rozu::_Instance->_SharkStats->PremiumCurrency, gems + 100);
    RunSeconds(1);
    const Handle<Popup_LiveEventReward> popup = PrizePopup();
    ASSERT_TRUE(popup);
    game.Screenshot("live-event-prize-ribbon");
    // Item and gems share one label, so each part is searched for instead of comparing the whole
    // text.
    const std::string reward = popup->m_prizeView->m_rewardLabel->GetText();
    EXPECT_NE(reward.find(ribbonName), std::string::npos) << reward;
    EXPECT_NE(reward.find("100宝石"), std::string::npos) << reward;
}

// The button has two faces: "Ready" while there is something to open, and a timer once the
// expeditions have been seen. The test goes from the first to the second.
TEST(LiveEventScenario, TheExpeditionButtonOpensTheExpeditionsAndThenCountsDownToTheNextBatch) {
    Game game;
    game.GoToMainMenu();
    ASSERT_TRUE(AFKManager::Instance()->IsActive());
    RunSeconds(1);
    const Handle<GameObject> button = UiInput::Find("BtnExpeditions");
    ASSERT_TRUE(button) << "shown while expeditions run";
    EXPECT_TRUE(UiInput::CanReach("BtnExpeditions")) << "at the top of the left column, with no scrolling";
    game.Tap("BtnExpeditions");
    game.WaitUntil("the expeditions", [] { return static_cast<bool>(UiInput::Find("Popup_AFKExpeditions(Clone)")); });
    // The expeditions have to be closed again before the button behind them can be examined.
    game.AnswerPopups();
    RunSeconds(1);
    const int secondsLeft = static_cast<int>(AFKManager::Instance()->GetTimeLeftResetMissions().TotalSeconds());
    ASSERT_GT(secondsLeft, 0) << "the week's batch";
    const Handle<Label> timer = Util::FindSubObject<Label>(button, "Timer");
    EXPECT_TRUE(timer->GetGameObject()->ActiveSelf());
    const std::string countdown = timer->GetText();
    // The label may have been written up to a second before the time is read here. With 3,600
    // seconds left now, it may still show the text for 3,601, so both are accepted.
    EXPECT_TRUE(countdown == Util::TimeLeftToString(secondsLeft) ||
                countdown == Util::TimeLeftToString(secondsLeft + 1))
        << countdown;
    EXPECT_FALSE(Util::FindSubObject(button, "Ready")->ActiveSelf());
}

TEST(LiveEventScenario, TheBubbleByPlayOpensTheCompetitionsTipForTheReefSharkOnly) {
    Game game;
    game.GoToMainMenu();
    WaitForTheCompetition(game);
    game.ChooseShark(SharkType::mako);
    // An absence cannot be waited for, so the bubble gets a second in which it could have
    // appeared.
    RunSeconds(1);
    EXPECT_FALSE(UiInput::Find("LiveEventBubble")) << "the mako takes no part";
    game.ChooseShark(SharkType::reef);
    game.WaitUntil("the bubble", [] { return static_cast<bool>(UiInput::Find("LiveEventBubble")); });
    game.Tap("LiveEventBubble");
    game.WaitUntil("the tip", [] { return static_cast<bool>(UiInput::Find("LiveEventTip_Reef(Clone)")); });
    RunSeconds(1);
    game.Screenshot("live-event-tip");
    const Handle<GameObject> tip = UiInput::Find("LiveEventTip_Reef(Clone)");
    // The first line says that every run with the reef shark counts, the last that the prize is
    // collected on entering the game again after the end.
    EXPECT_EQ(Util::FindSubObject<Label>(tip, "info1")->GetText(), "用礁石小鲨出战，每局得分都会计入比赛。");
    EXPECT_EQ(Util::FindSubObject<Label>(tip, "info4")->GetText(), "比赛结束后再次进入游戏即可领奖。");
}

// Four starts over one data folder, and their order is the test: post a score, fail to claim,
// claim and collect, then find nothing left. Each start shifts the clock anew.
TEST(LiveEventScenario, TheCompetitionPaysItsPlaceOnceAtTheFirstStartAfterItsEnd) {
    AllowTheFirstChargeQueue();
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        WaitForTheCompetition(game);
        PlayAScoredReefRun(game);
        // Exactly one submission: the run is posted once, not again on the way back to the menu.
        EXPECT_EQ(standins::Servers::CountOf("ZQX/Submit"), 1);
    });
    // A failing claim pays nothing now, and leaves the prize for the next start.
    Game::Session([] {
        Game game;
        PassTheCompetition();
        AllowError("[Tarvo.Server]");
        AllowError("[GameServer]");
        // Set before the menu is reached, so that the first claim already meets the failure. The
        // errors it logs are allowed beforehand, for the same reason.
        standins::Servers::Fail("ZQX/ClaimEventRewards", standins::Failure::ServerError);
        ComeBackToTheMenu(game);
        EXPECT_FALSE(WaitForThePrize());
        // Shows that the prize is missing because the claim was refused, not because none was
        // sent.
        EXPECT_GE(standins::Servers::CountOf("ZQX/ClaimEventRewards"), 1);
        EXPECT_FALSE(Competition()->ClaimedReward());
    });
    Game::Session([] {
        Game game;
        PassTheCompetition();
        ComeBackToTheMenu(game);
        ASSERT_FALSE(PrizePopup()) << "not at once";
        // Read between the menu and the prize, while nothing has been paid; after the wait below
        // the tier is already in the balance.
        const int coins = Rozu::_Instance->_SharkStats->Currency;
        const int gems = Rozu::_Instance->_SharkStats->PremiumCurrency;
        ASSERT_TRUE(WaitForThePrize());
        RunSeconds(2);
        game.Screenshot("live-event-prize");
        const Handle<Popup_LiveEventReward> popup = PrizePopup();
        const std::string results = popup->m_prizeMessageLabel->GetText();
        // The label writes the score with a separator, so this text has to change together with
        // `kRunPoints`.
        EXPECT_NE(results.find("4,321"), std::string::npos) << results;
        EXPECT_NE(results.find("名次"), std::string::npos) << results;
        const std::string band = popup->m_prizeView->m_topYLabelTMP->GetText();
        // The tier depends on the server's board, so only the form of the band and the lowest
        // payment are checked, not one particular tier.
        EXPECT_TRUE(band.starts_with("前") && band.ends_with("%")) << band;
        EXPECT_NE(popup->m_prizeView->m_rewardLabel->GetText().find("金币"), std::string::npos);
        EXPECT_TRUE(Competition()->ClaimedReward());
        const int paidCoins = Rozu::_Instance->_SharkStats->Currency - coins;
        EXPECT_GE(paidCoins, 500) << "the last tier pays 500 coins, the others more";
        EXPECT_GE(Rozu::_Instance->_SharkStats->PremiumCurrency, gems);

        Game::CloseRegionalPopups();  // the first main menu's promotion may come over the prize
        game.Tap("BtnCollect");
        game.WaitUntil("the prize closed", [] { return !PrizePopup(); });
        EXPECT_FALSE(RunUntil([] { return static_cast<bool>(PrizePopup()); }, 3));
        // Collecting closes the popup and must not add to what was paid when it came.
        EXPECT_EQ(Rozu::_Instance->_SharkStats->Currency - coins, paidCoins);
    });
    // Never again: the claim is saved with the event.
    Game game;
    PassTheCompetition();
    ComeBackToTheMenu(game);
    const int coins = Rozu::_Instance->_SharkStats->Currency;
    EXPECT_FALSE(WaitForThePrize());
    EXPECT_EQ(Rozu::_Instance->_SharkStats->Currency, coins);
    // The event must still be found after its end, since its claimed flag is what keeps the prize
    // from coming again.
    ASSERT_TRUE(Competition());
    EXPECT_TRUE(Competition()->ClaimedReward());
}

// The game is killed as the prize's save begins to write: the server keeps no claims and answers the same at every
// start, so the next one pays the place again, and only once in all.
TEST(LiveEventKilledInTheClaim, APrizeKilledBeforeItsSaveIsPaidOnceAtTheNextStart) {
    AllowTheFirstChargeQueue();
    // The killed session cannot hand anything back, so it leaves the old balance and the prize in
    // this file for the start that follows.
    const std::filesystem::path paid = TestFolder() / "prize-paid";
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        WaitForTheCompetition(game);
        PlayAScoredReefRun(game);
    });
    Game::Session([&paid] {
        Game game;
        PassTheCompetition();
        ComeBackToTheMenu(game);
        // The hook below captures nothing, so it reaches these values as statics. The path belongs
        // to the test's body and outlives the session.
        static int coins = 0;
        static const std::filesystem::path* record = nullptr;
        // Both are filled in before the hook is installed, since it may be called from then on.
        coins = Rozu::_Instance->_SharkStats->Currency;
        record = &paid;
        Files::InjectFailures([](Files::Step step, const Files::Path& path) {
            // Returning false leaves the step alone. Other steps and other files pass, and so do
            // saves made before the claim, which the next line lets through.
            if (step != Files::Step::Create || !path.string().ends_with(".temp")) return false;
            if (!Competition() || !Competition()->ClaimedReward()) return false;
            // The stream is a temporary, closed at the end of this statement, so the figures are
            // in the file before the kill. With 1,000 coins before and 1,500 now, it holds "1000
            // 500".
            std::ofstream(*record) << coins << ' ' << Rozu::_Instance->_SharkStats->Currency - coins;
            Game::Kill();
        });
        // The save's file is written on a worker, so the claim is seen before its first file is made: only the kill
        // ends this session.
        EXPECT_FALSE(WaitForThePrize([] { return false; })) << "the prize's save never began";
    });
    Game game;
    PassTheCompetition();
    ComeBackToTheMenu(game);
    // If the file was never written, the values stay at -1 and the check on the prize stops the
    // test.
    int coins = -1;
    int prize = -1;
    std::ifstream(paid) >> coins >> prize;
    ASSERT_GE(prize, 500) << "the last tier pays 500 coins, the others more";
    // The old balance shows that the first payment was lost with the kill, so paying again below
    // makes one payment in all, not two.
    ASSERT_EQ(Rozu::_Instance->_SharkStats->Currency, coins) << "the paid prize was never written";
    ASSERT_TRUE(WaitForThePrize()) << "the place is paid again";
    // The same amount as before the kill, because the server's answer has not changed.
    EXPECT_EQ(Rozu::_Instance->_SharkStats->Currency, coins + prize);
    EXPECT_TRUE(Competition()->ClaimedReward());
    Game::CloseRegionalPopups();
    game.Tap("BtnCollect");
    game.WaitUntil("the prize closed", [] { return !PrizePopup(); });
    EXPECT_FALSE(RunUntil(PrizeShown, 3)) << "paid once";
    EXPECT_EQ(Rozu::_Instance->_SharkStats->Currency, coins + prize);
}

// A new player's first week: the reef competition is current from the first main menu, a run left to starve there still
// posts its score, and the first start after the competition's end shows the place, pays the tier, and is collected
// by its button once.
TEST(LiveEventReached, ANewcomersRunCountsAndThePrizeIsCollectedOnceAfterTheCompetitionsEnd) {
    AllowTheFirstChargeQueue();
    Game::Session([] {
        Game game;
        // Plays through the newcomer's own hands instead of calling the game's helpers, from the
        // first start to the collect button.
        const Newcomer newcomer(game);
        newcomer.ReachTheMainMenu();
        WaitForTheCompetition(game);
        newcomer.Play();
        ASSERT_TRUE(App::gameLogic()->LiveEventSession()) << "the reef shark takes part";
        newcomer.StarveAndReturn();
        // Nothing fixes this run's points, so any score above nothing will do once it has been
        // sent.
        game.WaitUntil("the post", [] { return Competition()->ScoreToPost() > 0 && !Competition()->DirtyScore(); });
        // Carries the balance over to the next start. There the prize may be paid by the time the
        // menu is back, too late to read the coins from before it.
        Preferences::SetInt("test.coins", Rozu::_Instance->_SharkStats->Currency);
        Preferences::Save();
        // Comes last: the balance must be saved before the game is left.
        newcomer.hands.Quit();
    });
    Game game;
    PassTheCompetition();
    const Newcomer newcomer(game);
    const int coins = Preferences::GetInt("test.coins");
    newcomer.ComeBack([] { return static_cast<bool>(PrizePopup()); });
    game.WaitUntil("the prize", [] { return static_cast<bool>(PrizePopup()); });
    RunSeconds(2);
    // The studio's promotion of a new shark may come over the prize.
    for (int closed = 0; const Handle<StelwinUIPopup> regional = Game::OpenRegionalPopup(); ++closed) {
        // Up to three promotions are closed; a fourth fails the test, so that the loop cannot go
        // on for ever.
        ASSERT_LT(closed, 3);
        newcomer.hands.Press(Game::CloseButtonOf(*regional)->GetTransform()->Path());
        RunSeconds(1);
    }
    game.Screenshot("live-event");
    EXPECT_TRUE(Competition()->ClaimedReward());
    // Measured from the balance saved in the first session, so it covers all that came in since
    // then.
    const int paid = Rozu::_Instance->_SharkStats->Currency - coins;
    EXPECT_GE(paid, 500) << "the last tier pays 500 coins, the others more";
    newcomer.hands.Press("BtnCollect");
    game.WaitUntil("the prize closed", [] { return !PrizePopup(); });
    EXPECT_FALSE(RunUntil([] { return static_cast<bool>(PrizePopup()); }, 3));
    EXPECT_EQ(Rozu::_Instance->_SharkStats->Currency - coins, paid);
}
