#include <gtest/gtest.h>

#include "engine/input/InjectInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScreenSpace.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "support/UiInput.h"

namespace {

struct Shape {
    int width, height;
};
constexpr Shape kSmall{640, 480};
constexpr Shape kWide{2560, 1080};
constexpr double kSettleSeconds = 0.5;

void Reshape(Shape shape) {
    Screen::Resize(shape.width, shape.height);
    RunSeconds(kSettleSeconds);
}

/// The buttons of the main menu's left column that show, from the top.
std::vector<Handle<GameObject>> ColumnButtons() {
    std::vector<Handle<GameObject>> shown;
    for (const Handle<Transform>& button : UiInput::Find("LeftButtons")->GetTransform()->Children()) {
        if (button->GetGameObject()->ActiveSelf()) shown.push_back(button->GetGameObject());
    }
    return shown;
}

bool Scrolls() { return UiInput::Find("BtnFold") && UiInput::Find("BtnFold")->ActiveInHierarchy(); }

/// The column's buttons that do not show whole within it: within its window while that clips them, or else within the
/// column itself.
std::string CutButtons() {
    const Handle<GameObject> window = UiInput::Find("PanelLeft/Viewport");
    const Rect view = ScreenRectOf(*(window->GetComponent<Mask>()->Enabled() ? window : UiInput::Find("PanelLeft")));
    std::string cut;
    for (const Handle<GameObject>& button : ColumnButtons()) {
        const Rect box = ScreenRectOf(*button);
        constexpr float kRounding = 0.5f;
        if (box.y < view.y - kRounding || box.YMax() > view.YMax() + kRounding)
            cut += std::string(button->Name()) + " ";
    }
    return cut;
}

}  // namespace

/// Scrolled down by the wheel in a low window, the left column starts from its top again once it stops scrolling:
/// when the window grows to where its buttons fit, and when it is folded.
TEST(MainMenuShape, TheLeftColumnShowsItsTopAgainOnceItStopsScrolling) {
    Game game;
    game.GoToMainMenu();
    game.AnswerPopups();
    // So few buttons that they fit a wide window's column, and not a small one's.
    Reshape(kWide);
    while (Scrolls() && ColumnButtons().size() > 2) {
        ColumnButtons().back()->SetActive(false);
        RunSeconds(kSettleSeconds);
    }
    ASSERT_FALSE(Scrolls()) << "the column fits a wide window";

    const auto scrollDown = [] {
        Reshape(kSmall);
        ASSERT_TRUE(Scrolls()) << "the column scrolls in a small window";
        InjectInput::MouseMove(ScreenRectOf(*UiInput::Find("PanelLeft/Viewport")).Center());
        InjectInput::Scroll({0, -3});
        RunSeconds(1);
        ASSERT_NE(CutButtons().find(ColumnButtons().front()->Name()), std::string::npos) << "scrolled past the first";
    };
    scrollDown();
    Reshape(kWide);
    EXPECT_FALSE(Scrolls());
    EXPECT_EQ(CutButtons(), "") << "grown to where the buttons fit";

    scrollDown();
    game.Tap("BtnFold");
    RunSeconds(1);
    const std::string cut = CutButtons();
    EXPECT_EQ(cut.find(ColumnButtons().front()->Name()), std::string::npos) << "folded: " << cut;
}
