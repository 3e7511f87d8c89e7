/*
 * Follows exploration missions from the locked entry button on the main menu to the paid reward,
 * then checks the mission panels and the window fit separately. Mission and panel share an index:
 * 0 is the reef shark's and 1 the mako's. The first tests reach their state mostly by tapping, the
 * later ones by writing to the data behind Explorations() and redrawing. The game keeps time by
 * the server clock, so the tests fix the time zone and move the clock forward instead of sitting
 * through a mission.
 */
#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/platform/Setting.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharkinfo/SharkPrices.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/exploration/MenuMissionDiscovery.h"
#include "regional/shell/exploration/MenuSelectExplorer.h"
#include "regional/shell/exploration/MissionData.h"
#include "regional/shell/exploration/ZQEMissionDiscovery.h"
#include "regional/shell/menus/DiscoveringTip.h"
#include "regional/shell/menus/MissionDiscoveryEnter.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/shell/widgets/ProgressBar.h"
#include "shop/currency/ECurrencyType.h"
#include "standins/operator/Videos.h"
#include "support/Game.h"
#include "support/ScreenFit.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/UILocalizePro.h"

namespace {

using QRV::MissionData;
using QRV::ViewMissionDiscovery;

// The entry button looks at its state once per interval, so a test has to let a whole tick pass,
// with some margin, before it reads the button.
constexpr double kEntryTick = QRV::MissionDiscoveryEnter::intervalTime;
constexpr int kReefMissionSeconds = 120;  // "dragon_revival": the reef shark's mission

SharkStats& Sharks() { return *SharkStats::OfRoot(); }
QRV::ZQEMissionDiscovery& Explorations() { return *QRV::QRVManager::Instance()->missionDiscovery; }
MissionData& MissionAt(int index) { return *Explorations().missions().at(index); }

// Looked up at each call and not kept, because the main menu goes away and comes back within a
// test.
Handle<QRV::MissionDiscoveryEnter> EntryButton() { return FindComponent<QRV::MissionDiscoveryEnter>(); }
// False also while there is no button at all, so it can be polled before the menu is up.
bool EntryUnlocked() { return EntryButton() && EntryButton()->button->IsInteractable(); }

Handle<QRV::MenuMissionDiscovery> MissionMenu() { return FindComponent<QRV::MenuMissionDiscovery>(); }
ViewMissionDiscovery& Panel(int index) { return *MissionMenu()->views.at(index); }
bool OnMenu(EMenuType kind) { return MenuManager::Instance()->CurrentMenuType == kind; }

std::string TextOf(const Handle<Label>& label) { return label->GetText(); }

/// A player whose second shark is for sale, on the main menu, in the regional servers' time zone.
class ExplorationScreens : public testing::Test {
protected:
    // Runs after the member game has been made but before any test leaves for the main menu.
    ExplorationScreens() { TimeZone::SetFixed(TimeSpan::FromHours(8)); }

    // Only the buy lock is lifted by hand; the play lock must come off through the purchase
    // itself. The purse gets exactly the price after discount, so a shop that asked for more than
    // the price worked out here would fail the last assertion.
    void BuyTheMako() {
        SharkProgress& mako = Sharks().GetStats(SharkType::mako)->m_progress;
        mako.buyLocked = false;
        game.GoToMainMenu();
        // The task is kept in a local because the wait below asks it each time whether the scroll
        // is done.
        const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::mako);
        game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
        const int price = SharkPrices(*Sharks().GetStats(SharkType::mako),
                                      UIMenu_Main::Current()->GetSharkDiscountOrDefaultForShark(SharkType::mako))
                              .coins;
        Sharks().SetCurrency(price, ECurrencyType::Coins);
        game.Tap("BtnBuyCoins");
        game.Tap("BtnCoins");
        RunSeconds(0.5);
        game.AnswerPopups();
        ASSERT_TRUE(Sharks().IsSharkOwned(SharkType::mako));
    }

    // Waits for both panels and not just for the menu, since Panel(1) is valid only once the
    // second view exists.
    void OpenTheMissions() {
        game.Tap("BtnExplore");
        game.WaitUntil("the missions", [] { return MissionMenu() && MissionMenu()->views.size() == 2; });
        RunSeconds(1.5);
    }

    void BackToTheMainMenu() {
        UiInput::Press(Key::Escape);
        game.WaitUntil("the main menu", [] { return OnMenu(EMenuType::Main) && UIMenu_Main::Current(); });
        // Gives the entry button a full tick to catch up with whatever changed in the missions
        // menu.
        RunSeconds(kEntryTick + 0.5);
    }

    Game game;
};

TEST_F(ExplorationScreens, TheButtonUnlocksWithinTwoSecondsOfBuyingTheSecondShark) {
    game.GoToMainMenu();
    // A full tick passes first, so that the locked state is what the button found out for itself
    // and not how it happens to start.
    RunSeconds(kEntryTick + 0.5);
    ASSERT_TRUE(EntryButton());
    EXPECT_FALSE(EntryUnlocked());
    EXPECT_TRUE(EntryButton()->lockGO->ActiveSelf());
    EXPECT_EQ(TextOf(EntryButton()->lockGO->GetComponentInChildren<Label>()), "疾风解锁");
    game.Screenshot("exploration-locked");

    BuyTheMako();
    const float bought = Time::UnscaledNow();
    // Polling ends at the first unlocked frame; more than one tick of waiting fails the test.
    ASSERT_TRUE(RunUntil(EntryUnlocked, kEntryTick + 0.1));
    EXPECT_LE(Time::UnscaledNow() - bought, kEntryTick + 0.1);
    EXPECT_FALSE(EntryButton()->lockGO->ActiveSelf());
    EXPECT_TRUE(EntryButton()->tip->ActiveSelf()) << "a seat is free";
}

TEST_F(ExplorationScreens, TheFirstSharkGoesOutComesBackAndPaysOnce) {
    game.GoToMainMenu();
    BuyTheMako();
    RunSeconds(kEntryTick + 0.5);
    OpenTheMissions();
    game.Screenshot("exploration-missions");
    EXPECT_TRUE(Panel(0).btnSelect->ActiveSelf());
    EXPECT_TRUE(Panel(1).btnSelect->ActiveSelf());
    // The 120 seconds of the mission are shown as two minutes until a shark is sent out; after
    // that the same label tells when it returns.
    EXPECT_EQ(TextOf(Panel(0).progress->label), "2分钟");

    game.Tap("Mission0/Card/Main/BtnSelect");
    game.WaitUntil("the choice of shark", [] { return OnMenu(EMenuType::MenuSelectExplorer); });
    RunSeconds(1);
    const Handle<QRV::MenuSelectExplorer> select = FindComponent<QRV::MenuSelectExplorer>();
    game.Screenshot("exploration-select");
    // The menu may open on either owned shark, so the carousel is moved only if the reef shark is
    // not already in front.
    if (SharksCarouselManager::Instance()->ActiveShark != SharkType::reef) {
        game.Tap("BtnPreviousShark");
        RunSeconds(1.5);
    }
    ASSERT_EQ(SharksCarouselManager::Instance()->ActiveShark, SharkType::reef);
    ASSERT_TRUE(select->select->GetComponent<Button>()->IsInteractable());
    game.Tap("BtnSend");
    game.WaitUntil("the missions again", [] { return MissionMenu() && MissionMenu()->views.size() == 2; });
    RunSeconds(1.5);
    EXPECT_EQ(MissionAt(0).explorer(), "reef");
    EXPECT_TRUE(Panel(0).disableLabel->GetGameObject()->ActiveInHierarchy());
    EXPECT_NE(TextOf(Panel(0).progress->label).find("后归来"), std::string::npos);
    game.Screenshot("exploration-out");

    // The reef shark's mark stands in Play's place.
    BackToTheMainMenu();
    game.ChooseShark(SharkType::reef);
    RunSeconds(0.5);
    EXPECT_FALSE(UiInput::CanReach("BtnPlay"));
    EXPECT_TRUE(FindComponent<QRV::DiscoveringTip>()->root->ActiveInHierarchy());
    game.Screenshot("exploration-mark");

    OpenTheMissions();
    // Time still to run. If 7 seconds have passed, left is 113 and the clock jumps by 110; one
    // more second of play leaves about 2, so the reward must still be hidden, and the end then
    // comes within the 3 seconds waited for.
    const double left = kReefMissionSeconds - MissionAt(0).duration(QRV::ServerTimeManager::Now()).TotalSeconds();
    Clock::Advance(left - 3);
    RunSeconds(1);
    EXPECT_FALSE(Panel(0).rootReward->ActiveSelf());
    ASSERT_TRUE(RunUntil([] { return MissionAt(0).hasCompleted(QRV::ServerTimeManager::Now()); }, 3));
    // The panel redraws once a second, so the reward may show up to one second after the mission
    // ends; the 0.05 is margin.
    EXPECT_TRUE(RunUntil([] { return Panel(0).rootReward->ActiveSelf(); }, 1.05)) << "within a second of the end";
    game.Screenshot("exploration-claim");

    const int coins = Sharks().Currency;
    const int reward = MissionAt(0).rewardBase().amount;
    EXPECT_EQ(TextOf(Panel(0).rewardCoins), std::to_string(reward));
    // The position is looked up once, before the first tap. The second tap then lands on the same
    // spot even if the first has already taken the button away.
    const Vector2 claim = UiInput::CenterOf("Mission0/Card/Reward/BtnClaim");
    UiInput::TapAt(claim);
    UiInput::TapAt(claim);
    RunSeconds(2);
    // Compared for equality, so a second payment fails the test just as a missing one does.
    EXPECT_EQ(Sharks().Currency, coins + reward) << "paid once";
    EXPECT_FALSE(MissionAt(0).hasExplorer());
    EXPECT_TRUE(Panel(0).rootMain->ActiveSelf());
}

TEST(ExplorationSeats, TheVideoSeatSendsTheSecondSharkAndARestartKeepsIt) {
    Game::Session([] {
        TimeZone::SetFixed(TimeSpan::FromHours(8));
        Game first;
        first.GoToMainMenu();
        // The daily reset comes first, so that it cannot fall after the start made by hand and
        // clear it.
        Explorations().checkReset(QRV::ServerTimeManager::Now());
        // The reef shark is sent off without the menu, in the ordinary seat: the false at the end
        // says that no advert paid for it. This leaves only the video seat for the mako.
        MissionAt(0).startDiscover(QRV::ServerTimeManager::Now(), "reef", false);
        SharkProgress& mako = Sharks().GetStats(SharkType::mako)->m_progress;
        // With both locks off the mako is owned at once, without the purchase that the other tests
        // go through.
        mako.buyLocked = mako.playLocked = false;
        RunSeconds(kEntryTick + 0.5);
        first.Tap("BtnExplore");
        first.WaitUntil("the missions", [] { return MissionMenu() && MissionMenu()->views.size() == 2; });
        RunSeconds(1.5);
        EXPECT_FALSE(Panel(1).btnSelect->ActiveSelf()) << "the ordinary seat is taken";
        ASSERT_TRUE(Panel(1).btnSelectAd->ActiveSelf());

        // The closed video comes before the watched one, so the second tap also shows that the
        // failure did not use up the seat.
        standins::Videos::Next(standins::Video::Closed);
        first.Tap("Mission1/Card/Main/BtnSelectAd");
        RunSeconds(2);
        first.AnswerPopups();
        EXPECT_TRUE(OnMenu(EMenuType::MenuMissionDiscovery)) << "a video closed early sends nobody";

        standins::Videos::Next(standins::Video::Watched);
        first.Tap("Mission1/Card/Main/BtnSelectAd");
        first.WaitUntil("the choice of shark", [] { return OnMenu(EMenuType::MenuSelectExplorer); });
        RunSeconds(1);
        if (SharksCarouselManager::Instance()->ActiveShark != SharkType::mako) {
            first.Tap("BtnNextShark");
            RunSeconds(1.5);
        }
        first.Tap("BtnSend");
        first.WaitUntil("the missions again", [] { return OnMenu(EMenuType::MenuMissionDiscovery); });
        RunSeconds(1.5);
        EXPECT_EQ(MissionAt(1).explorer(), "mako");
        EXPECT_TRUE(MissionAt(1).isAd());
        EXPECT_TRUE(Panel(0).disableLabel->GetGameObject()->ActiveInHierarchy());
    });
    // The same zone as in the first session, so that both reckon the day alike.
    TimeZone::SetFixed(TimeSpan::FromHours(8));
    Game game;
    game.GoToMainMenu();
    // The session body never asks for a save, so the explorers and the kind of seat must have been
    // stored by the game's own doing.
    EXPECT_EQ(MissionAt(0).explorer(), "reef");
    EXPECT_EQ(MissionAt(1).explorer(), "mako");
    EXPECT_TRUE(MissionAt(1).isAd());
    game.ChooseShark(SharkType::mako);
    RunSeconds(0.5);
    EXPECT_FALSE(UiInput::CanReach("BtnPlay"));
}

}  // namespace

namespace {

// The localisation key and not the shown text, so a change of wording does not touch these checks.
std::string DisabledKey(int panel) { return Panel(panel).disableLabel->key; }

/// The mission menu open with only the reef shark owned, so that the mako's mission is locked.
class MissionPanels : public testing::Test {
protected:
    // A null channelId leaves the configured channel as it is. The order matters: the channel and
    // the time zone must be set before the game is made.
    explicit MissionPanels(const char* channelId = nullptr) {
        if (channelId) Setting::Override("operator.channelId", channelId);
        TimeZone::SetFixed(TimeSpan::FromHours(8));
        game.emplace();
        game->GoToMainMenu();
        MenuManager::Instance()->openMissionDiscovery();
        game->WaitUntil("the missions", [] { return MissionMenu() && MissionMenu()->views.size() == 2; });
        RunSeconds(1.5);
    }

    /// Redraws every panel at once, as after a claim.
    static void Redraw() {
        MissionMenu()->refreshAll();
        MissionMenu()->doUpdateInterval(QRV::ServerTimeManager::Now());
    }

    // Optional so that the constructor can set things up first; a plain member would be built
    // before the constructor's body runs.
    std::optional<Game> game;
};

TEST_F(MissionPanels, ALockedMissionSaysWhatItBringsAndWhichSharkOpensIt) {
    ViewMissionDiscovery& mako = Panel(1);
    EXPECT_TRUE(mako.rootLock->ActiveSelf());
    EXPECT_FALSE(mako.rootMain->ActiveSelf());
    EXPECT_EQ(TextOf(mako.coins), "500~800");
    EXPECT_EQ(TextOf(mako.gems), "3~6");
    EXPECT_EQ(TextOf(mako.unlockTip), "拥有疾风后解锁");
    EXPECT_FALSE(mako.btnSelect->ActiveInHierarchy());
    game->Screenshot("exploration-locked-mission");
}

TEST_F(MissionPanels, WithoutASendButtonThePanelSaysWhy) {
    MissionData& reef = MissionAt(0);
    // Puts the count at the daily limit, so the panel must refuse although seats are free.
    reef.state.discoveredCount = reef.dailyMax;
    Redraw();
    EXPECT_FALSE(Panel(0).btnSelect->ActiveSelf());
    EXPECT_EQ(DisabledKey(0), "QRV_DISCMISSIONS_BTM_NAME06") << "the day's explorations are used";

    // Cleared again so that, from here on, the seats alone can be the reason for refusing.
    reef.state.discoveredCount = 0;
    // A reference, so the limits set below change the data that the panels read. With nobody out,
    // a limit of 0 already means that no seat is left.
    QRV::DiscoveryMissonData& seats = Explorations().discovery();
    seats.maxDiscovery = 0;
    Redraw();
    EXPECT_TRUE(Panel(0).btnSelectAd->ActiveSelf()) << "only the video seat is free";
    seats.maxAdsDiscovery = 0;
    Redraw();
    EXPECT_FALSE(Panel(0).btnSelectAd->ActiveSelf());
    EXPECT_EQ(DisabledKey(0), "QRV_DISCMISSIONS_BTM_NAME03") << "every seat is taken";
}

/// On a channel that shows no adverts.
class MissionPanelsWithoutAdverts : public MissionPanels {
protected:
    MissionPanelsWithoutAdverts() : MissionPanels("3111640031116400") {}
};

TEST_F(MissionPanelsWithoutAdverts, AVideoSeatIsNoSeat) {
    // Makes sure that the channel given to the fixture really turns adverts off; without that the
    // checks below would say nothing about it.
    ASSERT_TRUE(QRV::ChannelFeatureManager::isActive(QRV::ChannelFeature::noAd));
    // The same step left the video seat on offer in the test before. Here maxAdsDiscovery is
    // untouched, yet the panel must say that every seat is taken.
    Explorations().discovery().maxDiscovery = 0;
    Redraw();
    EXPECT_FALSE(Panel(0).btnSelectAd->ActiveSelf());
    EXPECT_EQ(DisabledKey(0), "QRV_DISCMISSIONS_BTM_NAME03");
}

}  // namespace

namespace {

// Named once at the head of the list below, it lets the other sizes be written as bare pairs.
struct WindowShape {
    int width, height;
};

/// Looks at the screen up now in a small, an upright, the usual and a very wide window.
void ExpectFitInEveryShape(Game& game, const std::string& name) {
    for (const auto& [width, height] :
         {WindowShape{640, 480}, {900, 700}, {500, 700}, {1280, 720}, {2560, 1080}, {3840, 1080}}) {
        // The layout gets 1.2 seconds to follow each new size before it is judged. Every fault is
        // reported without stopping, so one run lists the trouble in all six shapes.
        Screen::Resize(width, height);
        RunSeconds(1.2);
        const std::string where = fmt::format("{} at {} x {}", name, width, height);
        for (const std::string& fault : ScreenFit::Faults()) ADD_FAILURE() << where << ": " << fault;
        game.Screenshot(fmt::format("{}-{}x{}", name, width, height));
    }
    // The next screen is opened at the usual size, whatever shape came last.
    Screen::Resize(1280, 720);
    RunSeconds(1.2);
}

TEST(ExplorationWindows, TheMissionsAndTheChoiceOfSharkFitEveryWindow) {
    TimeZone::SetFixed(TimeSpan::FromHours(8));
    Game game;
    game.GoToMainMenu();
    Explorations().checkReset(QRV::ServerTimeManager::Now());
    // Sends the mako out in the video seat, so the screen is checked with one mission under way
    // and one still open.
    MissionAt(1).startDiscover(QRV::ServerTimeManager::Now(), "mako", true);
    RunSeconds(kEntryTick + 0.5);
    MenuManager::Instance()->openMissionDiscovery();
    game.WaitUntil("the missions", [] { return MissionMenu() && MissionMenu()->views.size() == 2; });
    ExpectFitInEveryShape(game, "exploration-missions");
    // Opened directly for mission 0, which has no explorer yet; false asks for the ordinary seat,
    // which the mako did not take.
    MenuManager::Instance()->openSelectExplorer(Explorations().missions().at(0), false);
    game.WaitUntil("the choice of shark", [] { return OnMenu(EMenuType::MenuSelectExplorer); });
    ExpectFitInEveryShape(game, "exploration-select");
}

}  // namespace
