/*
 * Walks a player through the summer celebration in two runs of the game. The first run opens the
 * popup from the main menu, tries it in six window shapes, then buys the month's shark on the
 * payment sheet and waits for its play lock to lift. The second run starts a new Game, reads on
 * the popup what the purchase left behind, and claims the stage's gems. The second run depends on
 * the first one's purchase, so their order matters.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "regional/shell/celebrations/CelebrationUIView.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/ScreenFit.h"
#include "support/StoreCards.h"
#include "support/Testing.h"
#include "support/UiInput.h"

// The summer celebration as a new player meets it: its button among the main menu's offers, its popup, the month's
// target shark bought on the payment sheet, and the stage that this pays.

namespace {

// Null while the popup is not there, which is what the wait in the next function polls for.
Handle<SummerCelebrationUIView> Celebration() { return FindComponent<SummerCelebrationUIView>(); }

Handle<SummerCelebrationUIView> OpenTheCelebrationFromTheMenu(Game& game) {
    game.GoToMainMenu();
    game.TapOffer("BtnSummerFestival");
    game.WaitUntil("the celebration", [] { return bool(Celebration()); });
    RunSeconds(0.5);
    return Celebration();
}

int GemsOfThePlayer() { return SharkStats::OfRoot()->PremiumCurrency; }

}  // namespace

TEST(CelebrationReached, ItsPopupFitsEveryWindowAndTheTargetSharkPaidOnTheSheetPaysTheMonthsFirstStage) {
    // This session's game ends with the block, so the Game below has to learn of the purchase from
    // what was kept, not from memory.
    Game::Session([] {
        Game game;
        const Hands hands(Hands::Device::Mouse);
        const Handle<SummerCelebrationUIView> popup = OpenTheCelebrationFromTheMenu(game);
        for (const auto [width, height] :
             {std::pair{1280, 720}, {2560, 1080}, {3840, 1080}, {900, 700}, {640, 480}, {500, 700}}) {
            Screen::Resize(width, height);
            RunSeconds(0.4);
            for (const std::string& fault : ScreenFit::Faults()) {
                // The sweep looks at whatever is on screen, so only faults that name the
                // celebration or its close button count here. ADD_FAILURE does not stop the test,
                // and each shape gets its report and screenshot.
                if (fault.find("Celebration") != std::string::npos || fault.find("CloseButton") != std::string::npos)
                    ADD_FAILURE() << width << " x " << height << ": " << fault;
            }
            game.Screenshot(fmt::format("celebration-{}x{}", width, height));
        }
        // The loop leaves a window of 500 x 700, so the size is put back before the purchase.
        Screen::Resize(1280, 720);
        RunSeconds(0.4);
        game.Screenshot("celebration");

        // The kind of payment and the expected errors are set before the tap, because the purchase
        // that uses them begins with it.
        standins::Payments::Next(standins::Payment::Sheet);
        ExpectError("SummerCelebrationUIManager 购买成功");
        ExpectError("Unknown ILocalStoreProduct purchased, not reporting analytics events: com.tarvo.Gulpy.expand21");
        UiInput::Tap(popup->holder->tcbuy_btn->GetGameObject());
        game.WaitUntil("the sheet", [] { return standins::PaymentSheet::IsOpen(); });
        StoreCards::AnswerTheSheet(hands, standins::Payment::Approve);
        game.WaitUntil("the flame shark",
                       [] { return !SharkStats::OfRoot()->GetStats(SharkType::pyro)->m_progress.playLocked; });
        game.AnswerPopups();
        RunSeconds(11);  // the next upload of the celebration's counts
    });
    Game game;
    const Handle<SummerCelebrationUIView> popup = OpenTheCelebrationFromTheMenu(game);
    const SummerCelebration& widgets = *popup->holder;
    EXPECT_EQ(widgets.fishlaba_lab->GetText(), "2");  // bought, and owned
    EXPECT_FALSE(widgets.tcbuy_btn->GetGameObject()->ActiveSelf());
    const int gems = GemsOfThePlayer();
    UiInput::Tap(widgets.awardiconabtn1_btn->GetGameObject());
    game.WaitUntil("the reward tip", [] { return bool(FindComponent<QRV::QRVTipReward>()); });
    RunSeconds(1);
    Hands(Hands::Device::Mouse).Confirm();
    game.WaitUntil("the tip to close", [] { return !FindComponent<QRV::QRVTipReward>(); });
    EXPECT_GT(GemsOfThePlayer(), gems);
    EXPECT_TRUE(widgets.awarda11_img->GetGameObject()->ActiveInHierarchy());
    // Read after the first claim, so that the second tap is measured against a balance that
    // already holds the reward.
    const int paid = GemsOfThePlayer();
    UiInput::Tap(widgets.awardiconabtn1_btn->GetGameObject());
    RunSeconds(1);
    EXPECT_EQ(GemsOfThePlayer(), paid) << "a stage pays once";
}
