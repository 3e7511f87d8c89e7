/*
 * Explores the title and the main menu on both device kinds, then explores again with each of two
 * sharks brought up in the carousel, and after each pass checks that one telling button was really
 * pressed.
 */
#include "frontend/mainmenu/UIMenu_Main.h"
#include "support/Explorer.h"
#include "support/Game.h"

namespace {

constexpr double kSettleSeconds = 0.7;

class EveryButton : public testing::TestWithParam<standins::DeviceKind> {
protected:
    Game game{{.device = GetParam()}};
    Explorer explorer;
};

INSTANTIATE_TEST_SUITE_P(Scenario, EveryButton, testing::Values(standins::DeviceKind::Pc, standins::DeviceKind::Phone));

TEST_P(EveryButton, OfTheTitleWorksWithoutAnError) {
    game.GoToTitle();
    game.AnswerPopups();
    explorer.Explore();
    EXPECT_TRUE(explorer.HasPressed("TabCredits"));
}

TEST_P(EveryButton, OfTheMainMenuWorksWithoutAnError) {
    game.GoToMainMenu();
    explorer.Explore();
    EXPECT_TRUE(explorer.HasPressed("Boost/BtnPay"));

    for (const SharkType shark : {SharkType::greatWhite, SharkType::ice}) {
        const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(shark);
        game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
        RunSeconds(kSettleSeconds);
        // A new Explorer for each shark, so that a press made for the other one cannot satisfy the
        // check below.
        Explorer ofThisShark;
        ofThisShark.Explore();
        EXPECT_TRUE(ofThisShark.HasPressed("BtnBuyGems")) << EnumName(shark);
    }
}

}  // namespace
