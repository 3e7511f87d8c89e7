#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/ScreenSpace.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "sharks/SharkType.h"
#include "support/Game.h"
#include "support/ScreenFit.h"
#include "support/Testing.h"
#include "support/UiInput.h"

namespace {

struct Shape {
    int width, height;
};
/// A small window, a squarish one, an upright one, the usual one and two wide ones.
constexpr Shape kShapes[] = {{640, 480}, {900, 700}, {500, 700}, {1280, 720}, {2560, 1080}, {3840, 1080}};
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

namespace {

/// Who looks at the main menu: a new player, or one who has the first sharks and the evolved hammerhead, chosen.
enum class Player { Newcomer, WithAnEvolvedShark };

/// The main menu's buttons round Play, each with its name, its tips and its badges, which must stand apart.
constexpr const char* kButtonsRoundPlay[] = {"PlayAnchor",
                                             "BtnEquip",
                                             "DuelButton",
                                             "BtnEvolvedLook",
                                             "BtnExplore",
                                             "SharkHome",
                                             "BtnMode",
                                             "sharkPubEnter(Clone)/Btn",
                                             "QRVMenu_Main(Clone)/Links"};
constexpr float kTouch = 2;         // pixels by which a rounded corner or a text's line may reach into its neighbour
constexpr float kBetweenTexts = 4;  // pixels, so that two buttons' names do not read as one

/// A picture, a control or a text of a button, by its box on the screen.
struct Part {
    std::string name;
    Rect box;
    bool text;
};

/// The screen boxes of a button's pictures, controls and texts.
std::vector<Part> PartsOf(const char* name) {
    std::vector<Part> parts;
    const Handle<GameObject> root = UiInput::Find(name);
    if (!root || !root->ActiveInHierarchy()) return parts;
    for (const Handle<Button>& button : root->GetComponentsInChildren<Button>()) {
        parts.push_back({std::string(button->Name()), ScreenRectOf(*button), false});
    }
    for (const Handle<Image>& picture : root->GetComponentsInChildren<Image>()) {
        if (picture->IsActiveAndEnabled() && picture->GetColor().a > 0) {
            parts.push_back({std::string(picture->Name()), ScreenRectOf(*picture), false});
        }
    }
    for (const Handle<Label>& label : root->GetComponentsInChildren<Label>()) {
        if (label->GetText().empty()) continue;
        // By the text as it is shown, round the middle of its rectangle, which is wider than a short name.
        const Rect box = ScreenRectOf(*label);
        const Vector2 size = label->RenderedSize() * (box.width / label->GetRectTransform()->Width());
        parts.push_back({label->GetText(), Rect(box.Center() - size / 2.0f, size), true});
    }
    return parts;
}

Rect Grown(const Rect& box, float by) { return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by}; }

bool TooNear(const Part& one, const Part& other) {
    if (one.text && other.text) return Grown(one.box, kBetweenTexts).Overlaps(other.box);
    return Grown(one.box, -kTouch).Overlaps(other.box);
}

std::string Describe(const Rect& box) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.x, box.y, box.XMax(), box.YMax());
}

class MainMenuRoundPlay : public testing::TestWithParam<Player> {};

std::string NameOf(const testing::TestParamInfo<Player>& info) {
    constexpr const char* kNames[] = {"AsANewcomer", "WithAnEvolvedShark"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, MainMenuRoundPlay, testing::Values(Player::Newcomer, Player::WithAnEvolvedShark), NameOf);

}  // namespace

/// Round Play, the locked buttons' tips name the shark that opens them, and the open ones carry badges: in every
/// shape none of them lies on another button or on another's name.
TEST_P(MainMenuRoundPlay, TheButtonsKeepTheirNamesTipsAndBadgesApartInEveryShape) {
    const bool evolved = GetParam() != Player::Newcomer;
    if (evolved) {
        Game::Session([] {
            Game game;
            game.ChooseShark(SharkType::mako);  // which opens the explorations
            game.ChooseShark(SharkType::hammerheadEvolved);
            Rozu::SaveGame();
            RunSeconds(1);
        });
    }
    Game game;
    game.GoToMainMenu();
    if (evolved) game.ChooseShark(SharkType::hammerheadEvolved);
    game.AnswerPopups();
    for (const Shape shape : kShapes) {
        Reshape(shape);
        std::vector<std::vector<Part>> buttons;
        for (const char* name : kButtonsRoundPlay) buttons.push_back(PartsOf(name));
        for (size_t one = 0; one < buttons.size(); ++one) {
            for (size_t other = one + 1; other < buttons.size(); ++other) {
                for (const Part& onePart : buttons[one]) {
                    for (const Part& otherPart : buttons[other]) {
                        EXPECT_FALSE(TooNear(onePart, otherPart))
                            << shape.width << " x " << shape.height << ": " << kButtonsRoundPlay[one] << "'s "
                            << onePart.name << " " << Describe(onePart.box) << " on " << kButtonsRoundPlay[other]
                            << "'s " << otherPart.name << " " << Describe(otherPart.box);
                    }
                }
            }
        }
        game.Screenshot(
            fmt::format("main-menu-round-play-{}-{}x{}", NameOf({GetParam(), 0}), shape.width, shape.height));
    }
}

/// A shark that is neither owned nor bought with a pack offers its pack beside the buy buttons: clear of the shark,
/// which hangs low over them in a wide window, and of every other control. Only the smallest window has no room beside
/// the shark, where the offers stand over it too.
TEST(MainMenuShape, TheSharkPackOfferKeepsClearOfTheSharkAndTheOtherButtons) {
    Game game;
    game.GoToMainMenu();
    game.AnswerPopups();
    const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::hammerhead);
    game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
    for (const Shape shape : kShapes) {
        Reshape(shape);
        ASSERT_TRUE(UiInput::CanReach("BtnGiftShark"));
        const bool smallest = shape.width == kSmall.width && shape.height == kSmall.height;
        for (const std::string& fault : ScreenFit::Faults()) {
            if (fault.find("BtnGiftShark") == std::string::npos) continue;
            if (smallest && fault.find("over the shark") != std::string::npos) continue;
            ADD_FAILURE() << shape.width << " x " << shape.height << ": " << fault;
        }
        game.Screenshot(fmt::format("main-menu-shark-pack-{}x{}", shape.width, shape.height));
    }
}
