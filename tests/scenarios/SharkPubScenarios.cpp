/*
 * Plays the shark pub through a running game: the tests tap its buttons, move the clock forward
 * and then compare the page's views with the task records that QRVSharkHomeManager keeps. The
 * fixture brings a game to the pub page with a known task in the first slot, while the plain tests
 * build their own Game because they need a restart, an early menu or no pub page at all. A task
 * record goes from idle to mInProgress, then has mComplete set as well, and stays so until its
 * reward is collected. Records changed directly have to be shown again through Init or InitViews,
 * and taps need frames or seconds to run before their effect is checked.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/sharkhome/Popup_Additive_SharkPub.h"
#include "regional/sharkhome/PubTaskTip.h"
#include "regional/sharkhome/QRVMI_SH_SharkPub.h"
#include "regional/sharkhome/QRVMI_SH_SharkPubView.h"
#include "regional/sharkhome/QRVMI_SP_SharkEquip.h"
#include "regional/sharkhome/QRVMenu_SharkHome.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/sharkhome/SharkPubEnter.h"
#include "regional/sharkhome/SharkPubStop.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/exploration/ZQEMissionDiscovery.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/InventoryManager.h"
#include "standins/operator/VideoScreen.h"
#include "standins/operator/Videos.h"
#include "support/Game.h"
#include "support/ProgressLines.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

// Gives an empty handle while the shark home is not on screen, which the waits use as their test
// for whether it is open or gone.
Handle<QRV::QRVMenu_SharkHome> PubHomeScreen() { return FindComponent<QRV::QRVMenu_SharkHome>(); }
// Dereferences the home screen without a check, so it may be called only once that screen exists.
// Waits that start from the main menu therefore test PubHomeScreen() first and let the && stop
// there.
Handle<QRV::QRVMI_SH_SharkPub> Pub() { return PubHomeScreen()->m_SH_SharkPub; }

// The first task of content/resources/JsonConfig/SharkHomeConfig.json that pays coins and may be taken three times
// over: the fourth tier's "海沟巡逻", which pays 1,000 coins a time and lasts the tier's hour.
constexpr std::string_view kCoinsTask = "海沟巡逻";
// Used where a record is filled in by hand without looking up its configuration. It has to name
// the tier that holds kCoinsTask, since tiers are also the index into m_pubTaskTime.
constexpr int kCoinsTaskTier = 3;  // counted from 0
constexpr int kCoinsTaskCoins = 1000;
constexpr int kCoinsTaskSeconds = 3600;
QRVSharkHomeManager& PubManager() { return *QRVSharkHomeManager::Instance(); }

/// A player who owns the hammerhead, on the pub's page, with the first slot's task made one for the reef shark that
/// asks for two pets and two pieces of equipment, which the player owns.
class SharkPub : public testing::Test {
protected:
    // Ends on the pub page with the first slot idle. The order matters: the manager must be
    // enabled and the hammerhead unlocked before the home button is tapped, and Pub() can be used
    // only after the home screen is active. A fatal failure in MakeReefTask makes gtest skip the
    // test body.
    void SetUp() override {
        game.GoToMainMenu();
        game.WaitUntil("the shark home", [] { return PubManager().Enabled(); });
        SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
        hammerhead.buyLocked = hammerhead.playLocked = false;
        RunSeconds(1);
        UiInput::Tap("BtnSharkHome");
        game.WaitUntil("the shark home",
                       [] { return PubHomeScreen() && PubHomeScreen()->GetGameObject()->ActiveInHierarchy(); });
        RunSeconds(1);
        UiInput::Tap("TabPub");
        game.WaitUntil("the pub", [] { return Pub()->GetGameObject()->ActiveInHierarchy(); });
        RunSeconds(1);
        MakeReefTask();
    }

    // Overwrites the record already in slot 0 instead of replacing it, so that the manager and the
    // page keep the same object. The name and the tier come from the configuration, the shark and
    // its demands from the fixture, which makes the task the same in every test.
    void MakeReefTask() {
        const Ref<SharkPubTaskReward> task = PubManager().m_pubReward.at(0);
        const Ref<SharkPubTaskConf> config = FirstTaskPaying("Coins");
        // Checks the configuration against the constants above, so that a changed data file fails
        // here and not as a puzzling sum of coins later.
        ASSERT_TRUE(config);
        ASSERT_EQ(config->mName, kCoinsTask);
        task->mName = config->mName;
        task->mSelfLevel = config->mSelfLevel;
        task->mUseShark = "reef";
        // The record holds its demands as one string of ids parted by commas, here "Baby
        // Reef,Squad Reef". An id that contains a comma would break this.
        task->mPets = Text::Join(",", kPets);
        task->mEquipments = Text::Join(",", kEquipment);
        // The tier's base duration, 3600 seconds for tier 3. Starting with equipment shortens this
        // field, and stopping the task restores it.
        task->mUseSeconds = PubManager().m_pubTaskTime.at(config->mSelfLevel);
        InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
        for (const auto* list : {&kPets, &kEquipment})
            for (const std::string& id : *list) inventory.AddItemToInventory(id, 1, false, SharkType::reef);
        // The record was changed behind the page's back, so the page is set up again before a test
        // reads its views.
        Pub()->Init();
        RunFrames(2);
    }

    // Walks the tiers in order and returns the first match, or null when there is none. The limit
    // of 3 on maxMul is there because the first test expects the task to run with a multiplier of
    // 3.
    static Ref<SharkPubTaskConf> FirstTaskPaying(const std::string& sku) {
        for (const auto& tier : PubManager().m_pubTaskRewardConfig)
            for (const auto& [name, task] : tier)
                if (task->mSku == sku && task->maxMul >= 3) return task;
        return nullptr;
    }

    // Needs the pub page in front and the first slot showing its start button. The wait covers the
    // view's appearance, and the further second lets it settle before a test taps inside it.
    void OpenTheSetUp() {
        UiInput::Tap("First/BtnStartTask");
        game.WaitUntil("the set-up view", [] { return PubHomeScreen()->m_sharkPubTask->ActiveInHierarchy(); });
        RunSeconds(1);
    }

    /// Everything on but one piece of equipment, so that the task runs.
    void StartWithOnePieceOff() {
        // Leaves both pets and one of the two pieces on, so the task runs for 1800 of its 3600
        // seconds. With both pieces on it would finish at once, and there would be nothing to stop
        // or wait for.
        OpenTheSetUp();
        UiInput::Tap("BtnEquipAll");
        RunFrames(2);
        // The item is taken off through the inventory and not through its card, so the view needs
        // the following frames to count again before the start button is tapped.
        Rozu::_Instance->_InventoryManager->SetEquipped(SharkType::reef, kEquipment[0], false);
        RunFrames(2);
        UiInput::Tap("BtnStart");
        RunSeconds(1);
    }

    // Ids of two pets and two pieces for the reef shark. The tests rely on the counts: two pets
    // lead to a multiplier of 3, and each of the two pieces is worth half of the time.
    inline static const std::vector<std::string> kPets = {"Baby Reef", "Squad Reef"};
    inline static const std::vector<std::string> kEquipment = {"Straw Hat", "Sunglasses"};
    Game game;
};

}  // namespace

// Follows one task through its whole course: set-up, start, running, finished and collected, with
// the second slot's view checked on the way.
TEST_F(SharkPub, ATaskStartsWithThePetsAndEquipmentWornAndTheOtherSlotsThenAskForAVideo) {
    const Handle<QRV::QRVMI_SH_SharkPub> pub = Pub();
    EXPECT_TRUE(pub->m_pubViews[0]->m_obj_BtnStartTask->ActiveSelf());
    game.Screenshot("pub-page");
    OpenTheSetUp();
    EXPECT_FALSE(PubHomeScreen()->m_content_Top->ActiveSelf());
    // Nothing is worn yet, so the label reads 0 of 2. Expected texts are built from the same
    // localization keys as the page, not from literal strings.
    EXPECT_EQ(pub->m_lab_EqPets->GetText(), Format(Localization::instance()->Get("QRV_HOME_BAR_TASK_TIP26"), 0, 2));
    EXPECT_TRUE(pub->m_SP_SharkEquip->m_equipPanel->ActiveSelf());
    // Two pets and two pieces make four items in the chooser.
    EXPECT_EQ(pub->m_SP_SharkEquip->m_allItems.size(), 4u);

    UiInput::Tap("BtnEquipAll");
    RunSeconds(1);
    game.Screenshot("pub-set-up");
    EXPECT_EQ(pub->m_usePetNum, 2);
    EXPECT_EQ(pub->m_useEquipmentNum, 2);
    // Two of two pieces worn cut the time by 100 percent.
    EXPECT_EQ(pub->m_lab_EqEquipments->GetText(),
              Format(Localization::instance()->Get("QRV_HOME_BAR_TASK_TIP48"), 2, 2, 100));

    // One piece off: the task then runs for half its time.
    Rozu::_Instance->_InventoryManager->SetEquipped(SharkType::reef, kEquipment[1], false);
    // The view recounts from the inventory during these frames. Starting before that could still
    // use the count with both pieces on.
    RunFrames(2);
    UiInput::Tap("BtnStart");
    RunSeconds(1);
    // A reference to the record itself, so the checks below see its later changes without fetching
    // it again.
    const SharkPubTaskReward& task = *PubManager().m_pubReward[0];
    EXPECT_TRUE(task.mInProgress);
    EXPECT_FALSE(task.mComplete);
    // Both pets stayed on, and only the equipment was reduced: the pets set the multiplier and the
    // equipment sets the duration.
    EXPECT_EQ(task.mMulNum, 3);
    EXPECT_EQ(task.mUseSeconds, kCoinsTaskSeconds / 2);
    EXPECT_FALSE(PubHomeScreen()->m_sharkPubTask->ActiveInHierarchy());
    EXPECT_TRUE(pub->m_pubViews[0]->m_obj_BtnStopTask->ActiveSelf());
    // One running task is enough to turn the next slot's start button into the one that asks for a
    // video.
    EXPECT_TRUE(pub->m_pubViews[1]->m_obj_BtnAD->ActiveSelf());
    EXPECT_FALSE(pub->m_pubViews[1]->m_obj_BtnStartTask->ActiveSelf());
    game.Screenshot("pub-running");

    // Its time passes: Collect pays the reward three times over, once.
    const Ref<SharkPubTaskConf> config = PubManager().GetPubRedwardConfig(task.mName);
    // One second beyond the shortened 1800, so the end has surely passed. The frames after it let
    // the manager notice and mark the task complete.
    Clock::Advance(task.mUseSeconds + 1);
    RunFrames(3);
    EXPECT_TRUE(task.mComplete);
    EXPECT_TRUE(pub->m_pubViews[0]->m_obj_BtnGetReward->ActiveSelf());
    // Read just before collecting, so that the difference is the reward alone: 3 times 1000, or
    // 3000 coins.
    const int coins = SharkStats::OfRoot()->Currency;
    UiInput::Tap("First/BtnGetReward");
    RunSeconds(2);
    EXPECT_EQ(SharkStats::OfRoot()->Currency, coins + 3 * kCoinsTaskCoins);
    EXPECT_EQ(PubManager().m_currentPubCompleteNum, 1);
    // Fetches slot 0 anew, because collecting puts another task there and the earlier reference
    // stands for the old one.
    EXPECT_FALSE(PubManager().m_pubReward[0]->mInProgress) << "a new task";
}

// The pub's day turns at five o'clock. A set-up view open at that moment has to close, and a start
// that arrives late must have no effect.
TEST_F(SharkPub, ASetUpViewOpenAtFiveClosesStartingNothing) {
    OpenTheSetUp();
    const DateTime now = QRV::ServerTimeManager::Now();
    // Two seconds before the next five o'clock. At 14:30 that is 04:59:58 tomorrow, and at 03:00
    // it is 04:59:58 today, since a day is added only from hour 5 on.
    const DateTime beforeFive = now.Date().AddDays(now.Hour() >= 5 ? 1 : 0).AddHours(5).AddSeconds(-2);
    Clock::Advance((beforeFive - now).TotalSeconds());
    // The clock is first moved to just before the hour, and these four seconds then cross it with
    // frames running, as they would for a player with the view open.
    RunSeconds(4);
    EXPECT_FALSE(PubHomeScreen()->m_sharkPubTask->ActiveInHierarchy());
    EXPECT_FALSE(Pub()->m_openEquipPanel);
    // Called directly because a tap could no longer reach the button. It stands for a start that
    // comes after the view has closed.
    Pub()->OnButton_StartTask();  // its button went with the view
    RunSeconds(1);
    for (const auto& task : PubManager().m_pubReward) EXPECT_FALSE(task->mInProgress) << task->mName;
    EXPECT_EQ(PubManager().m_pubInPorgressTaskNum, 0);
}

// The start shortened the record to 1800 seconds. If stopping did not put 3600 back, the next
// start would cut an already shortened time.
TEST_F(SharkPub, AStoppedTaskGoesBackToItsBaseDuration) {
    StartWithOnePieceOff();
    const SharkPubTaskReward& task = *PubManager().m_pubReward[0];
    ASSERT_TRUE(task.mInProgress);
    UiInput::Tap("First/BtnStopTask");
    RunSeconds(1);
    UiInput::Tap("Btn_Ok");
    RunSeconds(1);
    EXPECT_FALSE(task.mInProgress);
    EXPECT_EQ(task.mUseSeconds, kCoinsTaskSeconds);
    EXPECT_EQ(PubManager().m_pubInPorgressTaskNum, 0);
    EXPECT_TRUE(Pub()->m_pubViews[0]->m_obj_BtnStartTask->ActiveSelf());
}

// Here the task ends while the question is still open, so the answer arrives for a task that is
// already finished. The confirmation must then not discard the reward.
TEST_F(SharkPub, AStopConfirmedInThePubAfterTheTaskEndedLeavesItToBeCollected) {
    StartWithOnePieceOff();
    const Ref<SharkPubTaskReward> task = PubManager().m_pubReward[0];
    UiInput::Tap("First/BtnStopTask");
    RunSeconds(1);
    Clock::Advance(task->mUseSeconds + 5);  // while the player reads the question
    RunFrames(2);
    UiInput::Tap("Btn_Ok");
    RunSeconds(1);
    EXPECT_TRUE(task->mInProgress && task->mComplete) << "finished, not stopped";
    // A finished task counts as in progress until it is collected, which is why the second slot
    // still asks for a video.
    EXPECT_EQ(PubManager().m_pubInPorgressTaskNum, 1);
    EXPECT_TRUE(Pub()->m_pubViews[0]->m_obj_BtnGetReward->ActiveSelf());
    EXPECT_TRUE(Pub()->m_pubViews[1]->m_obj_BtnAD->ActiveSelf()) << "one task is still away";
}

// The same button on the main menu serves two purposes: it stops a running task, or leads to the
// pub when the task is finished. This test covers the second purpose.
TEST_F(SharkPub, ATaskThatEndedAwayIsCollectedFromTheMainMenuNeverStopped) {
    AllowTheFirstChargeQueue();
    StartWithOnePieceOff();
    const Ref<SharkPubTaskReward> task = PubManager().m_pubReward[0];
    UiInput::Tap("BtnClose");
    // Both conditions are needed, the main menu being present and the home screen being gone, so
    // that the steps after it do not act on a closing screen.
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()) && !PubHomeScreen(); });
    // The time runs out during a run, of another shark: this one cannot play while it is away.
    game.ChooseShark(SharkType::hammerhead);
    game.StartRun();
    // Passes the end of the task in the middle of a run, while neither the pub page nor the main
    // menu is in front.
    Clock::Advance(task->mUseSeconds + 5);
    game.EndRun();
    game.LeaveResults();
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
    game.AnswerPopups();
    // The scroll runs over several frames. The Task object is kept so that the wait can ask it
    // whether the carousel has arrived, and only then does the button belong to the reef shark.
    const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::reef);
    game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
    RunSeconds(1);
    const Handle<QRV::SharkPubStop> stop = FindComponent<QRV::SharkPubStop>();
    ASSERT_TRUE(stop && stop->GetGameObject()->ActiveInHierarchy());
    game.Screenshot("pub-stop-collect");
    // The text for collecting, QRV_HOME_RADIO_BTN02. A task that still runs shows
    // QRV_HOME_BAR_BTN02 on the same label.
    EXPECT_EQ(stop->m_labStop->GetText(), Localization::instance()->Get("QRV_HOME_RADIO_BTN02"));
    EXPECT_TRUE(task->mComplete);
    UiInput::Tap(stop->GetGameObject()->GetTransform()->GetChild(0)->GetGameObject());
    game.WaitUntil("the pub", [] { return PubHomeScreen() && Pub()->GetGameObject()->ActiveInHierarchy(); });
    // The tap only leads to the pub. Both flags stay set, because the reward is paid by the slot's
    // own button.
    EXPECT_TRUE(task->mInProgress && task->mComplete) << "the reward waits";
}

// Covers the second slot twice, with a video closed early and with one watched to its end, and
// then the main menu as it looks for a shark that is away.
TEST_F(SharkPub, TheSecondTaskStartsAfterAVideoAndThenTheLastSlotShowsTheFullMarker) {
    StartWithOnePieceOff();
    const Ref<SharkPubTaskReward> second = PubManager().m_pubReward.at(1);
    // The reef shark is already away on the first task, so the second one is given to the
    // hammerhead, which the player also owns.
    second->mUseShark = "hammerhead";
    Pub()->InitViews();
    RunFrames(2);
    ASSERT_TRUE(Pub()->m_pubViews[1]->m_obj_BtnAD->ActiveSelf());

    // Chooses the outcome of the next video only. The tap after it must not open the set-up view,
    // and the slot keeps its video button for another try.
    standins::Videos::Next(standins::Video::Closed);
    UiInput::Tap("Second/BtnAD");
    RunSeconds(2);
    EXPECT_FALSE(PubHomeScreen()->m_sharkPubTask->ActiveInHierarchy()) << "closed early, no set-up";

    UiInput::Tap("Second/BtnAD");
    game.WaitUntil("the advert", &standins::VideoScreen::IsOpen);
    // Waits out the countdown with a second to spare before Enter is pressed, so that the advert
    // counts as watched.
    RunSeconds(standins::VideoScreen::kCountdownSeconds + 1);
    UiInput::Press(Key::Enter);
    game.WaitUntil("the set-up view", [] { return PubHomeScreen()->m_sharkPubTask->ActiveInHierarchy(); });
    RunSeconds(1);
    UiInput::Tap("BtnStart");
    RunSeconds(1);
    EXPECT_TRUE(second->mInProgress);
    EXPECT_EQ(PubManager().m_pubInPorgressTaskNum, 2);
    // With two tasks in progress, the third slot offers neither a start nor a video but the marker
    // for a full pub.
    EXPECT_TRUE(Pub()->m_pubViews[2]->m_obj_BtnTaskUnempty->ActiveSelf());
    EXPECT_FALSE(Pub()->m_pubViews[2]->m_obj_BtnAD->ActiveSelf());
    game.Screenshot("pub-full");

    // On the main menu the hammerhead is away: the tip and the stop button stand in for Play and Equip.
    UiInput::Tap("BtnClose");
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()) && !PubHomeScreen(); });
    const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::hammerhead);
    game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
    RunSeconds(1);
    game.Screenshot("pub-away");
    const Handle<QRV::PubTaskTip> tip = FindComponent<QRV::PubTaskTip>();
    EXPECT_TRUE(tip->root->ActiveInHierarchy());
    ASSERT_FALSE(tip->list.empty());
    EXPECT_FALSE(tip->list.front()->ActiveSelf()) << "Play, the first that the main menu hands it";
    const Handle<QRV::SharkPubStop> stop = FindComponent<QRV::SharkPubStop>();
    EXPECT_TRUE(stop->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(stop->m_labStop->GetText(), Localization::instance()->Get("QRV_HOME_BAR_BTN02"));
    // The position is taken before the call, so the check compares the tip with itself and depends
    // on no layout numbers.
    const Vector2 place = RectTransform::Require(*tip->root)->AnchoredPosition();
    tip->setOffset(std::nullopt, std::nullopt);
    EXPECT_EQ(RectTransform::Require(*tip->root)->AnchoredPosition(), place) << "neither value moves it";

    // Called back from there, it is free again, and its task waits idle with its whole duration.
    UiInput::Tap(stop->GetGameObject()->GetTransform()->GetChild(0)->GetGameObject());
    RunSeconds(1);
    UiInput::Tap("Btn_Ok");
    game.WaitUntil("the main menu anew", [] { return static_cast<bool>(UIMenu_Main::Current()); });
    RunSeconds(2);
    EXPECT_FALSE(second->mInProgress);
    // The second slot's task was not set by the fixture, so its full duration is looked up by its
    // own tier and not taken from kCoinsTaskSeconds.
    EXPECT_EQ(second->mUseSeconds, PubManager().m_pubTaskTime.at(second->mSelfLevel));
    EXPECT_FALSE(PubManager().SharkIsInPub(SharkType::hammerhead));
}

// Three pieces share the cut at 33 percent each. The sum is only 99, yet wearing all three
// finishes the task at once and does not leave one percent to wait for.
TEST_F(SharkPub, EachPieceOfEquipmentCutsItsShareOfTheTimeAndAllOfItEndsTheTaskAtOnce) {
    const Ref<SharkPubTaskReward> task = PubManager().m_pubReward.at(0);
    const std::vector<std::string> three = {"Straw Hat", "Sunglasses", "Flower Lei"};
    Rozu::_Instance->_InventoryManager->AddItemToInventory("Flower Lei", 1, false, SharkType::reef);
    struct Case {
        int worn;
        bool done;
    };
    // The case with nothing worn comes last on purpose of the check: it expects the full hour
    // although the passes before it put pieces on.
    for (const auto [worn, done] : {Case{2, false}, Case{3, true}, Case{0, false}}) {
        SCOPED_TRACE(worn);
        task->mEquipments = Text::Join(",", three);
        task->mPets = "";  // asks for none: one empty id
        // Each pass leaves the record running or finished. The flags and the manager's count are
        // cleared by hand together, as one without the other would leave the second pass with a
        // wrong number of tasks.
        task->mInProgress = task->mComplete = false;
        PubManager().m_pubInPorgressTaskNum = 0;
        task->mUseSeconds = kCoinsTaskSeconds;
        // Kept to show that a task finished at once never gets a new start time.
        const DateTime start = task->mStartTime;
        Pub()->Init();
        OpenTheSetUp();
        for (int piece = 0; piece < worn; ++piece)
            Rozu::_Instance->_InventoryManager->SetEquipped(SharkType::reef, three[piece], true);
        RunFrames(2);
        // An empty list of pets still counts as one entry, so the label reads 0 of 1 and the
        // multiplier below stays at 1.
        EXPECT_EQ(Pub()->m_lab_EqPets->GetText(),
                  Format(Localization::instance()->Get("QRV_HOME_BAR_TASK_TIP26"), 0, 1));
        UiInput::Tap("BtnStart");
        RunSeconds(1);
        EXPECT_EQ(task->mMulNum, 1);
        // With two pieces the time is 3600 * 34 / 100 = 1224 seconds. With three the task is
        // complete and its duration keeps the full 3600, as it does with none.
        EXPECT_EQ(task->mComplete, done);
        // 33 percent a piece: two leave 34 percent of the hour, none all of it.
        EXPECT_EQ(task->mUseSeconds, worn == 2 ? 1224 : kCoinsTaskSeconds);
        if (done) EXPECT_EQ(task->mStartTime, start) << "a task finished at once keeps its start";
        if (done) EXPECT_TRUE(Pub()->m_pubViews[0]->m_obj_BtnGetReward->ActiveSelf());
    }
}

// The price depends on how many slots are not locked. The three steps are too few coins, enough
// coins, and a day whose tasks are all done.
TEST_F(SharkPub, APaidRefreshCostsTwoHundredATaskSparesTheLockedOneAndSpendsNothingWhenDeclined) {
    QRVSharkHomeManager& home = PubManager();
    home.SetPubNewRefreshMaxLevel(QRVSharkHomeManager::kPubTierCount);
    UiInput::Tap("First/IsLock");
    RunSeconds(1);
    ASSERT_TRUE(home.m_pubReward[0]->mLock);
    // Three slots with one locked leave two to redraw, at 200 coins each.
    EXPECT_EQ(Pub()->m_lab_RefreshCost->GetText(), "400");
    const std::string locked = home.m_pubReward[0]->mName;

    SharkStats& balances = *SharkStats::OfRoot();
    // 100 coins cannot pay the 400, so the tap brings up a popup instead of a refresh. Dismissing
    // it must leave the 100 untouched.
    balances.SetCurrency(100, ECurrencyType::Coins);
    UiInput::Tap("BtnRefresh");
    RunSeconds(2);
    game.Screenshot("pub-refresh-short");
    EXPECT_TRUE(PopupManager::Instance()->IsPopupShowing()) << "the top-up";
    game.AnswerPopups();
    RunSeconds(1);
    EXPECT_EQ(balances.Currency, 100);

    balances.SetCurrency(1000, ECurrencyType::Coins);
    UiInput::Tap("BtnRefresh");
    RunSeconds(2);
    // 1000 less 400. The locked slot keeps both its task and its lock through the refresh.
    EXPECT_EQ(balances.Currency, 600);
    EXPECT_EQ(home.m_pubReward[0]->mName, locked);
    EXPECT_TRUE(home.m_pubReward[0]->mLock);

    // Once the day's tasks are done, the refresh is free of charge and does nothing.
    home.m_currentPubCompleteNum = home.m_currentPubUpgradeConfig->m_dailyPubNum;
    // The count was raised to the day's limit directly, so the views are refreshed for the price
    // and the marker to follow.
    Pub()->InitViews();
    EXPECT_EQ(Pub()->m_lab_RefreshCost->GetText(), "0");
    EXPECT_TRUE(Pub()->m_obj_AllComplete->ActiveSelf());
    const std::string second = home.m_pubReward[1]->mName;
    // Goes to the handler itself, so that the check does not depend on whether the button can
    // still be tapped.
    Pub()->OnButton_PubRefresh();
    RunSeconds(1);
    EXPECT_EQ(balances.Currency, 600);
    EXPECT_EQ(home.m_pubReward[1]->mName, second);
}

// Uses levels 14 and 15 because the popup changes between them: 14 names the level that follows,
// while 15 shows only itself and hides the upgrade text.
TEST_F(SharkPub, ThePopupsTellTheLevelAndSetTheRefresh) {
    QRVSharkHomeManager& home = PubManager();
    Localization& texts = *Localization::instance();
    for (const int level : {14, 15}) {
        SCOPED_TRACE(level);
        home.m_sharkPubLevel = level;
        // The level and its configuration are separate fields of the manager, so both are set.
        // Otherwise the popup could mix two levels.
        home.m_currentPubUpgradeConfig = home.GetSharkPubConfigByLevel(level);
        UiInput::Tap("BtnInfo");
        game.WaitUntil("the details",
                       [] { return static_cast<bool>(FindComponent<QRV::Popup_Additive_SharkPubInfo>()); });
        RunSeconds(1);
        const Handle<QRV::Popup_Additive_SharkPubInfo> info = FindComponent<QRV::Popup_Additive_SharkPubInfo>();
        if (level == 14) {
            EXPECT_EQ(info->m_labPubLevel->GetText(), Format(texts.Get("QRV_HOME_BAR_TASK_TIP14"), 14, 15));
            EXPECT_TRUE(info->m_labUpgradeDesc->GetGameObject()->ActiveSelf());
        } else {
            EXPECT_EQ(info->m_labPubLevel->GetText(), Format(texts.Get("QRV_HOME_BAR_TASK_TIP19"), 15));
            EXPECT_FALSE(info->m_labUpgradeDesc->GetGameObject()->ActiveSelf());
        }
        game.Screenshot(Concat("pub-info-", level));
        game.AnswerPopups();
        // The next pass finds its popup by type, so the old one must be gone first or it would be
        // taken for the new one.
        game.WaitUntil("the details to close", [] { return !FindComponent<QRV::Popup_Additive_SharkPubInfo>(); });
    }

    UiInput::Tap("BtnRefreshLevel");
    game.WaitUntil("the setting",
                   [] { return static_cast<bool>(FindComponent<QRV::Popup_Additive_SharkPubRefresh>()); });
    RunSeconds(1);
    game.Screenshot("pub-refresh-setting");
    UiInput::Tap("0");  // the first row: one star only
    RunSeconds(1);
    // The choice reaches the manager as 1 although the row's object is named 0, because rows are
    // counted from 0 and levels from 1.
    EXPECT_EQ(home.m_pubMaxRefreshLevel, 1);
    EXPECT_EQ(Pub()->m_lab_MaxRefreshLevel->GetText(), texts.Get("QRV_HOME_RADIO_TIP07", 1));
    game.AnswerPopups();

    // Cancelling a stop changes nothing.
    StartWithOnePieceOff();
    UiInput::Tap("First/BtnStopTask");
    RunSeconds(1);
    UiInput::Tap("Btn_Cancel");
    RunSeconds(1);
    EXPECT_TRUE(home.m_pubReward[0]->mInProgress);
}

// The chooser keeps a small pool of cards and moves them along a longer row. The panel is opened
// directly with chosen lists, so the counts do not depend on a task.
TEST_F(SharkPub, TheChooserRecyclesTenCardsBehindTwoBookmarks) {
    OpenTheSetUp();
    const Handle<QRV::QRVMI_SP_SharkEquip> chooser = Pub()->m_SP_SharkEquip;
    const std::vector<std::string> pets = {"Baby Reef",   "Baby Hammer", "Baby Mako",  "Baby Seal",
                                           "Baby Parrot", "Baby Guard",  "Squad Reef", "Squad Tiger"};
    const std::vector<std::string> equipment = {"Straw Hat", "Propeller Cap", "Chef Hat", "Pirate Hat"};
    chooser->OpenEquipPanel(SharkType::reef, pets, equipment);
    RunFrames(2);
    // Eight pets and four pieces make twelve items, but only ten cards are built for them.
    EXPECT_EQ(chooser->m_poolItemView.size(), 10u);
    EXPECT_EQ(chooser->m_allItems.size(), 12u);
    chooser->OnButton_NextCategory();
    RunSeconds(2);
    chooser->OnButton_NextCategory();  // no category after the last: to the end of the row
    RunSeconds(2);
    // Collects the item index that each card now carries. At the end of the row the cards must
    // have been handed on to the last two items, 10 and 11.
    std::vector<int> shown;
    for (const auto& card : chooser->m_poolItemView) shown.push_back(card->m_shopItemIndex);
    EXPECT_NE(std::ranges::find(shown, 10), shown.end());
    EXPECT_NE(std::ranges::find(shown, 11), shown.end());
    game.Screenshot("pub-chooser-end");

    chooser->OpenEquipPanel(SharkType::reef, {"Baby Reef", "Baby Hammer", "Baby Seal"}, {"Straw Hat", "Sunglasses"});
    RunFrames(2);
    // Opening the same panel with five items leaves five cards, so the pool follows the row when
    // it is shorter than ten.
    EXPECT_EQ(chooser->m_poolItemView.size(), 5u);
    const float cell = chooser->m_itemViewWidth;
    const float bookmark = chooser->m_bookmarkWidth;
    // The row is laid out as the first bookmark, its three pets and then the second bookmark,
    // which places the latter at one bookmark's width plus three cells.
    EXPECT_FLOAT_EQ(chooser->m_bookmarks[1]->LocalPosition().x, bookmark + 3 * cell);

    // A single empty id means that no pets are asked for. The chooser then starts at the
    // equipment, with no pets bookmark and no arrow back to it.
    chooser->OpenEquipPanel(SharkType::reef, {""}, {"Straw Hat", "Sunglasses"});
    RunFrames(2);
    EXPECT_FALSE(chooser->m_bookmarks[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(chooser->m_currentCategory, QRV::QRVMI_SP_SharkEquip::PubCategory::Equipment);
    EXPECT_FALSE(chooser->m_arrowLeft->ActiveSelf());
}

// Uses two games in turn. The first writes a running task and saves it, and the second must load
// the same record before the clock passes its end.
TEST(SharkPubRestart, ATaskThatRanOutWhileTheGameWasClosedPaysItsMultipliedReward) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        game.WaitUntil("the shark home", [] { return PubManager().Enabled(); });
        const Ref<SharkPubTaskReward> task = PubManager().m_pubReward.at(0);
        // The record is filled in by hand and needs no visit to the pub. mComplete is not set, so
        // the second game has to find out by itself that the time is over.
        task->mName = kCoinsTask;
        task->mSelfLevel = kCoinsTaskTier;
        task->mUseSeconds = kCoinsTaskSeconds;
        task->mUseShark = "reef";
        task->mInProgress = true;
        task->mMulNum = 2;
        task->mStartTime = QRV::ServerTimeManager::Now();
        Rozu::SaveGame();
        RunFrames(2);
    });
    Game game;
    game.GoToMainMenu();
    game.WaitUntil("the shark home", [] { return PubManager().Enabled(); });
    const Ref<SharkPubTaskReward> task = PubManager().m_pubReward.at(0);
    // Confirms that the saved record came back before the clock moves, so a failure in loading is
    // not mistaken for one in paying.
    ASSERT_TRUE(task->mInProgress);
    EXPECT_EQ(task->mMulNum, 2);
    EXPECT_EQ(task->mName, kCoinsTask);
    // The jump comes before the pub page is opened, which means that the task is already finished
    // when the page first shows it.
    Clock::Advance(kCoinsTaskSeconds + 5);
    SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
    hammerhead.buyLocked = hammerhead.playLocked = false;
    RunSeconds(1);
    UiInput::Tap("BtnSharkHome");
    game.WaitUntil("the shark home",
                   [] { return PubHomeScreen() && PubHomeScreen()->GetGameObject()->ActiveInHierarchy(); });
    UiInput::Tap("TabPub");
    game.WaitUntil("the pub", [] { return Pub()->GetGameObject()->ActiveInHierarchy(); });
    RunSeconds(1);
    EXPECT_TRUE(task->mComplete);
    EXPECT_TRUE(PubHomeScreen()->m_hintSharkPub->ActiveSelf());
    const SharkStats& balances = *SharkStats::OfRoot();
    const int coins = balances.Currency;
    UiInput::Tap("First/BtnGetReward");
    RunSeconds(2);
    // The multiplier of 2 was saved with the task, so 2 times 1000 coins are due.
    EXPECT_EQ(balances.Currency, coins + 2 * kCoinsTaskCoins);
    EXPECT_EQ(PubManager().m_currentPubCompleteNum, 1);
}

// The same call is made twice, before and after the manager is enabled, and only the second may
// open the pub. The first session unlocks the hammerhead and saves, since the second start has to
// be tested in its first moments.
TEST(SharkPubEnterEarly, TheEntryOpensThePubOnlyOnceTheHomeIsRead) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
        hammerhead.buyLocked = hammerhead.playLocked = false;
        Rozu::SaveGame();
        RunFrames(2);
    });
    Game game;
    // The main menu's first frames at the next start, before the live events, which bring the home's configuration,
    // are read: the pub's entry and stop buttons open the pub this way.
    const auto menu = [] { return MenuManager::Instance() ? MenuManager::Instance()->CurrentMenuType : EMenuType{}; };
    // The lambda gives a default value while there is no menu manager yet, so this can be polled
    // from the first frame. Either menu may come first, and FirstRun needs a tap to move on.
    game.WaitUntil("the first menu", [&] { return menu() == EMenuType::FirstRun || menu() == EMenuType::Main; });
    if (menu() == EMenuType::FirstRun) UiInput::Tap("BtnPlay");
    game.WaitUntil("the main menu", [&] { return menu() == EMenuType::Main; });
    // A fatal check, because the call below proves nothing if the home has already been read by
    // now.
    ASSERT_FALSE(PubManager().Enabled());
    QRV::SharkPubEnter::OpenPubOrTellWhy();
    RunSeconds(1);
    EXPECT_FALSE(PubHomeScreen());

    game.WaitUntil("the shark home", [] { return PubManager().Enabled(); });
    QRV::SharkPubEnter::OpenPubOrTellWhy();
    game.WaitUntil("the pub", [] { return PubHomeScreen() && Pub()->GetGameObject()->ActiveInHierarchy(); });
}

// The main menu's counterpart of the late confirmation in the pub. Besides keeping the reward, the
// answer has to bring the player to the page where it can be collected.
TEST_F(SharkPub, AStopConfirmedAfterTheTaskEndedLeadsToThePubAndKeepsTheReward) {
    StartWithOnePieceOff();
    const Ref<SharkPubTaskReward> task = PubManager().m_pubReward[0];
    UiInput::Tap("BtnClose");
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()) && !PubHomeScreen(); });
    const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::reef);
    game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
    RunSeconds(1);
    const Handle<QRV::SharkPubStop> stop = FindComponent<QRV::SharkPubStop>();
    // Makes sure that the button still offers to stop. If it already offered to collect, the tap
    // would ask no question and the case would not be tested.
    ASSERT_EQ(stop->m_labStop->GetText(), Localization::instance()->Get("QRV_HOME_BAR_BTN02"));
    UiInput::Tap(stop->GetGameObject()->GetTransform()->GetChild(0)->GetGameObject());
    RunSeconds(1);
    Clock::Advance(task->mUseSeconds + 5);  // while the player reads the question
    UiInput::Tap("Btn_Ok");
    game.WaitUntil("the pub", [] { return PubHomeScreen() && Pub()->GetGameObject()->ActiveInHierarchy(); });
    RunSeconds(1);
    EXPECT_TRUE(task->mInProgress && task->mComplete) << "finished, not stopped";
    EXPECT_TRUE(Pub()->m_pubViews[0]->m_obj_BtnGetReward->ActiveSelf());
}

// The task is changed to ask for one pet that the fixture did not give the player, so its card has
// a buy button.
TEST_F(SharkPub, APetBoughtInTheSetUpViewIsWornAndCounts) {
    const Ref<SharkPubTaskReward> task = PubManager().m_pubReward.at(0);
    task->mPets = "Baby Parrot";
    Pub()->Init();
    SharkStats& balances = *SharkStats::OfRoot();
    balances.SetCurrency(5000, ECurrencyType::Coins);
    OpenTheSetUp();
    const Handle<QRV::QRVMI_SP_SharkEquip> chooser = Pub()->m_SP_SharkEquip;
    // Looks the card up by its item, as cards are reused and their place in the pool says little.
    // The iterator is used until the end of the test, so the chooser must not be opened again in
    // between.
    const auto card = std::ranges::find_if(chooser->m_poolItemView,
                                           [](const auto& cell) { return cell->m_shopItem->id == "Baby Parrot"; });
    ASSERT_NE(card, chooser->m_poolItemView.end());
    UiInput::Tap((*card)->GetTransform()->Find("Card/BtnBuy")->GetGameObject());
    RunSeconds(1);
    game.Screenshot("pub-buy");
    UiInput::Tap("BtnBuyItem");
    RunSeconds(2);
    // The pet costs 3000 of the 5000 coins. Buying it also puts it on, which is why the count of
    // worn pets is 1 without another tap.
    EXPECT_EQ(balances.Currency, 2000);
    EXPECT_TRUE(Rozu::_Instance->_InventoryManager->HasBoughtItem("Baby Parrot"));
    EXPECT_EQ(Pub()->m_usePetNum, 1);
    // Its card offers to take it off the task's shark, and then to put it on again.
    const auto offersToTakeOff = [&card] {
        const Handle<Transform> toggle = (*card)->GetTransform()->Find("Card/BtnToggle");
        if (toggle->GetGameObject()->ActiveSelf())
            return toggle->Find("Body/Face/Text")->GetComponent<Label>()->GetText() ==
                   Localization::instance()->Get("FE_STORE_UNEQUIP");
        return (*card)->GetTransform()->Find("Card/BtnTakeOff")->GetGameObject()->ActiveSelf();
    };
    EXPECT_TRUE(offersToTakeOff());
    (*card)->OnButton_Equip();
    // The pet was on, so the equip handler took it off, and the count drops from 1 to 0 after
    // these frames.
    RunFrames(2);
    EXPECT_EQ(Pub()->m_usePetNum, 0);
    EXPECT_FALSE(offersToTakeOff());
}

// Exploring uses the same stop button as the pub, so it is tested here with a mission made from a
// small configuration and marked as running.
TEST(SharkPubStopExploring, ConfirmingCallsTheExplorerBackOnlyWhileTheClockIsKnown) {
    Game game;
    game.GoToMainMenu();
    game.AnswerPopups();
    QRV::ZQEMissionDiscovery& discovery = *QRV::QRVManager::Instance()->missionDiscovery;
    discovery.data = QRV::ZQEMissionDiscovery::Parse(Json::Parse(R"({"enable": true, "discoveryMissons": {
      "refreshTime": 5, "maxDiscovery": 1, "maxAdsDiscovery": 1, "missionList": [
      {"id": 1, "dailyMax": 2, "unlockConditions": "reef", "title": "T1", "time": 600, "baseRewardConditions": "reef",
       "baseReward": [{"type": "Coins", "amount": 100, "rate": 1}]}]}})"));
    // A reference into the discovery's own mission list, so that the state written here is what
    // the stop button acts on. The reef shark is set as the explorer, with the start at the
    // present moment.
    QRV::MissionData& mission = *discovery.missions().at(0);
    mission.state.explorer = "reef";
    mission.state.startDate = QRV::ServerTimeManager::Now();
    mission.state.discoveredCount = 1;
    // Its button shows only once the main menu's exploring tip is built; the button itself is worked here.
    const Handle<QRV::SharkPubStop> stop = FindComponents<QRV::SharkPubStop>(Inactive::Include).at(0);
    // False selects the exploring form of the button, which the label's own text confirms.
    stop->InitStopType(false);
    EXPECT_EQ(stop->m_labStop->GetText(), Localization::instance()->Get("QRV_HOME_BAR_BTN13"));

    QRV::ServerTimeManager& clock = *QRV::ServerTimeManager::Instance();
    // The clock's manager is shared, so its flag is remembered here and put back at the end.
    const bool ready = clock.isReady;
    clock.isReady = false;
    // Without a known time the stop is refused: the explorer stays on the mission and a message
    // appears.
    stop->ConfirmStopDiscovery();
    RunSeconds(1);
    EXPECT_EQ(mission.explorer(), "reef") << "the mission keeps running";
    EXPECT_TRUE(PopupManager::Instance()->IsPopupShowing()) << "the no-network message";
    game.AnswerPopups();

    clock.isReady = true;
    stop->ConfirmStopDiscovery();
    game.WaitUntil("the main menu anew", [] { return static_cast<bool>(UIMenu_Main::Current()); });
    // An empty explorer means that the shark has been called back.
    EXPECT_TRUE(mission.explorer().empty());
    clock.isReady = ready;
}

// The slot's start button leads to a notice instead of the set-up view when the task's shark is
// not owned.
TEST_F(SharkPub, ATaskForASharkNotOwnedSaysSoUnderAPlainNoticeAndStartsNothing) {
    const Ref<SharkPubTaskReward> task = PubManager().m_pubReward.at(0);
    task->mUseShark = "mako";
    Pub()->Init();
    RunFrames(2);
    UiInput::Tap("First/BtnStartTask");
    game.WaitUntil("the notice", [] { return static_cast<bool>(FindComponent<QRV::Popup_Additive_SharkPubWnds>()); });
    RunSeconds(1);
    game.Screenshot("pub-not-owned");
    // Goes through the labels on screen, since the notice's text may sit in any of them. One must
    // hold the expected sentence, and none may mention the account.
    bool told = false;
    for (const Handle<Label>& label : FindComponents<Label>()) {
        EXPECT_EQ(label->GetText().find("账号"), std::string::npos)
            << label->GetText() << ": the account has no part in it";
        told |= label->GetText() == Localization::instance()->Get("QRV_HOME_BAR_TASK_TIP34");
    }
    EXPECT_TRUE(told);
    game.AnswerPopups();
    EXPECT_FALSE(task->mInProgress);
}
