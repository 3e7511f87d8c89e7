/*
 * Plays the celebration popups through the real menus: progress reported in one session is
 * uploaded, then read back from the widgets in a later one. The summer tests need the switches
 * overridden before the first session starts, and wait past the upload interval before a session
 * ends, or the next one would show no progress. The national day test skips the server and puts
 * its own task records into the manager before opening the popup. Payments are scripted before the
 * buy button is pressed.
 */
#include <gtest/gtest.h>

#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/platform/Setting.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "regional/shell/celebrations/CelebrationUIView.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/celebrations/ZhongqiuCelebrationUIManager.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/StelwinIAPManager.h"
#include "regional/store/tables/ActivityBase.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

/// The main menu, which opens the summer popup on its own once the player's progress has come, and the popup again
/// through the summer button.
Handle<SummerCelebrationUIView> OpenTheSummer(Game& game) {
    game.GoToTitle();
    // If the title leads straight to the main menu, the popup is still on its way. Waiting for it
    // here keeps it from appearing after the check below that none is open.
    if (MenuManager::Instance()->CurrentMenuType == EMenuType::Main) {
        game.WaitUntil("the summer popup", [] { return bool(FindComponent<SummerCelebrationUIView>()); });
    }
    game.GoToMainMenu();
    EXPECT_FALSE(FindComponent<SummerCelebrationUIView>());
    game.TapOffer("BtnSummerFestival");
    game.WaitUntil("the summer popup", [] { return bool(FindComponent<SummerCelebrationUIView>()); });
    RunSeconds(0.5);
    return FindComponent<SummerCelebrationUIView>();
}

int Coins() { return SharkStats::OfRoot()->Currency; }
bool Shown(const Handle<Image>& image) { return image->GetGameObject()->ActiveInHierarchy(); }

}  // namespace

constexpr const char* kSummerOn = "generativepersonswitch hyppocampusswitch summercelebrationandroid";

// Runs three sessions in a row: the first spends, the second claims, the third sees that the claim
// has lasted. State has to survive through the save and the server, as each session builds a new
// Game.
TEST(CelebrationPopup, SpentCoinsReachTheWeekBarAndAReachedStagePaysOnce) {
    Setting::Override("servers.switches", kSummerOn);
    Game::Session([] {
        Game game;
        const auto popup = OpenTheSummer(game);
        game.Screenshot("summer");
        EXPECT_EQ(popup->holder->tclab1_lab->GetText(), "活动说明");
        EXPECT_EQ(popup->holder->fishlabb_lab->GetText(), "0");
        popup->holder->back_btn->onClick();
        RunFrames(2);
        EXPECT_FALSE(popup);
        // Spending is reported as a negative amount, and the bar counts it as positive: -600 here
        // becomes "600" in the next session.
        CelebrationDataReportManager::Instance()->reportedData(ReportedSummerCelebrationType::ExpendGold, -600);
        // Uploads are ten seconds apart, so eleven seconds are enough for the pending 600 to leave
        // before the session ends.
        RunSeconds(11);  // the next upload
    });
    Game::Session([] {
        Game game;
        const auto popup = OpenTheSummer(game);
        const SummerCelebration& widgets = *popup->holder;
        EXPECT_EQ(widgets.fishlabb_lab->GetText(), "600");
        // With 600 spent the first stage shows its reached picture and the second its unreached
        // one: the two images of a node swap, and exactly one of them is visible.
        EXPECT_TRUE(Shown(widgets.nodeb11_img) && !Shown(widgets.nodeb12_img));
        EXPECT_TRUE(!Shown(widgets.nodeb21_img) && Shown(widgets.nodeb22_img));

        const int coins = Coins();
        // The second click on the same stage must pay nothing, and neither must the stage not yet
        // reached. Three clicks therefore add 1,500 coins once.
        widgets.awardiconbbtn1_btn->onClick();
        widgets.awardiconbbtn1_btn->onClick();
        widgets.awardiconbbtn2_btn->onClick();  // 2,000 are not spent yet
        RunFrames(2);
        EXPECT_EQ(Coins(), coins + 1500);
        EXPECT_TRUE(Shown(widgets.awardb11_img));
        EXPECT_FALSE(Shown(widgets.awardb21_img));
        game.Screenshot("summer-claimed");
    });
    // A fresh game reads the claim back, both from the picture and from the manager, so it does
    // not live just in the popup that paid it.
    Game game;
    const auto popup = OpenTheSummer(game);
    EXPECT_TRUE(Shown(popup->holder->awardb11_img));
    EXPECT_TRUE(SummerCelebrationUIManager::Instance()->rewardsIsGet(SummerCelebrationTaskType::Week,
                                                                     SummerCelebrationStageReward::First));
}

// Reaches the popup from the target shark's own button on the carousel, buys the shark there, and
// checks in a new game that the month bar has moved and the buy button is gone.
TEST(CelebrationPopup, TheTargetSharksButtonSellsItOnTheSheetAndTheMonthBarCountsIt) {
    Setting::Override("servers.switches", kSummerOn);
    Game::Session([] {
        Game game;
        UiInput::Tap(OpenTheSummer(game)->holder->back_btn->GetGameObject());
        // The scroll task is kept in a variable because the wait below polls it. Tapping before it
        // ends could miss the shark's button.
        const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::pyro);
        game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
        RunSeconds(0.5);
        game.Tap("BtnGetSharkViaRecharge");
        game.WaitUntil("the summer popup", [] { return bool(FindComponent<SummerCelebrationUIView>()); });
        const auto popup = FindComponent<SummerCelebrationUIView>();
        ASSERT_TRUE(popup->holder->tcbuy_btn->GetGameObject()->ActiveSelf());

        standins::Payments::Next(standins::Payment::Approve);
        // Both lines belong to a successful purchase: the first reports success, the second notes
        // that this product has no analytics event.
        ExpectError("SummerCelebrationUIManager 购买成功");
        ExpectError("Unknown ILocalStoreProduct purchased, not reporting analytics events: com.tarvo.Gulpy.expand21");
        popup->holder->tcbuy_btn->onClick();
        // The purchase is complete when the shark's progress is no longer play-locked, so the wait
        // watches the save rather than the popup.
        game.WaitUntil("the flame shark",
                       [] { return !SharkStats::OfRoot()->GetStats(SharkType::pyro)->m_progress.playLocked; });
        game.AnswerPopups();
        RunSeconds(11);  // the next upload
    });
    Game game;
    const auto popup = OpenTheSummer(game);
    // One purchase moves the month bar by two, since buying the shark and having it are separate
    // reports that both count towards the task.
    EXPECT_EQ(popup->holder->fishlaba_lab->GetText(), "2");  // bought, and owned
    EXPECT_FALSE(popup->holder->tcbuy_btn->GetGameObject()->ActiveSelf());
}

namespace {

// Builds a task record by hand with the few fields this test fills in. Class 11 with target "pyro"
// gives the id "nationalDay11" and stage goals of 1, 2 and 3.
Ref<ClientExcelData::ActivityBase> NationalDayTask(int activityClass, std::string target) {
    const auto record = New<ClientExcelData::ActivityBase>();
    record->id = Concat("nationalDay", activityClass);
    record->activityClass = activityClass;
    record->finishTarget = std::move(target);
    record->finishNum = {1, 2, 3};
    return record;
}

Handle<ZhongqiuCelebrationUIView> OpenTheNationalDay(Game& game) {
    PopupManager::Instance()->StelwinOpenPopup(EPopupType::NationalDayCelebration);
    game.WaitUntil("the national day popup", [] { return bool(FindComponent<ZhongqiuCelebrationUIView>()); });
    return FindComponent<ZhongqiuCelebrationUIView>();
}

}  // namespace

// The summer's buy button shows the fixed price picture; the national day's shows only its target pack's price.
TEST(CelebrationPopup, TheNationalDaysPricePictureIsItsTargetPacksOrTheTemplates) {
    Game game;
    game.GoToMainMenu();
    ZhongqiuCelebrationUIManager& nationalDay = *ZhongqiuCelebrationUIManager::Instance();
    // The week task names a pack that exists and the month task one that does not. The picture
    // staying empty shows that the price follows the month record.
    nationalDay.nowWeekData = NationalDayTask(11, "pyro");
    nationalDay.nowMonthData = NationalDayTask(12, "nothingForSale");
    ExpectError("key nothingForSale 在IAP表中未找到!");
    Handle<ZhongqiuCelebrationUIView> popup = OpenTheNationalDay(game);
    EXPECT_FALSE(popup->holder->tcbuyjg_raw->GetTexture()) << "the template's, which has none";
    // The popup is closed and given two frames to go before the record changes, so the next
    // opening starts from the new target.
    popup->holder->back_btn->onClick();
    RunFrames(2);

    nationalDay.nowMonthData = NationalDayTask(12, "pyro");
    popup = OpenTheNationalDay(game);
    const auto pack = StelwinIAPManager::Instance()->getIAPData("pyro").As<QRV::PackLocalStoreProduct>();
    ASSERT_TRUE(pack);
    const Ref<Texture> price = popup->holder->tcbuyjg_raw->GetTexture();
    ASSERT_TRUE(price);
    // The picture's file name is the pack's estimated price, so a pack whose price has no picture
    // of that name would show none.
    EXPECT_EQ(price, Resources::Load<Texture>("StelwinFile/Texture/" + std::to_string(pack->UsdPriceEstimation())));
    popup->holder->back_btn->onClick();
    RunFrames(2);
    // The records were set on a singleton, so they are taken out again once the popup that reads
    // them has closed.
    nationalDay.nowWeekData = nationalDay.nowMonthData = nullptr;
}
