#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/invaders/SuperSharkDef.h"
#include "liveops/jam/QRVGGJManager.h"
#include "regional/duel/QRVModeButton.h"
#include "regional/duel/modes/QRVMI_SDCReward.h"
#include "regional/duel/modes/QRVMenu_HegemonyRoad.h"
#include "regional/duel/modes/QRVMenu_SevenDChallenge.h"
#include "regional/duel/modes/QRVModeSelectPage.h"
#include "regional/identity/minors/QRVPlayerPrefHelper.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/store/AppConfig.h"
#include "shop/inventory/InventoryManager.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/ScreenFit.h"
#include "support/StoreCards.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

using enum Hands::Device;
using QRV::QRVMenu_HegemonyRoad;
using QRV::QRVModeSelectPage;
using standins::Payment;
namespace Payments = standins::Payments;

// Product ids matter here only for an approved purchase, where they complete the error text the
// test expects; a declined one never reads them.
constexpr std::string_view kFirstRoadPass = "com.pelun.zqe.Newzuzaverizi.lv1";
constexpr std::string_view kSmallHonourPack = "com.pelun.zqe.Newzuzaverizi.pack1";

// Searches afresh on each call and gives an empty handle while nothing is found, which is how the
// waits below tell that the menu has opened or gone.
Handle<QRVModeButton> EventModeButton() { return FindComponent<QRVModeButton>(); }
Handle<QRVMenu_HegemonyRoad> EventModeMenu() { return FindComponent<QRVMenu_HegemonyRoad>(); }
// One manager holds the tiers of both the hegemony road and the seven-day page, so tests of either
// page read and write the same object.
DAZManager& RoadTiers() { return *QRVGGJManager::Instance()->DAZMgr; }
int EventModeGems() { return Rozu::_Instance->_SharkStats->PremiumCurrency; }
int EventModeCoins() { return Rozu::_Instance->_SharkStats->Currency; }
// Honour lives in saved user data, not in the menu, so it can be read or set while the menu is
// closed. A missing key reads as 0.
int EventModeHonor() { return QRV::QRVTool::getUserDataByKey(QRVMenu_HegemonyRoad::INV_ADDITIVEHONOR_KEY, 0); }

// An empty handle counts as not visible, so callers can pass nullptr when the menu does not exist.
bool EventModeVisible(const Handle<GameObject>& object) { return object && object->ActiveInHierarchy(); }

/// A new player with hands of one kind, on the main menu after the first run.
class EventModes : public testing::TestWithParam<Hands::Device> {
protected:
    // Unlocks by clearing both flags in the progress record, without a purchase, so coins and gems
    // stay as they were. The second that follows gives the mode button time to notice.
    void OwnTheHammerhead() {
        SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
        hammerhead.buyLocked = hammerhead.playLocked = false;
        RunSeconds(1);
    }
    void OpenTheMenu() {
        hands.Press("BtnMode");
        // The menu is looked up again at every poll because it need not exist when the wait
        // begins.
        game.WaitUntil("the event-mode menu",
                       [] { return EventModeVisible(EventModeMenu() ? EventModeMenu()->GetGameObject() : nullptr); });
        RunSeconds(1);
    }
    /// The first opening starts the season, which clears the road's honour: a test sets its own after it.
    void StartTheSeason() {
        OpenTheMenu();
        hands.Press("BtnClose");
        // Waits for the old menu to disappear as well as for the main menu to be current;
        // otherwise the next lookup could still find the closing one.
        game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()) && !EventModeMenu(); });
        RunSeconds(1);
    }
    void OpenTheRoad() {
        OpenTheMenu();
        // The menu may open on different pages: 0 is the seven-day page, 1 the tasks, 2 the road.
        // Pressing only when needed keeps the helper right whichever page comes first, and the
        // mode is checked afterwards.
        if (QRVModeSelectPage::m_index != 2) hands.Press("BtnRight");
        RunSeconds(1);
        ASSERT_EQ(EventModeMenu()->reduvIvudiroDtat, ReduvIvudiroDtat::OverlordRoad);
    }
    // Runs one purchase from press to settled screen. The expected error and the sheet mode are
    // set before the press, since the press starts the payment. The closing waits let the grant
    // land and dismiss popups that would otherwise cover the next button.
    void PayOnTheSheet(std::string_view button, Payment answer, std::string_view product) {
        if (answer == Payment::Approve)
            ExpectError("Unknown ILocalStoreProduct purchased, not reporting analytics events: " +
                        std::string(product));
        Payments::Next(Payment::Sheet);
        hands.Press(button);
        game.WaitUntil("the sheet", [] { return standins::PaymentSheet::IsOpen(); });
        StoreCards::AnswerTheSheet(hands, answer);
        game.WaitUntil("the purchase to end", [] { return !standins::PaymentSheet::IsOpen(); });
        RunSeconds(2);
        game.AnswerPopups();
        RunSeconds(1);
    }

    // Must stay declared before game: members are built in declaration order, and game's
    // initialiser asks hands which hardware to use.
    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

// Runs every EventModes test twice, once per device, with the device's name as the suffix of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Scenario, EventModes, testing::Values(Mouse, Keyboard),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

// Follows the hint key through its three states: absent while the hammerhead is locked, 1 once it
// is playable and the badge shows, 0 after the menu has been opened. The last check proves that
// returning to the main menu does not bring the badge back.
TEST_P(EventModes, TheButtonNamesTheHammerheadUntilItIsPlayableThenBadgesOnceAndOpensTheMenu) {
    game.GoToMainMenu();
    RunSeconds(1);
    const Handle<QRVModeButton> button = EventModeButton();
    ASSERT_TRUE(button);
    EXPECT_TRUE(EventModeVisible(button->GetGameObject()));
    EXPECT_TRUE(button->locked->ActiveSelf());
    EXPECT_FALSE(Preferences::HasKey(QRVModeButton::kHintKey));
    const std::string hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->LocalisedShortName();
    // Looks for the name inside the tip instead of comparing the whole text, because the tip is a
    // localised sentence around it.
    EXPECT_NE(button->tip->GetText().find(hammerhead), std::string::npos) << button->tip->GetText();
    game.Screenshot("eventmodes-locked");

    OwnTheHammerhead();
    EXPECT_FALSE(button->locked->ActiveSelf());
    EXPECT_TRUE(button->newHintObj->ActiveSelf());
    EXPECT_EQ(Preferences::GetInt(QRVModeButton::kHintKey), 1);
    game.Screenshot("eventmodes-badged");

    OpenTheMenu();
    game.Screenshot("eventmodes-menu");
    EXPECT_EQ(Preferences::GetInt(QRVModeButton::kHintKey), 0);
    EXPECT_TRUE(QRVModeSelectPage::m_HegemonyRoadenabled);
    hands.Press("BtnClose");
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()) && !EventModeMenu(); });
    RunSeconds(1);
    EXPECT_FALSE(EventModeButton()->newHintObj->ActiveSelf());
}

// Presses the free pack twice in one season: the first press gives 2 honour and 5 gems, the second
// nothing.
TEST_P(EventModes, TheFreeHonourPackAddsTwoHonourAndFiveGemsOnceASeason) {
    game.GoToMainMenu();
    OwnTheHammerhead();
    OpenTheRoad();
    const int gems = EventModeGems();
    hands.Press("BtnPacks");
    RunSeconds(1);
    game.Screenshot("eventmodes-honourpacks");
    hands.Press("Free/Button");
    RunSeconds(2);
    // Honour can be compared with a plain 2 because opening the road started the season and
    // cleared it; gems are compared with the amount read earlier because a new player may already
    // have some.
    EXPECT_EQ(EventModeHonor(), 2);
    EXPECT_EQ(EventModeGems(), gems + 5);
    EXPECT_TRUE(EventModeMenu()->m_objLeftGeted->ActiveSelf());
    hands.Press("Free/Button");
    RunSeconds(1);
    EXPECT_EQ(EventModeHonor(), 2);
    EXPECT_EQ(EventModeGems(), gems + 5);
}

// The same key has two meanings, decided by whether a panel is up: first it closes the panel and
// leaves the menu, then, with no panel, it closes the menu. Escape is sent directly, so both
// device runs use it.
TEST_P(EventModes, TheBackKeyClosesAPanelOverTheRoadBeforeTheMenu) {
    game.GoToMainMenu();
    OwnTheHammerhead();
    OpenTheRoad();
    const Handle<QRVMenu_HegemonyRoad> menu = EventModeMenu();
    for (const char* button : {"BtnPacks", "BtnInfo"}) {
        SCOPED_TRACE(button);
        hands.Press(button);
        RunSeconds(1);
        // Proves that a panel really opened, so the check after Escape cannot pass merely because
        // nothing was shown.
        ASSERT_TRUE(menu->m_rootGetHonor->ActiveSelf() || menu->m_popupRoad->ActiveSelf());
        UiInput::Press(Key::Escape);
        RunSeconds(1);
        EXPECT_FALSE(menu->m_rootGetHonor->ActiveSelf() || menu->m_popupRoad->ActiveSelf());
        EXPECT_TRUE(EventModeVisible(menu ? menu->GetGameObject() : nullptr)) << "the menu stays open";
    }
    UiInput::Press(Key::Escape);
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()) && !EventModeMenu(); });
}

// Takes the road through its two reward tracks: the free one is collected first, then the pass is
// declined, bought, and the paid one collected. Each track must pay only once.
TEST_P(EventModes, ReachedTiersPayOnceAndThePassPaidOnTheSheetUnlocksItsTiers) {
    game.GoToMainMenu();
    OwnTheHammerhead();
    StartTheSeason();
    RoadTiers().CurrentRewadIndex();
    // Sets honour to exactly what tier index 1 needs, which reaches tiers 0 and 1 and leaves tier
    // 2 out. It has to follow the season's start, which would wipe it.
    QRV::QRVTool::setUserDataByKey(QRVMenu_HegemonyRoad::INV_ADDITIVEHONOR_KEY, RoadTiers().GetCurrentNeedHonor(1));
    OpenTheRoad();
    const Handle<QRVMenu_HegemonyRoad> menu = EventModeMenu();
    EXPECT_EQ(menu->m_rewardsToGive, 2);
    // Paid tiers are counted as waiting even before the pass is bought, so both counts are 2 here;
    // only the collecting depends on the pass.
    EXPECT_EQ(menu->m_iapRewardsToGive, 2);
    // These are references to the manager's own lists, so the mGiven flags checked later show what
    // collecting changed.
    std::vector<DAZManager::Reward>& normal = RoadTiers().GetInvaderRewards();
    std::vector<DAZManager::Reward>& paid = RoadTiers().GetInvaderIapRewards();
    ASSERT_GE(normal.size(), 2u);
    game.Screenshot("eventmodes-road");

    const int coins = EventModeCoins();
    hands.Press("BtnCollect");
    RunSeconds(1);
    game.Screenshot("eventmodes-collect");
    EXPECT_EQ(menu->m_labLeftTitle->GetText(), Localization::instance()->Get("QRV_MOD_TITLE05"));
    hands.Press("Frame/BtnGet");
    RunSeconds(2);
    // The first two free tiers pay coins and the first two paid ones gems, so each track can be
    // measured by its own currency.
    EXPECT_EQ(EventModeCoins(), coins + normal[0].mAmount + normal[1].mAmount);
    EXPECT_TRUE(normal[0].mGiven && normal[1].mGiven && !normal[2].mGiven);
    EXPECT_FALSE(paid[0].mGiven);
    EXPECT_EQ(menu->m_lab_collect->GetText(), Localization::instance()->Get("QRV_MOD_BTN02"));

    game.Screenshot("eventmodes-collected");
    // Declined first: nothing changes and the pass is on sale still.
    PayOnTheSheet("RoadPass/BtnBuy", Payment::Decline, kFirstRoadPass);
    EXPECT_FALSE(menu->iap_buy);
    EXPECT_TRUE(menu->m_rewardsView[0]->m_objLock->ActiveSelf());
    PayOnTheSheet("RoadPass/BtnBuy", Payment::Approve, kFirstRoadPass);
    EXPECT_TRUE(menu->iap_buy);
    // The purchase must reach saved data as well as the open menu's own flag.
    EXPECT_TRUE(QRV::QRVTool::getUserDataByKey(QRVMenu_HegemonyRoad::INV_PURCHASED_KEY, false));
    EXPECT_FALSE(menu->m_rewardsView[0]->m_objLock->ActiveSelf());

    // Read after the purchase, so the later difference measures the two paid tiers alone.
    const int gems = EventModeGems();
    hands.Press("BtnCollect");
    RunSeconds(1);
    hands.Press("Frame/BtnGet");
    RunSeconds(2);
    EXPECT_TRUE(paid[0].mGiven && paid[1].mGiven && !paid[2].mGiven);
    EXPECT_EQ(EventModeGems(), gems + paid[0].mAmount + paid[1].mAmount);
    // With both tracks collected up to tier 1 nothing is waiting, so the button goes dead; the
    // coins must also still stand at the first collection's total.
    EXPECT_FALSE(menu->m_buttonCollect->IsInteractable());
    EXPECT_EQ(EventModeCoins(), coins + normal[0].mAmount + normal[1].mAmount);
}

// A decline must change nothing, an approval gives 15 honour and 40 gems, and another press the
// same day must neither open the sheet nor add anything.
TEST_P(EventModes, AnHonourPackPaidOnTheSheetAddsItsHonourAndGemsOnceADay) {
    game.GoToMainMenu();
    OwnTheHammerhead();
    OpenTheRoad();
    hands.Press("BtnPacks");
    RunSeconds(1);
    const int gems = EventModeGems();
    PayOnTheSheet("Small/Button", Payment::Decline, kSmallHonourPack);
    EXPECT_EQ(EventModeHonor(), 0);
    EXPECT_EQ(EventModeGems(), gems);
    PayOnTheSheet("Small/Button", Payment::Approve, kSmallHonourPack);
    EXPECT_EQ(EventModeHonor(), 15);
    EXPECT_EQ(EventModeGems(), gems + 40);
    EXPECT_TRUE(EventModeMenu()->m_objCenterGeted->ActiveSelf());
    // Pressed directly and not through PayOnTheSheet, because that helper waits for a sheet and
    // none may appear here.
    hands.Press("Small/Button");
    RunSeconds(2);
    EXPECT_FALSE(standins::PaymentSheet::IsOpen());
    EXPECT_EQ(EventModeHonor(), 15);
    EXPECT_EQ(EventModeGems(), gems + 40);
}

namespace {

// Gives an empty string when there is no banner or it has no label, so a missing notice shows up
// as a text mismatch in the comparison.
std::string EventModeNotice() {
    const Handle<GameObject> banner = UiInput::Find("Notification(Clone)");
    if (!banner) return {};
    const Handle<Label> text = banner->GetComponentInChildren<Label>();
    return text ? text->GetText() : std::string();
}

/// With the seven-day page on and the event modes open from the mako, as the build may configure them.
class EventModesFromTheMako : public EventModes {
protected:
    void SetUp() override {
        // Both settings are in place before the main menu opens. Only the mako is unlocked
        // afterwards, so the hammerhead stays locked, which the tab test relies on.
        AppConfig::Instance().savingTheOceanOpen = true;
        QRVModeButton::minDAZUnlockSharkType = SharkType::mako;
        game.GoToMainMenu();
        SharkProgress& mako = SharkStats::OfRoot()->GetStats(SharkType::mako)->m_progress;
        mako.buyLocked = mako.playLocked = false;
        RunSeconds(1);
    }
};

// A derived fixture needs its own instantiation. It runs only the tests written for this class,
// not those of EventModes again.
INSTANTIATE_TEST_SUITE_P(Scenario, EventModesFromTheMako, testing::Values(Mouse, Keyboard),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

TEST_P(EventModesFromTheMako, TheHegemonyTabsStayLockedBelowTheHammerheadAndTheSevenDayPageShows) {
    OpenTheMenu();
    game.Screenshot("eventmodes-sevenday");
    const Handle<QRVModeSelectPage> page = EventModeMenu()->selectPage;
    EXPECT_FALSE(QRVModeSelectPage::m_HegemonyRoadenabled);
    EXPECT_EQ(QRVModeSelectPage::m_index, 0);
    ASSERT_TRUE(page->m_ContentGGJUI);
    EXPECT_TRUE(page->m_ContentGGJUI->ActiveSelf());
    EXPECT_FALSE(page->m_ContentInvaderUI->ActiveSelf());
    for (const Handle<Button>& tab : {page->btnCenter, page->btnRight})
        EXPECT_TRUE(tab->GetTransform()->Find("Img_lock")->GetGameObject()->ActiveSelf());
    hands.Press("BtnCenter");
    // A few frames instead of seconds, so the notice is read soon after the press on the locked
    // tab.
    RunFrames(5);
    // The notice uses the shark's full name, whereas the mode button's tip uses the short one.
    const std::string hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->LocalisedName();
    EXPECT_EQ(EventModeNotice(), Localization::instance()->Get("QRV_MOD_SEASAVIOR_CONDITION_TIPDES", hammerhead));
    EXPECT_EQ(QRVModeSelectPage::m_index, 0);
    EXPECT_TRUE(page->m_ContentGGJUI->ActiveSelf());
}

TEST_P(EventModesFromTheMako, TheSevenDayChallengeEndsSevenDaysAfterTheFirstOpeningAndCountsDown) {
    using QRV::QRVMenu_SevenDChallenge;
    // Taken before the menu opens, because that opening fixes the end time. The tolerance of 0.01
    // day, about 14 minutes, absorbs the time spent opening it. Were the key never saved, MinValue
    // would put the difference far below 7.
    const DateTime opened = QRV::ServerTimeManager::Now();
    OpenTheMenu();
    const DateTime end = QRV::QRVPlayerPrefHelper::getUserDataByKey(QRVMenu_SevenDChallenge::SEVENDAY_CHALLENTE_TIME,
                                                                    DateTime::MinValue());
    EXPECT_NEAR((end - opened).TotalDays(), 7, 0.01);

    // Replaces the finish time so the countdown has known digits. The extra half second keeps the
    // display at 4 seconds after a frame has passed. The page shows days and units, the tab only
    // hours, minutes and seconds, without leading zeros.
    QRVMenu_SevenDChallenge::SEVEND_FINISH_Time =
        QRV::ServerTimeManager::Now().AddHours(2).AddMinutes(3).AddSeconds(4.5);
    RunFrames(1);
    const Handle<QRVMenu_SevenDChallenge> sevenDay = FindComponent<QRVMenu_SevenDChallenge>();
    ASSERT_TRUE(sevenDay);
    EXPECT_EQ(sevenDay->m_Lab_CountDownTime->GetText(), "0天2时3分4秒后结束");
    EXPECT_EQ(EventModeMenu()->selectPage->m_labLeftCountDownTime->GetText(), "2:3:4");

    // Eight days pass both the finish set above and the seven days saved at the first opening.
    Clock::Advance(8 * 24 * 3600);
    EXPECT_FALSE(QRVMenu_SevenDChallenge::CalCanPlaySevenDChallenge());
}

TEST_P(EventModes, TheInvadersMetAreRankedByWinsWithSignedCounts) {
    game.GoToMainMenu();
    OwnTheHammerhead();
    StartTheSeason();
    ReduvIvudirodManager& invaders = *ReduvIvudirodManager::Instance();
    struct Met {
        int wins, losses;
    };
    // The position in this array is also the invader's index, so {3, 0} belongs to invader 1 and
    // its name comes from definition 1.
    const Met met[] = {{0, 2}, {3, 0}, {1, 1}, {3, 1}};  // in the order met
    // Emptied first so the list holds just these four, and filled before the menu opens so the
    // page has them to show.
    invaders.mKills.clear();
    for (int index = 0; index < 4; ++index) {
        const Ref<Invader> invader = New<Invader>(index);
        invader->mUserWins = met[index].wins;
        invader->mUserLose = met[index].losses;
        invaders.mKills.push_back(invader);
    }
    const auto name = [&invaders](int index) { return invaders.mSuperSharksDefs.at(index)->GetName(); };
    OpenTheMenu();
    if (QRVModeSelectPage::m_index != 1) hands.Press("BtnCenter");
    RunSeconds(1);
    game.Screenshot("eventmodes-tasks");
    const Handle<QRVMenu_HegemonyRoad> menu = EventModeMenu();
    // Wins come to 7 and losses to 4, giving a net of +3.
    EXPECT_EQ(menu->m_killsAmountLabel->GetText(), "+3");  // -2, +3, 0 and +2
    EXPECT_FALSE(menu->m_noEntriesLabel->GetGameObject()->ActiveSelf());
    // Rows are read in child order, so comparing them checks the ranking as well as the texts.
    const Handle<Transform> list = menu->m_killsContentGO->GetTransform();
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < list->ChildCount(); ++i) {
        std::vector<std::string>& row = rows.emplace_back();
        for (const char* column : {"Position", "Name", "Wins", "Losses", "Total"})
            row.push_back(list->GetChild(i)->Find(column)->GetComponent<Label>()->GetText());
    }
    // Wins carry a plus, losses a minus, and zero no sign. Invaders 1 and 3 both have three wins,
    // and the one with the higher total stands first. Ranking by wins (3, 3, 1, 0) and by total
    // (+3, +2, 0, -2) gives the same order for this data.
    const std::vector<std::vector<std::string>> expected = {{"1", name(1), "+3", "0", "+3"},
                                                            {"2", name(3), "+3", "-1", "+2"},
                                                            {"3", name(2), "+1", "-1", "0"},
                                                            {"4", name(0), "0", "-2", "-2"}};
    EXPECT_EQ(rows, expected);
}

TEST_P(EventModes, TheTaskPagesQuestionMarkExplainsTheChallengesAndEveryWayOutClosesIt) {
    game.GoToMainMenu();
    OwnTheHammerhead();
    StartTheSeason();
    OpenTheMenu();
    if (QRVModeSelectPage::m_index != 1) hands.Press("BtnCenter");
    RunSeconds(1);
    // Checks the popup's type too, so some other popup cannot satisfy the wait.
    const auto infoShown = [] {
        const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup();
        return popup && popup->mPopupType == EPopupType::ReduvIvudirodChallengesInfo;
    };
    // Way 1 sends the gamepad's East button whatever device the test runs with, so each run covers
    // both exits.
    const auto closeWith = [this](int way) { way == 0 ? hands.ClosePopup() : UiInput::Press(GamepadButton::East); };
    for (const int way : {0, 1}) {
        SCOPED_TRACE(way == 0 ? "the device's own way" : "the gamepad's back button");
        hands.Press("BtnInfo");
        game.WaitUntil("the challenges' explanation", infoShown);
        RunSeconds(0.5f);
        // Fetched again in each round, since the popup of the round before has been closed.
        const Handle<UIPopup> popup = PopupManager::Instance()->GetCurrentPopup();
        for (const char* line : {"Kills", "Challenges", "Season"}) {
            const Handle<Label> text = popup->GetGameObject()->Find(line)->Find("Text")->GetComponent<Label>();
            // Fails on a blank line and on one that begins like a text key, which would mean the
            // translation was not filled in.
            EXPECT_FALSE(text->GetText().empty() || text->GetText().starts_with("TID_"))
                << line << ": " << text->GetText();
        }
        if (way == 0) game.Screenshot("eventmodes-challenges-info");
        closeWith(way);
        game.WaitUntil("the explanation to close", [] { return !PopupManager::Instance()->IsPopupShowing(); });
        RunSeconds(0.5f);
        EXPECT_TRUE(EventModeVisible(EventModeMenu() ? EventModeMenu()->GetGameObject() : nullptr))
            << "closing it leaves the task page open";
    }
}

TEST_P(EventModesFromTheMako, TheSevenDayCollectPanelGrantsTheWaitingTierOnce) {
    using QRV::QRVMenu_SevenDChallenge;
    // Collects exactly enough for tier 0 before the menu opens, so one reward is waiting when the
    // page counts them.
    RoadTiers().TotalGarbageCollected = RoadTiers().GetAmountGarbageToCollectToGiveRewardQRV(0);
    OpenTheMenu();
    const Handle<QRVMenu_SevenDChallenge> sevenDay = FindComponent<QRVMenu_SevenDChallenge>();
    ASSERT_TRUE(sevenDay);
    EXPECT_EQ(sevenDay->m_rewardsToGive, 1);
    EXPECT_FALSE(sevenDay->m_closeBtnObj->ActiveSelf()) << "a waiting tier hides the close button";
    DAZManager::Reward& first = RoadTiers().GetRegionalRewards()->at(0);
    ASSERT_FALSE(first.mGiven);
    const int coins = EventModeCoins(), gems = EventModeGems();
    // The first tier's kind comes from data, so the test works out what is due: a "Gems" tier of 5
    // gives gemsDue 5 and coinsDue 0. For any other kind both are 0, and neither balance may move.
    const int coinsDue = first.mSku == "Coins" ? first.mAmount : 0;
    const int gemsDue = first.mSku == "Gems" ? first.mAmount : 0;

    hands.Press("BtnCollect");
    RunSeconds(1);
    ASSERT_TRUE(sevenDay->m_rootCollect->ActiveSelf());
    hands.Press("Collect/Frame/BtnGet");
    RunSeconds(2);
    EXPECT_TRUE(first.mGiven);
    EXPECT_FALSE(RoadTiers().GetIAPRewards()->at(0).mGiven) << "the paid tier waits for the pack";
    EXPECT_EQ(EventModeCoins(), coins + coinsDue);
    EXPECT_EQ(EventModeGems(), gems + gemsDue);
    EXPECT_FALSE(sevenDay->m_rootCollect->ActiveSelf());
    EXPECT_TRUE(sevenDay->m_closeBtnObj->ActiveSelf());
    EXPECT_EQ(sevenDay->m_rewardsToGive, 0);
    EXPECT_TRUE(sevenDay->m_rewardsView[0]->m_tick->ActiveSelf());

    // The handler is called directly because the collect panel has closed and its button can no
    // longer be pressed.
    sevenDay->OnButton_CollectGet();  // once more, as a second press would
    RunSeconds(1);
    EXPECT_EQ(EventModeCoins(), coins + coinsDue);
    EXPECT_EQ(EventModeGems(), gems + gemsDue);
}

TEST_P(EventModes, TheTaskPageFitsEveryWindowWithTheInvadersMetAndTheChallenges) {
    game.GoToMainMenu();
    OwnTheHammerhead();
    StartTheSeason();
    ReduvIvudirodManager& invaders = *ReduvIvudirodManager::Instance();
    invaders.mKills.clear();
    for (int index = 0; index < 4; ++index) {
        const Ref<Invader> invader = New<Invader>(index);
        // Gives wins of 10 to 13 against 10 losses each, so both columns need room for two digits.
        invader->mUserWins = 10 + index;  // two digits on each side
        invader->mUserLose = 10;
        invaders.mKills.push_back(invader);
    }
    OpenTheMenu();
    if (QRVModeSelectPage::m_index != 1) hands.Press("BtnCenter");
    // The menu stays open while the window changes, so each size tests a live re-layout, from a
    // narrow 500 x 700 to a very wide 3840 x 1080.
    for (const auto& [width, height] :
         {std::pair{1280, 720}, {640, 480}, {900, 700}, {500, 700}, {2560, 1080}, {3840, 1080}}) {
        Screen::Resize(width, height);
        RunSeconds(1.2);
        // ADD_FAILURE does not stop the test, so one run reports the faults of all six sizes and
        // still takes every screenshot.
        for (const std::string& fault : ScreenFit::Faults()) ADD_FAILURE() << width << " x " << height << ": " << fault;
        game.Screenshot(fmt::format("eventmodes-tasks-{}x{}", width, height));
    }
}
