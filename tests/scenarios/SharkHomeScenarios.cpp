/*
 * Plays a player's way into the shark home and through its radio, pub and camera tabs, with
 * simulated input on a running Game. A test presses a button, waits for a named state with
 * WaitUntil, lets the screen settle for a second or so, then compares the singleton
 * QRVSharkHomeManager, which holds the reward slots and counters, with what the widgets show. The
 * parameterised tests run once for each input device and unlock the hammerhead by writing its
 * progress flags; the later plain tests cover a restart and the route through a purchase. The home
 * has to be enabled and the hammerhead unlocked before the home's button is pressed.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/sharkhome/Popup_Additive_SharkRadio.h"
#include "regional/sharkhome/QRVHomeButton.h"
#include "regional/sharkhome/QRVMI_SH_SharkCamera.h"
#include "regional/sharkhome/QRVMI_SH_SharkPub.h"
#include "regional/sharkhome/QRVMI_SH_SharkPubView.h"
#include "regional/sharkhome/QRVMI_SH_SharkRadio.h"
#include "regional/sharkhome/QRVMenu_SharkHome.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "shop/popups/UIIAPInfoView.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/Payments.h"
#include "standins/operator/VideoScreen.h"
#include "standins/operator/Videos.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Newcomer.h"
#include "support/ProgressLines.h"
#include "support/Testing.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

using enum Hands::Device;
using standins::Video;
using standins::VideoScreen;
namespace Videos = standins::Videos;

// Searches afresh on each call, so a test that has left the main menu and come back should call it
// again rather than keep an older handle.
Handle<QRVHomeButton> HomeButton() { return FindComponent<QRVHomeButton>(); }
// Gives an empty handle while no home screen exists. The tests take that as the sign that the
// screen has closed, so check the result before following it wherever the screen may be gone.
Handle<QRV::QRVMenu_SharkHome> HomeScreen() { return FindComponent<QRV::QRVMenu_SharkHome>(); }

/// Watches the first channel's video to its end and closes it, which unlocks the channel.
void WatchTheFirstChannelsVideo(Game& game, const Hands& hands) {
    // The path picks the button under the first channel. Slot 0 of m_sharkReward is the same
    // channel on the manager's side.
    hands.Press("First/BtnAD");
    game.WaitUntil("the advert", &VideoScreen::IsOpen);
    // The extra second puts the key press after the countdown has run out, so the video counts as
    // watched and not as closed early.
    RunSeconds(VideoScreen::kCountdownSeconds + 1);
    UiInput::Press(Key::Enter);
    // Waits on the manager's flag and not on a widget; the second after it lets the radio swap its
    // buttons before a caller reads them.
    game.WaitUntil("the channel to unlock",
                   [] { return QRVSharkHomeManager::Instance()->m_sharkReward[0]->mComplete; });
    RunSeconds(1);
}

/// A new player with hands of one kind, on the main menu after the first run.
class SharkHome : public testing::TestWithParam<Hands::Device> {
protected:
    /// On the main menu once the home is on, with the hammerhead playable.
    void OwnTheHammerhead() {
        game.GoToMainMenu();
        game.WaitUntil("the shark home", [] { return QRVSharkHomeManager::Instance()->Enabled(); });
        SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
        // Both flags are written straight into the progress, which skips the shop. The button
        // isn't told, so it gets the next second to notice before a test reads its lock and badge.
        hammerhead.buyLocked = hammerhead.playLocked = false;
        RunSeconds(1);
    }
    void OpenTheHome() {
        hands.Press("BtnSharkHome");
        // The first half keeps the second from following an empty handle while the screen is still
        // being made.
        game.WaitUntil("the shark home",
                       [] { return HomeScreen() && HomeScreen()->GetGameObject()->ActiveInHierarchy(); });
        RunSeconds(1);
    }

    // Has to stay above game: members are initialised in the order of their declaration, and
    // game's initialiser asks hands for its hardware.
    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

// The device's name ends each test's name, so a failure tells whether the mouse or the keyboard
// run broke.
INSTANTIATE_TEST_SUITE_P(Scenario, SharkHome, testing::Values(Mouse, Keyboard),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

// Leaves the hammerhead's flags as a new player has them, unlike the other tests of this fixture,
// so the button has to show its lock and no badge.
TEST_P(SharkHome, TheButtonNamesTheHammerheadUntilItIsPlayableAndThenOpensTheRadio) {
    game.GoToMainMenu();
    game.WaitUntil("the shark home", [] { return QRVSharkHomeManager::Instance()->Enabled(); });
    RunSeconds(1);
    game.Screenshot("home-locked");
    const Handle<QRVHomeButton> button = HomeButton();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(button->locked->ActiveSelf());
    EXPECT_FALSE(button->newHintObj->ActiveSelf());
    const std::string hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->LocalisedShortName();
    // Looks for the name inside the tip instead of comparing the whole text, so the sentence
    // around it may be reworded or translated without breaking the test.
    EXPECT_NE(button->tip->GetText().find(hammerhead), std::string::npos) << button->tip->GetText();
}

TEST_P(SharkHome, OpensOnTheRadioWhoseChannelsOfferRewardsAndTheBadgeShowsOnce) {
    OwnTheHammerhead();
    const Handle<QRVHomeButton> button = HomeButton();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->locked->ActiveSelf());
    EXPECT_TRUE(button->newHintObj->ActiveSelf());
    game.Screenshot("home-badged");

    OpenTheHome();
    game.Screenshot("home-radio");
    const Handle<QRV::QRVMI_SH_SharkRadio> radio = HomeScreen()->m_SH_SharkRadio;
    EXPECT_TRUE(radio->GetGameObject()->ActiveInHierarchy());
    // A slot holds just the name of its reward, and the radio needs the config behind that name. A
    // rolled name without a config would fail here and be printed.
    for (const auto& slot : QRVSharkHomeManager::Instance()->m_sharkReward) {
        EXPECT_TRUE(QRVSharkHomeManager::Instance()->GetRadioRedwardConfig(slot->mName)) << slot->mName;
    }
    EXPECT_FALSE(radio->m_lab_First_Title->GetText().empty());
    EXPECT_TRUE(radio->m_obj_First_BtnAD->ActiveSelf());
    // The badge's hint is kept in the preferences and not only in the widget. Opening the home has
    // to leave it at 0, or the badge would be back on the next visit to the menu.
    EXPECT_EQ(Preferences::GetInt(QRVHomeButton::kHintKey), 0);

    hands.Press("BtnClose");
    // Waits for both halves, the menu being current and the home gone, because the button is
    // looked up anew right after.
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()) && !HomeScreen(); });
    RunSeconds(1);
    EXPECT_FALSE(HomeButton()->newHintObj->ActiveSelf());
}

TEST_P(SharkHome, TheOpenScreenStartsTheNewDayAtFive) {
    OwnTheHammerhead();
    OpenTheHome();
    QRVSharkHomeManager& home = *QRVSharkHomeManager::Instance();
    // Any count but zero would do: the reset at five has to be seen clearing it.
    home.m_currentRadioCompleteNum = 2;
    const DateTime now = QRV::ServerTimeManager::Now();
    // Finds the next five o'clock, less 10.5 seconds. At 14:00 on the 3rd it adds a day and gets
    // 04:59:49.5 on the 4th; at 03:00 on the 4th it adds none and gets the same moment. The half
    // second leaves room for the two frames below, so the countdown in whole seconds still reads
    // 10.
    const DateTime beforeFive = now.Date().AddDays(now.Hour() >= 5 ? 1 : 0).AddHours(5).AddSeconds(-10.5);
    Clock::Advance((beforeFive - now).TotalSeconds());
    RunFrames(2);
    const Handle<QRV::QRVMI_SH_SharkRadio> radio = HomeScreen()->m_SH_SharkRadio;
    EXPECT_EQ(radio->m_lab_RestCountdown->GetText(), Localization::instance()->Get("QRV_HOME_RADIO_TIP04", "0:0:10"));
    // A copy and not a reference, since the reset refills the manager's list and the loop below
    // needs the old day's slots to compare with.
    const std::vector<Ref<SharkRadioReward>> before = home.m_sharkReward;
    // Eleven seconds carry the clock from 10.5 seconds before five to just past it, with the home
    // still open.
    RunSeconds(11);
    game.Screenshot("home-new-day");
    EXPECT_EQ(home.m_currentRadioCompleteNum, 0);
    ASSERT_EQ(home.m_sharkReward.size(), 3u);
    for (int slot = 0; slot < 3; ++slot) {
        // Compares the slots themselves and not their names, because a new roll may by chance give
        // the same reward again.
        EXPECT_NE(home.m_sharkReward[slot], before[slot]) << "a new slot";
        EXPECT_TRUE(home.GetRadioRedwardConfig(home.m_sharkReward[slot]->mName)) << "rolled as the radio showed it";
    }
    // The reset is the day's: the next save keeps what is collected from now on.
    home.m_currentRadioCompleteNum = 1;
    Rozu::SaveGame();
    RunFrames(2);
    EXPECT_EQ(home.m_currentRadioCompleteNum, 1);
}

// Goes through three popups in a row. Each is awaited closed before the next step, so that no
// press lands on a popup that is still going away.
TEST_P(SharkHome, TheRadiosPopupsTellItsLevelSetItsRefreshAndCelebrateALevelUp) {
    OwnTheHammerhead();
    OpenTheHome();
    QRVSharkHomeManager& home = *QRVSharkHomeManager::Instance();
    Localization& texts = *Localization::instance();

    hands.Press("BtnInfo");
    game.WaitUntil("the details",
                   [] { return static_cast<bool>(FindComponent<QRV::Popup_Additive_SharkRadioInfo>()); });
    RunSeconds(1);
    game.Screenshot("home-radio-info");
    const Handle<QRV::Popup_Additive_SharkRadioInfo> info = FindComponent<QRV::Popup_Additive_SharkRadioInfo>();
    // Builds the expected text from the same localisation key the popup uses, so the check doesn't
    // depend on the language. It describes a radio that has not been raised yet.
    EXPECT_EQ(info->m_labRadioLevel->GetText(), Format(texts.Get("QRV_HOME_RADIO_TIP_DESC05"), 1, 2));
    hands.ClosePopup();
    game.WaitUntil("the details to close", [] { return !FindComponent<QRV::Popup_Additive_SharkRadioInfo>(); });

    hands.Press("BtnRefreshLevel");
    game.WaitUntil("the refresh setting",
                   [] { return static_cast<bool>(FindComponent<QRV::Popup_Additive_SharkRadioRefresh>()); });
    RunSeconds(1);
    hands.Press("2");  // the third row, named by its setting less one
    RunSeconds(1);
    game.Screenshot("home-radio-refresh");
    EXPECT_EQ(home.m_radioMaxRefreshLevel, 3);
    const Handle<QRV::QRVMI_SH_SharkRadio> radio = HomeScreen()->m_SH_SharkRadio;
    // The radio beneath has to follow the new setting at once, while the popup is still open.
    EXPECT_EQ(radio->m_lab_MaxRefreshLevel->GetText(), texts.Get("QRV_HOME_RADIO_TIP07", 3));
    hands.ClosePopup();
    game.WaitUntil("the setting to close", [] { return !FindComponent<QRV::Popup_Additive_SharkRadioRefresh>(); });

    // Collections that fill the level's count raise the radio and tell what the new level brings.
    home.m_radioUpdatedNum = home.m_currentRadioConfig->m_updateNeedNum;
    // Called by hand, because the count was written directly and no collection took place that
    // could bring the check about.
    radio->CalIsCanUpgrade();
    game.WaitUntil("the level-up",
                   [] { return static_cast<bool>(FindComponent<QRV::Popup_Additive_SharkRadioUpgrade>()); });
    RunSeconds(1);
    game.Screenshot("home-radio-upgrade");
    // One full count raises the radio by one level, from 1 to 2.
    EXPECT_EQ(home.m_sharkRadioLevel, 2);
    hands.Press("Btn_Close");
    game.WaitUntil("the level-up to close", [] { return !FindComponent<QRV::Popup_Additive_SharkRadioUpgrade>(); });
}

TEST_P(SharkHome, AVideoWatchedToItsEndUnlocksAChannelWhoseRewardIsCollectedOnce) {
    OwnTheHammerhead();
    OpenTheHome();
    QRVSharkHomeManager& home = *QRVSharkHomeManager::Instance();
    const Handle<QRV::QRVMI_SH_SharkRadio> radio = HomeScreen()->m_SH_SharkRadio;

    // Closed early, a video unlocks nothing.
    Videos::Next(Video::Closed);
    hands.Press("First/BtnAD");
    // Nothing is expected to change, so there is no state to wait for; two seconds give a wrong
    // unlock time to show itself.
    RunSeconds(2);
    EXPECT_FALSE(home.m_sharkReward[0]->mComplete);
    EXPECT_TRUE(radio->m_obj_First_BtnAD->ActiveSelf());

    WatchTheFirstChannelsVideo(game, hands);
    game.Screenshot("home-radio-unlocked");
    EXPECT_TRUE(radio->m_obj_First_BtnGetReward->ActiveSelf());
    // The hint has two sides, the manager's static flag and the mark on the home's radio tab, and
    // both have to come on with an unlocked channel.
    EXPECT_TRUE(QRVSharkHomeManager::SHARKHOME_RADIO_SHOWHINT);
    EXPECT_TRUE(HomeScreen()->m_hintSharkRadio->ActiveSelf());

    // Whatever the roll gave, the channel pays the first tier's "一袋金币" of content/resources/JsonConfig/
    // SharkHomeConfig.json: 200 coins.
    home.m_sharkReward[0]->mName = "一袋金币";
    const SharkStats& balances = *SharkStats::OfRoot();
    // Taken by value before the press, while balances is a reference that shows the new sum
    // afterwards: 1000 coins before have to read 1200 after.
    const int coins = balances.Currency;
    hands.Press("First/BtnGetReward");
    RunSeconds(2);
    EXPECT_EQ(balances.Currency, coins + 200);
    EXPECT_EQ(home.m_currentRadioCompleteNum, 1);
    // Collecting puts a fresh, locked reward in the slot, so a second collection would need
    // another video. No other channel is unlocked here, so the hint goes out as well.
    EXPECT_FALSE(home.m_sharkReward[0]->mComplete) << "rolled anew";
    EXPECT_FALSE(QRVSharkHomeManager::SHARKHOME_RADIO_SHOWHINT);
    EXPECT_FALSE(radio->m_obj_First_BtnGetReward->ActiveSelf());
}

TEST(SharkHomeRestart, ARefreshPassesOverALockedChannelAndRestsTwoHoursAcrossARestart) {
    // Repeats the fixture's steps with UiInput, since a plain TEST has no fixture, and takes the
    // game as an argument because it runs once in each of two sessions.
    const auto openTheHome = [](Game& game) {
        game.GoToMainMenu();
        game.WaitUntil("the shark home", [] { return QRVSharkHomeManager::Instance()->Enabled(); });
        SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
        hammerhead.buyLocked = hammerhead.playLocked = false;
        RunSeconds(1);
        UiInput::Tap("BtnSharkHome");
        game.WaitUntil("the shark home",
                       [] { return HomeScreen() && HomeScreen()->GetGameObject()->ActiveInHierarchy(); });
        RunSeconds(1);
    };
    // Plays the first session to its end, so that the Game made after it has to start from what
    // was saved. A failing ASSERT in here leaves only the lambda, and the second half still runs.
    Game::Session([&openTheHome] {
        Game game;
        openTheHome(game);
        QRVSharkHomeManager& home = *QRVSharkHomeManager::Instance();
        UiInput::Tap("First/IsLock");
        RunSeconds(1);
        ASSERT_TRUE(home.m_sharkReward[0]->mLock);
        // Copied, so that the refresh can't change the value it is compared with.
        const std::string locked = home.m_sharkReward[0]->mName;
        home.SetNewRefreshMaxLevel(6);
        const DateTime before = QRV::ServerTimeManager::Now();
        UiInput::Tap("BtnRefresh");
        RunSeconds(1);
        game.Screenshot("home-radio-resting");
        EXPECT_EQ(home.m_sharkReward[0]->mName, locked);
        // The rest is 7200 seconds from the tap. As the time before is read ahead of the tap, 7199
        // leaves a second for rounding.
        EXPECT_GE((home.m_radioBtnRefreshCountdown - before).TotalSeconds(), 7199);
        EXPECT_FALSE(HomeScreen()->m_SH_SharkRadio->m_btnCanRefresh);
        UiInput::Tap("BtnClose");
        RunSeconds(1);
    });
    Game game;
    openTheHome(game);
    QRVSharkHomeManager& home = *QRVSharkHomeManager::Instance();
    EXPECT_TRUE(home.m_sharkReward[0]->mLock);
    // Asks for more than an hour and not for nearly two, which leaves room for the time the
    // restart takes. A rest lost in the restart would leave nothing to count down.
    EXPECT_GT((home.m_radioBtnRefreshCountdown - QRV::ServerTimeManager::Now()).TotalSeconds(), 3600);
    EXPECT_FALSE(HomeScreen()->m_SH_SharkRadio->m_btnCanRefresh) << "the rest goes on";
    EXPECT_TRUE(HomeScreen()->m_SH_SharkRadio->m_tran_RefreshBtnLabelSecond->ActiveSelf());
}

TEST(SharkHomeByGems, GemsBoughtOnTheSheetBuyTheHammerheadThatOpensTheHome) {
    const Hands hands{Mouse};
    Game game;
    Newcomer newcomer{game};
    newcomer.ReachTheMainMenu();
    game.WaitUntil("the shark home", [] { return QRVSharkHomeManager::Instance()->Enabled(); });
    // Has to hold before the purchase, or the unlocked button further down would prove nothing.
    ASSERT_TRUE(HomeButton()->locked->ActiveSelf());
    newcomer.BuySharkWithGems(SharkType::hammerhead);
    game.Screenshot("home-bought");
    EXPECT_FALSE(HomeButton()->locked->ActiveSelf());
    EXPECT_TRUE(HomeButton()->newHintObj->ActiveSelf());
    hands.Press("BtnSharkHome");
    game.WaitUntil("the shark home",
                   [] { return HomeScreen() && HomeScreen()->m_SH_SharkRadio->GetGameObject()->ActiveInHierarchy(); });
}

TEST(SharkHomeReached, TheRadioPaysAChannelAfterAVideoAndThePubAndTheHeadsOpenFromTheirTabs) {
    AllowTheFirstChargeQueue();
    const Hands hands{Mouse};
    Game game;
    Newcomer newcomer{game};
    newcomer.ReachTheMainMenu();
    newcomer.BuySharkWithGems(SharkType::hammerhead);
    hands.Press("BtnSharkHome");
    game.WaitUntil("the shark home",
                   [] { return HomeScreen() && HomeScreen()->m_SH_SharkRadio->GetGameObject()->ActiveInHierarchy(); });
    RunSeconds(1);
    game.Screenshot("shark-home-radio");
    for (const char* refresh : {"Bar/BtnRefresh/Body/Face/First/Icon", "Bar/BtnRefreshLevel"})
        EXPECT_TRUE(UiInput::Find(refresh) && UiInput::Find(refresh)->ActiveInHierarchy())
            << refresh << ": each button says with an icon what its text says";

    QRVSharkHomeManager& home = *QRVSharkHomeManager::Instance();
    // Looked up before anything is collected, because the slot is rolled anew on collection and
    // its name then belongs to another reward.
    const Ref<SharkRadioRewardConfig> reward = home.GetRadioRedwardConfig(home.m_sharkReward[0]->mName);
    ASSERT_TRUE(reward);
    WatchTheFirstChannelsVideo(game, hands);
    const SharkStats& balances = *SharkStats::OfRoot();
    // Read after the video and just before the collection, so the difference is the reward's
    // alone.
    const int before = reward->mSku == "Gems" ? balances.PremiumCurrency : balances.Currency;
    hands.Press("First/BtnGetReward");
    RunSeconds(2);
    game.AnswerPopups();
    const int after = reward->mSku == "Gems" ? balances.PremiumCurrency : balances.Currency;
    // The roll is left to chance here, so the sum is checked only for the two currencies. For any
    // other reward the completed count below is the proof.
    if (reward->mSku == "Gems" || reward->mSku == "Coins") EXPECT_EQ(after, before + reward->mAmount);
    EXPECT_EQ(home.m_currentRadioCompleteNum, 1);

    hands.Press("TabPub");
    game.WaitUntil("the pub", [] { return HomeScreen()->m_SH_SharkPub->GetGameObject()->ActiveInHierarchy(); });
    RunSeconds(1);
    game.Screenshot("shark-home-pub");
    const Handle<QRV::QRVMI_SH_SharkPub> pub = HomeScreen()->m_SH_SharkPub;
    EXPECT_FALSE(pub->m_pubViews.empty());
    for (const Handle<QRV::QRVMI_SH_SharkPubView>& view : pub->m_pubViews)
        EXPECT_TRUE(view->GetGameObject()->ActiveInHierarchy());
    // The pub shows one view for each reward the manager holds.
    EXPECT_EQ(home.m_pubReward.size(), pub->m_pubViews.size());

    hands.Press("TabCamera");
    game.WaitUntil("the heads", [] { return HomeScreen()->m_SH_SharkCamera->GetGameObject()->ActiveInHierarchy(); });
    RunSeconds(1);
    game.Screenshot("shark-home-heads");
    EXPECT_FALSE(HomeScreen()->m_SH_SharkPub->GetGameObject()->ActiveInHierarchy());
    const Handle<QRV::QRVMI_SH_SharkCamera> heads = HomeScreen()->m_SH_SharkCamera;
    EXPECT_FALSE(heads->m_SetLabName->GetText().empty());
    EXPECT_FALSE(heads->m_UpImgSprite3D->GetGameObject()->ActiveSelf()) << "no head to upgrade yet";
    // Pairs each card with whether its slot should look empty. Only "Set" is expected to hold a
    // head for a new player, so its Empty object must be hidden and the other two shown.
    for (const auto& [thumbnail, empty] : {std::pair{"Set", false}, {"Up", true}, {"Show", true}}) {
        const Handle<Transform> slot = heads->m_root->GetTransform()->Find(Concat(thumbnail, "/Body/Face/Well/Empty"));
        ASSERT_TRUE(slot) << thumbnail;
        EXPECT_EQ(slot->GetGameObject()->ActiveInHierarchy(), empty)
            << thumbnail << ": a card without a head shows an empty slot in its well, not a bare dark box";
    }

    hands.Press("BtnClose");
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()) && !HomeScreen(); });
}
