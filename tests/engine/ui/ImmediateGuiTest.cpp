/*
 * Tests the GUI whose controls are declared again on every pass instead of being kept as objects.
 * A component subscribed to the GUI event runs whatever function the test has put in its `draw`
 * field, and the test then looks up the controls that the last pass recorded. A frame therefore
 * has to run before a control can be found or clicked. A canvas button beneath everything reveals
 * which clicks the GUI let through. The last test works without this fixture: it draws to an
 * offscreen display and reads pixels back.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/ControlsFixture.h"
#include "engine/ui/DeveloperConsole.h"
#include "engine/ui/controls/Button.h"
#include "support/LogLines.h"

namespace engine {
namespace Gui = ImmediateGui;

/// Draws what a test asks for on every pass.
class GuiDrawer : public Component {
public:
    // The subscription goes to OnGUI and not to the function in `draw`, so a test can replace
    // `draw` at any time and the next pass uses the new one.
    void Awake() override { Gui::OnGUI() += {this, &GuiDrawer::OnGUI}; }
    void OnGUI() { draw(); }

    // Starts as a function that does nothing, since calling an empty std::function would throw in
    // a pass that runs before the test sets its own.
    std::function<void()> draw = [] {};

    REGISTERED(GuiDrawer, Component);
};

REGISTER(GuiDrawer) {}

class ImmediateGuiTest : public ControlsFixture {
protected:
    ImmediateGuiTest() {
        // Covers 1920 x 1080, so a click that the GUI leaves alone lands here wherever it falls
        // and is noted as "canvas ".
        under = Add<Button>("Under", {0, 0, 1920, 1080});
        Note(under->onClick, "canvas ");
        drawer = GameObject::Create("Drawer")->AddComponent<GuiDrawer>();
    }

    /// From the screens' upper left to the input's lower left.
    static Vector2 Centre(const Gui::Control& control) {
        // On a screen 1080 high, a control at y 100 with height 50 has its centre at 125 from the
        // top, which is 955 for the input.
        return {control.rect.Center().x, Screen::Height() - control.rect.Center().y};
    }

    // Clicks where the control stood in the last pass, so a pass must have drawn it already. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    void ClickOn(std::string_view text) {
        const std::optional<Gui::Control> control = Gui::FindInLastPass(text);
        ASSERT_TRUE(control) << text;
        InjectInput::Click(Centre(*control));
        for (int frame = 0; frame < 3; ++frame) RunFrame();
    }

    Handle<Button> under;
    Handle<GuiDrawer> drawer;
};

TEST_F(ImmediateGuiTest, TheDeveloperConsoleShowsTheLatestErrorsOnlyWhileSwitchedOn) {
    AllowError("broken");
    DeveloperConsole::SetPlaced(true);
    // The errors below are logged while the console is placed but hidden, and must still be there
    // once it is switched on.
    drawer->draw = [] { DeveloperConsole::Draw(); };
    Log::Info("an ordinary line");
    for (int i = 0; i < 10; ++i) Log::Error("broken " + std::to_string(i));
    RunFrame();
    EXPECT_FALSE(Gui::FindInLastPass("Developer console"));

    DeveloperConsole::SetVisible(true);
    RunFrame();
    EXPECT_TRUE(Gui::FindInLastPass("Developer console"));
    // Of the ten errors, 0 to 9, the latest eight are shown: 2 is the oldest that remains and 1
    // has dropped out.
    EXPECT_FALSE(Gui::FindInLastPass("broken 1"));
    EXPECT_TRUE(Gui::FindInLastPass("broken 2"));
    EXPECT_TRUE(Gui::FindInLastPass("broken 9"));
    EXPECT_FALSE(Gui::FindInLastPass("an ordinary line"));

    DeveloperConsole::SetVisible(false);
    RunFrame();
    EXPECT_FALSE(Gui::FindInLastPass("Developer console"));
    // Taking the console away also drops the lines it gathered. Its state is reached through
    // static functions, so it would otherwise outlast this test.
    DeveloperConsole::SetPlaced(false);
    EXPECT_TRUE(DeveloperConsole::Lines().empty());
}

TEST_F(ImmediateGuiTest, APressedButtonAnswersOnceAndKeepsThePressFromTheCanvases) {
    int presses = 0;
    drawer->draw = [&] {
        Gui::Box({0, 0, 400, 400}, "Frame");
        // The button is declared in every frame but returns true in just one of them for a click,
        // so the count stays at 1 over the frames that ClickOn runs.
        if (Gui::Button({100, 100, 200, 50}, "Press me")) ++presses;
    };
    RunFrame();
    ClickOn("Press me");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(TakeNotes(), "");

    // A box is drawn but takes nothing.
    ClickOn("Frame");
    // The box's centre, (200, 200), lies below the button, which ends at y 150, so this click
    // meets the box alone and goes on to the canvas.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(TakeNotes(), "canvas ");
    EXPECT_FALSE(Gui::HasInput());
}

TEST_F(ImmediateGuiTest, LayoutPlacesControlsDownwardsAndSideBySide) {
    drawer->draw = [] {
        Gui::Label("First");
        Gui::Button("Second");
        // Keeps the next control on the current row; without it "Third" would go below "Second".
        Gui::SameLine();
        Gui::Button("Third");
    };
    RunFrame();
    const auto first = Gui::FindInLastPass("First");
    const auto second = Gui::FindInLastPass("Second");
    const auto third = Gui::FindInLastPass("Third");
    ASSERT_TRUE(first && second && third);
    EXPECT_GT(second->rect.y, first->rect.YMax());
    EXPECT_EQ(third->rect.y, second->rect.y);
    EXPECT_GT(third->rect.x, second->rect.XMax());
    EXPECT_EQ(second->kind, Gui::Control::Kind::Button);
}

TEST_F(ImmediateGuiTest, ATextFieldTakesTheKeyboard) {
    std::string text;
    drawer->draw = [&] { Gui::TextField({100, 100, 400, 40}, text); };
    RunFrame();
    // The field is empty and has no text to be found by, so it is taken as the first control of
    // the pass.
    InjectInput::Click(Centre(Gui::LastPass().at(0)));
    for (int frame = 0; frame < 3; ++frame) RunFrame();
    ASSERT_TRUE(Input::IsTextInputActive());
    InjectInput::Text("abc");
    InjectInput::KeyDown(Key::W);
    RunFrame();
    EXPECT_FALSE(Input::GetKey(Key::W));  // the game's own readers see nothing while the field has the caret
    RunFrame();
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(Gui::LastPass().at(0).text, "abc");
}

TEST_F(ImmediateGuiTest, AFailureInMidPassIsLoggedOnceAndTheNextPassIsWhole) {
    LogLines log;
    ExpectError("AUTH");
    bool fail = true;
    drawer->draw = [&] {
        Gui::BeginArea({500, 500, 300, 300});
        Gui::BeginScrollView({0, 0, 300, 300}, {0, 0}, {0, 0, 300, 900});
        Gui::Button({0, 0, 100, 40}, "Inside");
        // std::exchange yields true once and clears the flag, so the first pass breaks off with
        // the area and the scroll view still open, and later passes run to the end.
        if (std::exchange(fail, false)) throw std::runtime_error("AUTH");
        Gui::EndScrollView();
        Gui::EndArea();
        Gui::Label("After");
    };
    RunFrame();
    const std::vector<std::string> lines = log.Take();
    ASSERT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.find("AUTH") != line.npos; }), 1);
    RunFrame();
    EXPECT_TRUE(log.Take().empty());
    const auto after = Gui::FindInLastPass("After");
    ASSERT_TRUE(after);
    EXPECT_LT(after->rect.y, 100);  // in the screen's own layout, not in the area that was left open
    // The button is at the origin of a scroll view at the origin of the area, so the area's own
    // offset of 500 must be counted exactly once.
    EXPECT_EQ(Gui::FindInLastPass("Inside")->rect.Min(), Vector2(500, 500));
}

TEST_F(ImmediateGuiTest, TextWrapsAtSpacesWithinItsRectangle) {
    // A copy, so the changes below leave the skin as it is. Clearing the padding gives the text
    // the full width of 120.
    Gui::Style style = Gui::GetSkin().box;
    style.wordWrap = true;
    style.padding = {};
    const std::string text = "one two three four five six seven eight nine ten";
    RunFrame();
    const std::vector<Vector2> positions = Gui::CursorPositions({0, 0, 120, 400}, text, style);
    // There is one position per byte of this ASCII text. Where y grows from one to the next, a new
    // line has begun, and the character before it must be a space.
    ASSERT_EQ(positions.size(), text.size());
    EXPECT_GT(positions.back().y, positions.front().y);
    for (size_t i = 1; i < positions.size(); ++i) {
        // A line starts only at the beginning of a word.
        if (positions[i].y > positions[i - 1].y) EXPECT_EQ(text[i - 1], ' ') << i;
    }
    // Markup tags add nothing to the measured size.
    EXPECT_EQ(Gui::CalcSize("<b>wide</b>", style), Gui::CalcSize("wide", style));
}

}  // namespace engine

namespace engine {

TEST(ImmediateGuiDrawing, ControlsAreDrawnOverTheCanvasesWithTheirStyles) {
    Display::Open({.title = "", .width = 320, .height = 200, .offscreen = true});
    const Handle<GameObject> screen = GameObject::Create<RectTransform>("Screen");
    screen->AddComponent<Canvas>();
    const auto cover = GameObject::Create<RectTransform>("Cover", screen->GetTransform());
    RectTransform::Of(*cover)->SetAnchorPreset(AnchorPreset::Fill);
    cover->AddComponent<Image>()->SetColor(Color(0, 0, 1, 1));
    Bitmap red(1, 1);
    red.SetPixel(0, 0, Color(1, 0, 0, 1));
    Gui::Style style = Gui::GetSkin().button;
    style.background = New<Texture>(std::move(red));
    for (int frame = 0; frame < 3; ++frame) {
        // Declared again before each frame, as a control lasts for one pass. The empty text leaves
        // the middle of the button plain, so the pixel read there is the background's red.
        Gui::Button({20, 20, 100, 50}, "", style);
        RunFrame();
    }
    const Bitmap picture = Display::Capture();
    // The button spans x 20 to 120 and y 20 to 70 from the top, so its centre is (70, 45), and 200
    // - 45 = 155 from the bottom.
    EXPECT_EQ(picture.Pixel(70, 200 - 45).ToHex(), "FF0000");  // the button, measured from the lower left
    EXPECT_EQ(picture.Pixel(200, 100).ToHex(), "0000FF");      // the canvas beside it
}

}  // namespace engine
