#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/sharkhome/QRVMI_SH_SharkPub.h"
#include "regional/sharkhome/QRVMI_SH_SharkPubView.h"
#include "regional/sharkhome/QRVMI_SP_SharkEquip.h"
#include "regional/sharkhome/QRVMenu_SharkHome.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/sharkhome/SharkPubStop.h"
#include "regional/shell/ServerTimeManager.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "support/UiInput.h"

namespace {

Handle<QRV::QRVMenu_SharkHome> PubHomeScreen() { return FindComponent<QRV::QRVMenu_SharkHome>(); }
Handle<QRV::QRVMI_SH_SharkPub> Pub() { return PubHomeScreen()->m_SH_SharkPub; }
QRVSharkHomeManager& PubManager() { return *QRVSharkHomeManager::Instance(); }

/// A player who owns the hammerhead, on the pub's page, with the first slot's task made one for the reef shark that
/// asks for a pet and two pieces of equipment, which the player owns.
class SharkPub : public testing::Test {
protected:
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

    void MakeReefTask() {
        const Ref<SharkPubTaskReward> task = PubManager().m_pubReward.at(0);
        const Ref<SharkPubTaskConf> config = FirstTaskPaying("Coins");
        ASSERT_TRUE(config);
        task->mName = config->mName;
        task->mSelfLevel = config->mSelfLevel;
        task->mUseShark = "reef";
        task->mPets = Text::Join(",", kPets);
        task->mEquipments = Text::Join(",", kEquipment);
        task->mUseSeconds = PubManager().m_pubTaskTime.at(config->mSelfLevel);
        InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
        for (const auto* list : {&kPets, &kEquipment})
            for (const std::string& id : *list) inventory.AddItemToInventory(id, 1, false, SharkType::reef);
        Pub()->Init();
        RunFrames(2);
    }

    static Ref<SharkPubTaskConf> FirstTaskPaying(const std::string& sku) {
        for (const auto& tier : PubManager().m_pubTaskRewardConfig)
            for (const auto& [name, task] : tier)
                if (task->mSku == sku && task->maxMul >= 2) return task;
        return nullptr;
    }

    void OpenTheSetUp() {
        UiInput::Tap("First/BtnStartTask");
        game.WaitUntil("the set-up view", [] { return PubHomeScreen()->m_sharkPubTask->ActiveInHierarchy(); });
        RunSeconds(1);
    }

    /// Everything on but one piece of equipment, so that the task runs.
    void StartWithOnePieceOff() {
        OpenTheSetUp();
        UiInput::Tap("BtnEquipAll");
        RunFrames(2);
        Rozu::_Instance->_InventoryManager->SetEquipped(SharkType::reef, kEquipment[0], false);
        RunFrames(2);
        UiInput::Tap("BtnStart");
        RunSeconds(1);
    }

    inline static const std::vector<std::string> kPets = {"Baby Reef"};
    inline static const std::vector<std::string> kEquipment = {"Straw Hat", "Sunglasses"};
    Game game;
};

}  // namespace

TEST_F(SharkPub, ATaskStartsWithThePetsAndEquipmentWornAndTheOtherSlotsThenAskForAVideo) {
    const Handle<QRV::QRVMI_SH_SharkPub> pub = Pub();
    EXPECT_TRUE(pub->m_pubViews[0]->m_obj_BtnStartTask->ActiveSelf());
    game.Screenshot("pub-page");
    OpenTheSetUp();
    EXPECT_FALSE(PubHomeScreen()->m_content_Top->ActiveSelf());
    EXPECT_EQ(pub->m_lab_EqPets->GetText(), Format(Localization::instance()->Get("QRV_HOME_BAR_TASK_TIP26"), 0, 1));
    EXPECT_TRUE(pub->m_SP_SharkEquip->m_equipPanel->ActiveSelf());
    EXPECT_EQ(pub->m_SP_SharkEquip->m_allItems.size(), 3u);

    UiInput::Tap("BtnEquipAll");
    RunSeconds(1);
    game.Screenshot("pub-set-up");
    EXPECT_EQ(pub->m_usePetNum, 1);
    EXPECT_EQ(pub->m_useEquipmentNum, 2);
    EXPECT_EQ(pub->m_lab_EqEquipments->GetText(),
              Format(Localization::instance()->Get("QRV_HOME_BAR_TASK_TIP48"), 2, 2, 100));

    // One piece off: the task then runs for half its time.
    Rozu::_Instance->_InventoryManager->SetEquipped(SharkType::reef, kEquipment[1], false);
    RunFrames(2);
    UiInput::Tap("BtnStart");
    RunSeconds(1);
    const SharkPubTaskReward& task = *PubManager().m_pubReward[0];
    EXPECT_TRUE(task.mInProgress);
    EXPECT_FALSE(task.mComplete);
    EXPECT_EQ(task.mMulNum, 2);
    EXPECT_EQ(task.mUseSeconds, PubManager().m_pubTaskTime.at(task.mSelfLevel) / 2);
    EXPECT_FALSE(PubHomeScreen()->m_sharkPubTask->ActiveInHierarchy());
    EXPECT_TRUE(pub->m_pubViews[0]->m_obj_BtnStopTask->ActiveSelf());
    EXPECT_TRUE(pub->m_pubViews[1]->m_obj_BtnAD->ActiveSelf());
    EXPECT_FALSE(pub->m_pubViews[1]->m_obj_BtnStartTask->ActiveSelf());
    game.Screenshot("pub-running");

    // Its time passes: Collect pays the reward twice over, once.
    const Ref<SharkPubTaskConf> config = PubManager().GetPubRedwardConfig(task.mName);
    Clock::Advance(task.mUseSeconds + 1);
    RunFrames(3);
    EXPECT_TRUE(task.mComplete);
    EXPECT_TRUE(pub->m_pubViews[0]->m_obj_BtnGetReward->ActiveSelf());
    const int coins = SharkStats::OfRoot()->Currency;
    UiInput::Tap("First/BtnGetReward");
    RunSeconds(2);
    EXPECT_EQ(SharkStats::OfRoot()->Currency, coins + config->mAmount * 2);
    EXPECT_EQ(PubManager().m_currentPubCompleteNum, 1);
    EXPECT_FALSE(PubManager().m_pubReward[0]->mInProgress) << "a new task";
}

TEST_F(SharkPub, ASetUpViewOpenAtFiveClosesStartingNothing) {
    OpenTheSetUp();
    const DateTime now = QRV::ServerTimeManager::Now();
    const DateTime beforeFive = now.Date().AddDays(now.Hour() >= 5 ? 1 : 0).AddHours(5).AddSeconds(-2);
    Clock::Advance((beforeFive - now).TotalSeconds());
    RunSeconds(4);
    EXPECT_FALSE(PubHomeScreen()->m_sharkPubTask->ActiveInHierarchy());
    EXPECT_FALSE(Pub()->m_openEquipPanel);
    Pub()->OnButton_StartTask();  // its button went with the view
    RunSeconds(1);
    for (const auto& task : PubManager().m_pubReward) EXPECT_FALSE(task->mInProgress) << task->mName;
    EXPECT_EQ(PubManager().m_pubInPorgressTaskNum, 0);
}

TEST_F(SharkPub, AStoppedTaskGoesBackToItsBaseDuration) {
    StartWithOnePieceOff();
    const SharkPubTaskReward& task = *PubManager().m_pubReward[0];
    ASSERT_TRUE(task.mInProgress);
    UiInput::Tap("First/BtnStopTask");
    RunSeconds(1);
    UiInput::Tap("Btn_Ok");
    RunSeconds(1);
    EXPECT_FALSE(task.mInProgress);
    EXPECT_EQ(task.mUseSeconds, PubManager().m_pubTaskTime.at(task.mSelfLevel));
    EXPECT_EQ(PubManager().m_pubInPorgressTaskNum, 0);
    EXPECT_TRUE(Pub()->m_pubViews[0]->m_obj_BtnStartTask->ActiveSelf());
}

TEST_F(SharkPub, ATaskThatEndedAwayIsCollectedFromTheMainMenuNeverStopped) {
    StartWithOnePieceOff();
    const Ref<SharkPubTaskReward> task = PubManager().m_pubReward[0];
    UiInput::Tap("BtnClose");
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()) && !PubHomeScreen(); });
    Clock::Advance(task->mUseSeconds + 5);
    const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::reef);
    game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
    RunSeconds(1);
    const Handle<QRV::SharkPubStop> stop = FindComponent<QRV::SharkPubStop>();
    ASSERT_TRUE(stop && stop->GetGameObject()->ActiveInHierarchy());
    game.Screenshot("pub-stop-collect");
    EXPECT_EQ(stop->m_labStop->GetText(), Localization::instance()->Get("QRV_HOME_RADIO_BTN02"));
    EXPECT_TRUE(task->mComplete);
    UiInput::Tap(stop->GetGameObject()->GetTransform()->GetChild(0)->GetGameObject());
    game.WaitUntil("the pub", [] { return PubHomeScreen() && Pub()->GetGameObject()->ActiveInHierarchy(); });
    EXPECT_TRUE(task->mInProgress && task->mComplete) << "the reward waits";
}
