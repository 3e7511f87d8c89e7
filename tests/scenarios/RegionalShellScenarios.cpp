/*
 * Drives the regional layer around the game: server clock, recharge window, saved user data,
 * tracking, message popups, and the promotions and links over the main menu. A test usually brings
 * a Game to the title, the main menu or a run, acts by taps or by calls on the shared managers,
 * and runs frames or seconds before it looks, because the effects arrive over later frames. Server
 * replies are set before the request that should receive them. Events are observed through local
 * trackers and handlers that count or record what they are told.
 */
#include <gmock/gmock.h>

#include <set>

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/tracking/QRVTracking.h"
#include "analytics/tracking/Tracker.h"
#include "app/boot/FailureNotice.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/platform/Browser.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/shell/QRVLogic.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/shell/announcement/AnnouncementUIManager.h"
#include "regional/shell/announcement/AnnouncementUIView.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/menus/QRVMenu_MainPopup.h"
#include "regional/shell/onetimepacks/FirstchargeUIManager.h"
#include "regional/shell/popups/QRVPopupMessageCountdown.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/save/UserDataKey.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "regional/store/SettingConfigManager.h"
#include "run/state/GameLogic.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/ProgressLines.h"
#include "ui/framework/MenuLoadingSpinner.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/UINotification.h"
#include "ui/hud/UIHudManager.h"

namespace {

using namespace QRV;
using ContentIcon = QRVPopupMessage::ContentIconType;
using TitleIcon = QRVPopupMessage::TitleIconType;
using testing::ElementsAre;
namespace Servers = standins::Servers;

// Time for a popup to come in or go away before the next look or tap.
constexpr double kSettleSeconds = 0.5;
// Switches the recharge event off, so that its menu does not turn up among the promotions and its
// window starts out as zeros.
constexpr const char* kNoRechargeEvent = R"({"data":{"event":false},"errcode":-1})";

// Moves the clock while the game is paused and runs no frames, so the game meets the absence as
// one jump. The caller has to run frames afterwards for the game to react.
void StayAway(double seconds) {
    Application::SetPaused(true);
    Clock::Advance(seconds);
    Application::SetPaused(false);
}

// The kind must be set before the popup opens, because it decides what the popup shows. Returns
// null when the popup is refused, as it is while another announcement is up.
Handle<announcement> Announce(AnnouncementTipUIType kind) {
    AnnouncementUIManager::Instance()->currentTipType = kind;
    const auto popup = PopupManager::Instance()->StelwinOpenTop(EPopupType::ComPopupTip);
    RunSeconds(kSettleSeconds);
    return popup ? popup->GetComponent<announcement>() : nullptr;
}

TEST(RegionalScenario, TheClockIsLearntAgainAfterALongAbsence) {
    Game game;
    game.GoToTitle();
    const Handle<ServerTimeManager> clock = ServerTimeManager::Instance();
    ASSERT_TRUE(clock->isReady);
    // The start has asked for the time already, so later requests are measured against this count.
    const int asked = Servers::CountOf("servertime");
    // Nine seconds away are too few to ask again; the eleven used below are enough.
    StayAway(9);
    RunFrames(3);
    EXPECT_EQ(Servers::CountOf("servertime"), asked);

    // A reply without a time, one with text for a time, and one whose number fits into 64 bits but
    // lies far beyond any date. Each must leave the clock not ready, so that a wrong time is never
    // used.
    for (const char* nonsense : {"{}", R"({"data":{"time":"soon"}})", R"({"data":{"time":9000000000000000000}})"}) {
        Servers::Answer("servertime", nonsense);
        StayAway(11);
        RunFrames(6);
        EXPECT_FALSE(clock->isReady) << nonsense;
    }
    // A hundred seconds ahead of the device, so that server time can be told apart from the
    // device's own.
    const int64_t ahead = DateTime::UtcNow().ToUnixSeconds() + 100;
    Servers::Answer("servertime", Json::Write(ValueMap{{"data", ValueMap{{"time", ahead}}}}));
    TimeZone::SetFixed(TimeSpan::FromHours(2));
    // No further absence is needed: a clock that is not ready keeps asking until a sound reply
    // comes.
    ASSERT_TRUE(RunUntil([&] { return clock->isReady; }));
    // The reply carries whole seconds and some frames pass before it is read, hence the tolerance
    // of 1.5.
    EXPECT_NEAR((ServerTimeManager::Now() - DateTime::Now()).TotalSeconds(), 100, 1.5);
    // The distance between the two server times is a fixed eight hours, and not the two hours of
    // the zone set above.
    EXPECT_EQ((ServerTimeManager::Now() - ServerTimeManager::serverUTCNow()).TotalHours(), 8);
}

TEST(RegionalScenario, TheRechargeWindowIsTakenOnlyFromASoundReply) {
    Servers::Answer("getaccrechargeinfo", kNoRechargeEvent);
    Game game;
    game.GoToTitle();
    const Handle<QRVManager> manager = QRVManager::Instance();
    // Sends one reply through the manager's request and returns start, end, close and ID, in that
    // order. The manager stays the same between calls, so each result also shows what earlier
    // replies left behind.
    const auto answer = [&](const std::string& body) {
        Servers::Answer("getaccrechargeinfo", body);
        manager->RequestRechargeConfig();
        RunFrames(3);
        return std::vector<int64_t>{manager->rechargeStartTime(), manager->rechargeEndTime(),
                                    manager->rechargeCloseTime(), manager->rechargeID};
    };
    // The deadline is written as text on purpose of the check: it must still be read as the number
    // 20. It becomes the end time, while endTime becomes the close time.
    const std::string times = R"("startTime":10,"deadline":"20","endTime":30)";
    // Three replies that must be turned down whole, although their times are good: the event is
    // off, an error is named, or the ID is no number.
    EXPECT_THAT(answer(R"({"data":{"event":false,"id":7,)" + times + "}}"), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(answer(R"({"err":"no","data":{"event":true,"id":7,)" + times + "}}"), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(answer(R"({"data":{"minVersion":"10.0","id":"x",)" + times + "}}"), ElementsAre(0, 0, 0, 0));
    // The minimum version is kept even from a reply whose window is refused.
    EXPECT_EQ(manager->rechargeMinVersion, "10.0");
    EXPECT_THAT(answer(R"({"data":{"event":true,"id":7,)" + times + "}}"), ElementsAre(10, 20, 30, 7));
    // A reply that names no minimum version clears the one before it.
    EXPECT_EQ(manager->rechargeMinVersion, "");
    // Once a window is taken, a later reply does not replace it: ID 8 arrives and 7 stays.
    EXPECT_THAT(answer(R"({"data":{"event":true,"id":8,)" + times + "}}"), ElementsAre(10, 20, 30, 7));

    int refreshes = 0;
    QRVEventBus::Instance()->RegisterEvent(QRVEvents::RefreshRechargeUI,
                                           {kNoOwner, [&](QRVEvents, QRVEventArguments) { ++refreshes; }});
    // The total does not fall when a smaller one is reported: after 68, a 6 leaves it at 68. The
    // interface is told to refresh both times.
    for (const int total : {68, 6}) QRVEventBus::Instance()->TriggerEvent(QRVEvents::UpdateTotalRechargeCount, total);
    EXPECT_EQ(manager->totalRechargeCount(), 68);
    EXPECT_EQ(refreshes, 2);
}

TEST(RegionalScenario, AResizeIsReportedOnce) {
    // Both a counted object and a listener, so that a Ref can hold it and the manager can call it.
    struct Watcher : Object, QRVManager::ResolutionChangedEvent {
        void EventFired(const std::string&) override { ++resizes; }
        int resizes = 0;
    };
    Game game;
    game.GoToTitle();
    const Ref<Watcher> watcher = New<Watcher>();
    QRVManager::Instance()->registerResolutionChanged(watcher);
    Screen::Resize(1024, 768);
    // Several frames, so that a report repeated on each frame would show as a count above 1.
    RunFrames(3);
    EXPECT_EQ(watcher->resizes, 1);
}

TEST(RegionalScenario, UserDataSurvivesARestart) {
    // The last tick, 100 nanoseconds, would be lost if the date were saved in seconds or
    // milliseconds.
    static const DateTime kDate = DateTime::FromTicks(638'000'000'000'000'001);
    Game::Session([] {
        // Written before the game loads its save, which replaces the user data; the check below
        // must therefore find only its default.
        QRVTool::setUserDataByKey(UserDataKey::taskKey, "lost");
        Game game;
        game.GoToTitle();
        EXPECT_EQ(QRVTool::getUserDataByKey(UserDataKey::taskKey, "none"), "none");
        QRVTool::setUserDataByKey(UserDataKey::randomPackPurchaseDateTime("may"), kDate);
        QRVTool::setUserDataByKey(UserDataKey::taskValue("3"), 12);
        QRVTool::setUserDataByKey(UserDataKey::guestTime, 1.5f);
        // The session ends right after this, so the values have to be written out here.
        Rozu::SaveGame();
    });
    Game game;
    game.GoToTitle();
    // The keys are spelled out here and not built with UserDataKey, so that a change in how a key
    // is built, which would cut players off from their saved values, fails the test.
    EXPECT_EQ(QRVTool::getUserDataByKey("qrv.randomPack.may.pDT", DateTime()), kDate);
    EXPECT_EQ(QRVTool::getUserDataByKey("qrv.guest.t", 0.0f), 1.5f);
    EXPECT_EQ(QRVTool::getUserDataByKey("qrv.task.3.v", 0), 12);
    // Clears the task entries as a group. The default of -1 tells a missing entry from a stored 0
    // or the 12 saved before.
    QRVTool::resetUserDataDictionaryByKey(UserDataKey::task);
    EXPECT_EQ(QRVTool::getUserDataByKey("qrv.task.3.v", -1), -1);
}

TEST(RegionalScenario, ASharkUnlocksOnceAndAHighScoreAsksForARating) {
    Game game;
    game.GoToTitle();
    EXPECT_TRUE(QRVTool::UnlockShark(SharkType::tiger, "test"));
    // The second call finds the shark owned and returns false, so a caller can tell a new unlock
    // from a repeated one.
    EXPECT_FALSE(QRVTool::UnlockShark(SharkType::tiger, "test"));
    EXPECT_TRUE(SharkStats::OfRoot()->IsSharkOwned(SharkType::tiger));

    // The limit itself counts: 24,999 does not ask for a rating and 25,000 does.
    GameLogic::SetPlayerScore(24'999);
    EXPECT_FALSE(QRVLogic::RateMe());
    GameLogic::SetPlayerScore(25'000);
    EXPECT_TRUE(QRVLogic::RateMe());
}

TEST(RegionalScenario, TheResultsOfAHighScoreReportOneRatingRequest) {
    AllowTheFirstChargeQueue();
    struct Counter : Tracker {
        void rateMeShown() override { ++requests; }
        int requests = 0;
    };
    Game game;
    game.StartRun();
    const Ref<Counter> counter = New<Counter>();
    QRVTracking::Instance()->addTracker(counter);
    GameLogic::SetPlayerScore(25'000);
    game.EndRun();
    // The end of the run alone asks for nothing; the request comes as the player leaves the
    // results.
    EXPECT_EQ(counter->requests, 0);
    game.LeaveResults();
    EXPECT_EQ(counter->requests, 1);
}

TEST(RegionalScenario, TheSupportPageTellsMoreOfTheAccountTheOftenerItIsOpened) {
    Game game;
    game.GoToMainMenu();
    // The page counts its openings: the first four show no account, the fifth to the eleventh the
    // name alone, and the twelfth adds the pvpid and cloud lines.
    for (int opening = 1; opening <= 12; ++opening) {
        game.Tap("BtnCustomerService");
        RunSeconds(kSettleSeconds);
        const std::string text = UiInput::Find("Account")->GetComponent<Label>()->GetText();
        if (opening < 12) {
            EXPECT_EQ(text, opening < 5 ? "" : "zqeplayer") << opening;
        } else {
            EXPECT_THAT(text, testing::MatchesRegex("zqeplayer\npvpid:.*\ncloud:True"));
            game.Screenshot("support-account");
        }
        // The page must be closed again, or the next tap would not reach the button beneath it.
        game.AnswerPopups();
        RunSeconds(kSettleSeconds);
    }
}

TEST(RegionalScenario, AGemSpendIsTrackedAsALoss) {
    // Writes changes of balance and purchases into one list, so that their order can be checked as
    // well as their numbers.
    struct Ledger : Tracker {
        void currencyUpdate(Currency::Type, int count, int remains, std::string_view) override {
            lines.push_back(Concat(count, " leaves ", remains));
        }
        void economiesSink(std::string_view, std::string_view good, std::string_view, int, int amount,
                           std::string_view) override {
            lines.push_back(Concat(good, " for ", amount));
        }
        std::vector<std::string> lines;
    };
    Game game;
    game.GoToTitle();
    const Ref<Ledger> ledger = New<Ledger>();
    QRVTracking::Instance()->addTracker(ledger);
    constexpr auto kSource = TarvoAnalytics::CURRENCY_SOURCES::Reward;
    constexpr auto kMode = SharkStats::EAddCurrencyMode::Set;
    // A direct write to the balance, which leaves no line in the ledger and gives the sums below a
    // known start.
    SharkStats::OfRoot()->PremiumCurrency = 0;
    Currency::addGems(50, kSource, kMode);
    Currency::addCoins(0, kSource, kMode);
    Currency::addGems(-5, kSource, kMode);
    Currency::minusGems(30, kSource, "trial", 1, kMode);
    // Adding 50 and adding 0 leave no line. Adding -5 is tracked as a loss, 50 - 5 = 45. Spending
    // 30 first reports what was bought, then the loss, 45 - 30 = 15.
    EXPECT_THAT(ledger->lines, ElementsAre("-5 leaves 45", "trial for 30", "-30 leaves 15"));
}

TEST(RegionalScenario, AMessageButtonClosesItUnlessItHasAnAction) {
    Game game;
    game.GoToMainMenu();
    int actions = 0;
    const auto withAction =
        QRVPopupMessage::show("QRV_MSG_NONET_TITLE", "QRV_MSG_NONET_DES", ContentIcon::Insular, "WX_CONFIRM",
                              Action<>(kNoOwner, [&] { ++actions; }), TitleIcon::NetNotReachable, true);
    RunSeconds(kSettleSeconds);
    game.Screenshot("regional-message");
    game.Tap("OneButton/AcceptButton");
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(actions, 1);
    // The action has run and the message is still up: with an action given, closing it is left to
    // that action.
    ASSERT_TRUE(withAction);

    std::optional<ECloseAction> closedBy;
    int completions = 0;
    const auto countdown = QRVPopupMessageCountdown::show(
        2, "QRV_PVP_RESULT", "QRV_PVP_UPLOAD_FAIL", ContentIcon::Interrupt, "QRV_TEXT_RETRY", "QRV_GIVE_UP_R",
        TitleIcon::Warning, false, {kNoOwner, [&](ECloseAction action) { closedBy = action; }});
    countdown->CountdownComplete() += {kNoOwner, [&] { ++completions; }};
    // Stops the game's scaled time. The countdown of two seconds must run on regardless, as a
    // message may appear while the game stands still.
    Time::SetScale(0);
    RunSeconds(1);
    game.Screenshot("regional-countdown");
    EXPECT_EQ(completions, 0);
    RunSeconds(2);
    // Three seconds in all, one past the end, so a countdown that completed more than once would
    // show here.
    EXPECT_EQ(completions, 1);
    // The end of the countdown does not close the message; the button still does, and reports
    // itself as the way it was closed.
    game.Tap("CancelButton");
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(closedBy, ECloseAction::CancelButton);
}

TEST(RegionalScenario, OnlyOneAnnouncementShowsAndItsKindDecidesItsButtons) {
    Game game;
    game.GoToMainMenu();
    const auto levelUp = Announce(AnnouncementTipUIType::HegemonyRoadTip);
    // The first announcement is still up, so a second is refused and not stacked on top of it.
    EXPECT_FALSE(PopupManager::Instance()->StelwinOpenTop(EPopupType::ComPopupTip));
    EXPECT_TRUE(UiInput::CanReach("CloseButton"));
    game.Tap("ActionButton");
    RunFrames(2);
    // The handle turns false once its popup is destroyed, which shows that the action button
    // closed it.
    EXPECT_FALSE(levelUp);

    AnnouncementUIManager::Instance()->versionUpdateTips = "新版本$来了";
    // A dollar sign in the server's text stands for a line break.
    EXPECT_EQ(Announce(AnnouncementTipUIType::UpdateVersion)->tclab2_lab->GetText(), "新版本\n来了");
    // An update notice has no close button within reach, unlike the announcement before it; its
    // action opens the store page and leaves the game running.
    EXPECT_FALSE(UiInput::CanReach("CloseButton"));
    game.Tap("ActionButton");
    EXPECT_THAT(Browser::Opened(), ElementsAre("http://127.0.0.1/store"));
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST(RegionalScenario, ARewardTipIgnoresTapsUntilItsItemsHaveAppeared) {
    Game game;
    game.GoToMainMenu();
    int closes = 0;
    const auto tip = QRVTipReward::show({{"500 金币", Resources::Load<Sprite>("Textures/Rewards/Coins2")},
                                         {"5 宝石", Resources::Load<Sprite>("UI/Icons/gems")}},
                                        {kNoOwner, [&] { ++closes; }});
    // Comes before any frame has run, so the items have not appeared and the tip must survive it.
    // The same tap half a second later closes it.
    UiInput::TapAt(Screen::Size() / 2.0f);
    RunSeconds(kSettleSeconds);
    ASSERT_TRUE(tip);
    game.Screenshot("regional-reward");
    EXPECT_EQ(tip->GetComponentsInChildren<QRVTipItemView>().size(), 2u);
    UiInput::TapAt(Screen::Size() / 2.0f);
    RunFrames(2);
    EXPECT_FALSE(tip);
    // The early tap must not have run the callback either, so the count is 1 and not 2.
    EXPECT_EQ(closes, 1);
}

TEST(RegionalScenario, TheFirstMainMenuOffersTheGreatWhiteAndThenDrainsItsQueue) {
    Servers::Answer("getaccrechargeinfo", kNoRechargeEvent);  // whose menu would be on offer too
    // The handlers are added before the Game starts, because the offer is made while the first
    // main menu opens and would otherwise be missed.
    QRVOnMainMenuOpenManager& queue = *QRVOnMainMenuOpenManager::Instance();
    int offers = 0;
    // One promotion is drawn: the great white's pack or the random shark packs, both on sale to a new player.
    queue.OnGreatWhiteSharkPanelFun += {kNoOwner, [&] { ++offers; }};
    queue.RandomGemsAct += {kNoOwner, [&] { ++offers; }};
    Game game;
    game.GoToMainMenu();  // closes the promotion, which lets the queue go on: none of its popups opens
    // Asks the queue again by hand: the promotion already offered must not come a second time, so
    // the count stays at 1.
    queue.ejectUIFun();
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(queue.ejectLista.empty());
    // The callback that carries the queue on after a popup closes must be gone when the queue is
    // empty.
    EXPECT_FALSE(queue.OnSWPopupCloseFun);

    // With no pack on sale, the announcement stands in for a popup that opens.
    AnnouncementUIManager::Instance()->currentTipType = AnnouncementTipUIType::HegemonyRoadTip;
    // Fills the queue directly and starts it, to show that it does open a popup that is able to
    // show.
    queue.ejectLista = {EPopupType::ComPopupTip};
    queue.open();
    EXPECT_TRUE(FindComponent<AnnouncementUIView>());
}

// The recharge event's menu is the only promotion on offer, drawn a moment after the first main menu opens; the
// player has gone on to a run by then. The run keeps its HUD and loads, and the promotion waits for the way back.
TEST(RegionalScenario, APromotionDueAsARunIsEnteredWaitsForTheMainMenuAgain) {
    AllowTheFirstChargeQueue();
    Game game;
    game.GoToTitle();
    SharkStats::OfRoot()->UnlockAllSharks();  // no shark pack on sale
    // Set after the title has loaded and before play is tapped, so that the main menu finds these
    // values when it opens.
    FlowManager::isNewPlayer = false;
    TarvoAnalytics::m_GameLoopCount = TarvoAnalytics::m_GameLoopDone = 2;
    game.Tap("BtnPlay");
    // Waits by hand, since GoToMainMenu would close the promotion that this test needs to stay
    // due.
    game.WaitUntil("the main menu", [] {
        return MenuManager::Instance()->CurrentMenuType == EMenuType::Main && !Tarvo::MenuLoadingSpinner::Instance();
    });
    // A quick player's click, before the menu has finished coming in.
    GameObject::Find("BtnPlay")->GetComponent<Button>()->Click();
    game.WaitFor(Game::State::InGame);
    // Time for the promotion to come due during the run; it must neither open a menu nor disturb
    // the HUD.
    RunSeconds(2);
    EXPECT_FALSE(FailureNotice::IsShowing());
    EXPECT_TRUE(UIHudManager::Instance() && UIHudManager::Instance()->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(MenuManager::Instance()->CurrentMenuType, EMenuType::None) << "no menu over the run";

    FireAndForget(Rozu::_FlowManager->Launch_FrontEnd_FromGameplay());  // as the developer panel leaves a run
    // The promotion was put off and not dropped: it opens by itself once the main menu is back.
    game.WaitUntil("the recharge menu",
                   [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_RechargePackage; });
}

TEST(RegionalScenario, ThePointShopButtonBesideTheBuyButtonsReachesTheOverlay) {
    Game game;
    game.GoToMainMenu();
    const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::mako);
    game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
    RunSeconds(kSettleSeconds);
    // The menu takes the overlay's button beside its buy buttons, and shows it for a shark that points pay for.
    const Handle<GameObject> button = FindComponent<QRVMenu_MainPopup>()->pvpPoint;
    // Makes sure that the button has really been moved out of the overlay; otherwise the click
    // below would find it by the ordinary way up.
    ASSERT_FALSE(button->GetTransform()->IsChildOf(FindComponent<QRVMenu_MainPopup>()->GetTransform()));
    button->SetActive(true);
    RunFrames(2);
    button->GetComponentInChildren<Button>()->Click();  // reaches the overlay, which nothing else would answer for
    RunSeconds(kSettleSeconds);
}

TEST(RegionalScenario, TheOverlayShowsItsLinksAndOnlyThePacksOnSale) {
    Game game;
    game.GoToMainMenu();
    const auto overlay = FindComponent<QRVMenu_MainPopup>();
    ASSERT_TRUE(overlay);
    // The double-eleven first charge and the pirate pack are off unless the server brings them on.
    EXPECT_FALSE(overlay->m_btnDoubleEleven->ActiveSelf() || overlay->m_btnPiratePack->ActiveSelf());
    EXPECT_TRUE(overlay->m_btnNewFirstcharge->ActiveSelf() && overlay->m_btnAssistanceGift->ActiveSelf() &&
                overlay->m_dragonFishGift->ActiveSelf() && overlay->m_btnMermaidPack->ActiveSelf());
    EXPECT_TRUE(overlay->m_btnRechargePack->ActiveSelf());  // the servers run a recharge event from the first start
    for (const char* link : {"BtnCustomerService", "BtnPrivacy"}) {
        game.Tap(link);
        RunSeconds(kSettleSeconds);
        game.Screenshot(link);
        EXPECT_TRUE(PopupManager::Instance()->IsPopupShowing()) << link;
        game.AnswerPopups();
        RunSeconds(kSettleSeconds);
    }
    game.Tap("BtnParent");
    EXPECT_THAT(Browser::Opened(), ElementsAre(testing::MatchesRegex("http://127.0.0.1:[0-9]+/parents")));

    SettingConfigManager& switches = *SettingConfigManager::Instance();
    // Changed while the overlay is open, which must pick the switch up by itself and show the
    // pack.
    switches.piratePackageAndroid = true;
    RunSeconds(kSettleSeconds);
    game.Screenshot("regional-overlay");
    // One at a time, every eight seconds, each in turn.
    const std::vector<Handle<TweenAnimation>> shaking = {
        overlay->m_btnNewFirstchargeTween, overlay->m_btnAssistanceGiftTween, overlay->m_dragonFishGiftTween,
        overlay->m_MermaidPackTween, overlay->m_PiratePackTween};
    std::set<Handle<TweenAnimation>> shaken;
    // Five buttons, five turns of eight seconds. Exactly one may shake at each look, and the set
    // reaches five only if no button had a second turn before the others had their first.
    for (size_t turn = 0; turn < shaking.size(); ++turn) {
        RunSeconds(8);
        EXPECT_EQ(std::ranges::count_if(shaking, [](const auto& shake) { return shake->IsPlaying(); }), 1);
        for (const auto& shake : shaking) {
            if (shake->IsPlaying()) shaken.insert(shake);
        }
    }
    EXPECT_EQ(shaken.size(), shaking.size());

    // With the first charge made, its button must leave the overlay without the menu being opened
    // again.
    FirstchargeUIManager::Instance()->firstchargeResult = true;
    RunSeconds(kSettleSeconds);
    EXPECT_FALSE(overlay->m_btnNewFirstcharge->ActiveSelf());
    // Without a network, tapping the pack must bring up a notification.
    SystemInfo::Current().internetReachability = NetworkReachability::NotReachable;
    game.TapOffer("BtnPiratePack");
    EXPECT_TRUE(PopupManager::Instance()->m_notification);
}

}  // namespace
