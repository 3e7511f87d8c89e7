/*
 * These scenarios check what the player sees and can do on the HUD during a run: messages, pause,
 * offers of a second life, abilities, invader feedback and the radar. The Hud fixture starts a run
 * and keeps the HUD manager and its messages for the tests. The layout tests turn glyphs, icons
 * and panels into boxes in the root canvas's units, then look for overlaps or for parts beyond the
 * window at several window shapes. The others drive the run by input or direct calls, let game
 * time pass, and read the clock, balances, labels or the recorded answer to an offer.
 */
#include <fmt/core.h>
#include <set>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/GameplayEffects.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Workers.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/CanvasContents.h"
#include "engine/ui/text/TextLayout.h"
#include "foundation/extensions/RectExtensions.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "run/input/MobileInput.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "standins/operator/VideoScreen.h"
#include "support/Game.h"
#include "support/ProgressLines.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/ShownAhead.h"
#include "ui/hud/Popup_Pause.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/SharkDeath.h"
#include "ui/hud/TextPreset.h"
#include "ui/hud/UIHud.h"
#include "ui/hud/UIHudAbility.h"
#include "ui/hud/UIHudManager.h"
#include "ui/hud/UIHudRadar.h"

namespace {

using Tarvo::RectExtensions::CombineRect;

using Style = ScreenMessage::EPresetStyle;
using Answer = std::pair<bool, bool>;

/// A run that has just begun.
class Hud : public testing::Test {
protected:
    // The manager and its messages are fetched only after the run has started and gone on for a
    // second, and every test of the fixture begins from that point.
    Hud() {
        game.StartRun();
        RunSeconds(1);
        hud = UIHudManager::Instance();
        messages = UIHudManager::ScreenMessage();
    }

    // Passes an upward motion and the player's position along with the text, in the default
    // colours. Tests that need another colour, or a text that stands still, call ShowMessage
    // themselves.
    void Show(Style style, std::string_view text) {
        messages->ShowMessage(style, text, messages->m_defaultColor, messages->m_defaultMaterial, kUp,
                              GameLogic::player()->position());
    }
    // Clears the last answer before making the offer, so an empty answer means that this offer is
    // still open. The callback records whether the shark was saved and whether a video paid for
    // it, and may run before ShowSaveMe returns, as when the player cannot be saved at all.
    void OfferSave() {
        answer.reset();
        hud->ShowSaveMe(3, {kNoOwner, [this](bool saved, bool byVideo) { answer = Answer(saved, byVideo); }});
    }
    // Returns a reference to the live balance, so a test can set the gems as well as read them.
    int& Gems() { return Rozu::_Instance->_SharkStats->PremiumCurrency; }

    // The game is declared first, so it is built before the handles and destroyed after them.
    Game game;
    Handle<UIHudManager> hud;
    Handle<ScreenMessage> messages;
    std::optional<Answer> answer;
};

/// A window shape, and the canvas units that it shows.
struct Shape {
    int width, height;
};
// The shapes run from very wide to upright, 500 x 700 being the one that is taller than it is
// wide; each forces the texts to share the room differently.
constexpr Shape kMessageShapes[] = {{1280, 720}, {640, 480}, {900, 700}, {500, 700}, {2560, 1080}};

/// The canvas's box round a graphic's rectangle, or round the glyphs that a label draws.
Rect OnCanvas(const Rect& local, const Transform& transform) {
    const Handle<RectTransform> canvas = Canvas::RootOf(transform)->GetRectTransform();
    // The matrices apply from right to left: the rectangle goes from its own space to the world,
    // then into the root canvas. Boxes of unrelated objects thus end in the same units and can be
    // joined or intersected.
    return CanvasContents::BoxAround(local, canvas->WorldToLocal() * transform.LocalToWorld());
}

/// The box round the glyphs that a label draws, in the canvas's units.
Rect GlyphBox(const Label& label) {
    const TextLayout& shaped = label.Shaped();
    // The box starts as absent rather than as an empty rectangle, because joining with a rectangle
    // at the origin would stretch the result to that point. A label with nothing to draw gives an
    // empty Rect at the end.
    std::optional<Rect> box;
    for (size_t index = 0; index < shaped.characters.size(); ++index) {
        // Spaces and control characters draw nothing, so a trailing space or a line break must not
        // widen the box.
        if (shaped.characters[index].code <= U' ') continue;
        const Rect glyph = OnCanvas(shaped.CharacterBox(static_cast<int>(index)), *label.GetTransform());
        box = box ? CombineRect(*box, glyph) : glyph;
    }
    return box.value_or(Rect{});
}

/// What a text slot shows, its glyphs and its icon, in the canvas's units.
Rect DrawnBox(const TextPreset& slot) {
    const Rect text = GlyphBox(*slot.m_label);
    // An icon that is missing or switched off takes no room in the result, so the text's box
    // stands alone.
    if (!slot.m_icon || !slot.m_icon->Enabled()) return text;
    return CombineRect(text, OnCanvas(slot.m_icon->GetRectTransform()->LocalRect(), *slot.m_icon->GetTransform()));
}

/// The box round an object and all that it holds that is shown, in the canvas's units.
Rect PanelBox(const GameObject& panel) {
    std::optional<Rect> box;
    for (const Handle<RectTransform>& part : panel.GetComponentsInChildren<RectTransform>()) {
        const Rect each = OnCanvas(part->LocalRect(), *part);
        box = box ? CombineRect(*box, each) : each;
    }
    return box.value_or(Rect{});
}

/// One line for each text of the run that keeps its place and covers another, or lies on the score, its bar or the
/// offer of a second life, however faint or blinked out it is at the moment.
std::vector<std::string> MessagesOverlapping(const ScreenMessage& messages) {
    std::vector<std::pair<std::string, Rect>> shown;
    for (const Handle<TextPreset>& slot : messages.GetComponentsInChildren<TextPreset>()) {
        // Texts that follow a target, stand in the world or move are left out, since they may pass
        // over others; what remains has a fixed place on the HUD that must stay free.
        const bool keepsItsPlace = !slot->m_target && !slot->m_inWorld && slot->m_velocity == Vector3(0);
        if (keepsItsPlace && !slot->m_label->GetText().empty()) {
            shown.emplace_back(slot->m_label->GetText(), DrawnBox(*slot));
        }
    }
    // The gold rush banner is a plain Label and not a TextPreset, so the loop above does not find
    // it and it is added by hand.
    const Handle<Label> banner = messages.GetTransform()->FindDescendant("BigGoldRush")->GetComponent<Label>();
    if (banner->GetGameObject()->ActiveInHierarchy()) shown.emplace_back(banner->GetText(), GlyphBox(*banner));
    // Marks where the texts end and the panels begin. The outer loop below stops here, so texts
    // are compared with each other and with panels, but panels never with panels: with 3 texts and
    // 2 panels, the pair of entries 3 and 4 is not visited.
    const std::size_t texts = shown.size();
    for (const char* panel : {"Hud/Score", "Hud/GoldRush", "HUD_ingame(Clone)/SaveMe"}) {
        const Handle<GameObject> object = GameObject::Find(panel);
        if (object && object->ActiveInHierarchy()) shown.emplace_back(panel, PanelBox(*object));
    }
    std::vector<std::string> faults;
    for (std::size_t one = 0; one < texts; ++one) {
        for (std::size_t other = one + 1; other < shown.size(); ++other) {
            const Rect shared = shown[one].second.Intersection(shown[other].second);
            // Boxes that merely touch are allowed: one that spans 0 to 10 and one that spans 10 to
            // 20 share a width of 0 and count as apart.
            if (shared.width <= 0 || shared.height <= 0) continue;
            faults.push_back(fmt::format("{} covers {} by {:.0f} x {:.0f}", shown[one].first, shown[other].first,
                                         shared.width, shared.height));
        }
    }
    return faults;
}

TEST_F(Hud, TextsThatComeTogetherStandApartInEveryShape) {
    const auto show = [&](Style style, std::string_view key, Color color, const Ref<Material>& material) {
        messages->ShowMessage(style, Localization::instance()->Get(key), color, material);
    };
    const Handle<GameObject> banner = messages->GetTransform()->FindDescendant("BigGoldRush")->GetGameObject();
    for (const auto& [width, height] : kMessageShapes) {
        for (const bool goldRush : {false, true}) {
            SCOPED_TRACE(fmt::format("{} x {}{}", width, height, goldRush ? ", in a gold rush" : ""));
            Screen::Resize(width, height);
            RunFrames(2);
            // Clears what the last round left, because a busy Info slot keeps its old text and
            // would refuse the new one. The texts are then laid out afresh for this window.
            messages->DesactivateAllTexts();
            if (goldRush) {
                messages->ShowBigGoldRush(Localization::instance()->Get("IG_TEXTPULSE_GOLDRUSH"),
                                          messages->m_multiplierMaterial);
            }
            // The fifth bite in a row: its quip, the news of the streak and its multiplier, as a tip and a warning
            // show.
            show(Style::Info, "INGAME_FIRST_BOOST", messages->m_defaultColor, messages->m_defaultMaterial);
            show(Style::InfoBlink, "SHARK_HEALTH_STARVING", messages->m_dangerColor, messages->m_dangerMaterial);
            show(Style::BigInfo, "IG_QUIP_SUNKEN_1", messages->m_defaultColor, messages->m_defaultMaterial);
            show(Style::BigInfo, "IG_STREAK_X2", messages->m_multiplierColor, messages->m_multiplierMaterial);
            show(Style::Multiplier, "X2", messages->m_multiplierColor, messages->m_multiplierMaterial);
            RunSeconds(0.3);
            show(Style::InfoMiddle, "IG_TEXTPULSE_UNDERWATER", messages->m_waterColor, messages->m_waterMaterial);
            show(Style::BigInfo, "IG_QUIP_SUNKEN_2", messages->m_defaultColor, messages->m_defaultMaterial);
            // The rounds alternate, so this also checks that a banner shown for the last shape is
            // gone in the next round without a gold rush.
            EXPECT_EQ(banner->ActiveInHierarchy(), goldRush);
            int bigTexts = 0;
            // Three BigInfo texts have been shown by now, the two quips and the streak, and each
            // takes a slot of its own. The slots are counted by the name of their object.
            for (const Handle<TextPreset>& slot : messages->GetComponentsInChildren<TextPreset>()) {
                bigTexts += slot->GetGameObject()->Name() == "BigInfoText(Clone)";
            }
            // Where the HUD is laid out as on 1920 x 1080, and no banner takes the room above the shark.
            if (width >= 1280 && !goldRush)
                EXPECT_EQ(bigTexts, 3) << "Each of the texts that came together has its place";
            // The check is repeated for 1.6 seconds, because texts grow and move while they are
            // shown and may meet later than in their first frame. The picture is taken at step 2,
            // 0.3 seconds after the last texts came.
            for (int step = 0; step < 16; ++step) {
                RunSeconds(0.1);
                for (const std::string& fault : MessagesOverlapping(*messages)) ADD_FAILURE() << step << ": " << fault;
                if (step == 2) {
                    game.Screenshot(fmt::format("texts-together-{}{}x{}", goldRush ? "gold-rush-" : "", width, height));
                }
            }
        }
    }
}

TEST_F(Hud, TheLastWordsStandClearOfTheOfferOfASecondLife) {
    // With one point of health left the shark soon starves, which brings up the real offer; a
    // reachable gems button means that it is open.
    GameLogic::player()->SetHealthPower(1);
    ASSERT_TRUE(RunUntil([] { return UiInput::CanReach("GemsButton"); }));
    const auto show = [&](Style style, std::string_view key) {
        messages->ShowMessage(style, Localization::instance()->Get(key), messages->m_dangerColor,
                              messages->m_dangerMaterial);
    };
    for (const auto& [width, height] : kMessageShapes) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Screen::Resize(width, height);
        RunFrames(2);
        // The last words of a starved shark, and those of one that something ate, which says so first.
        for (const bool eaten : {false, true}) {
            messages->DesactivateAllTexts();
            // The order counts: the Info text comes first, so in the small window it is the one
            // that keeps its place, and the blinking text is the one left out.
            if (eaten) show(Style::Info, "IG_QUIP_KILLED_1");
            show(Style::InfoBlink, "SHARK_HEALTH_DEAD_2");
            // An inactive offer is not compared, so the whole test has to fit in the time that it
            // is open. It therefore counts in frames: two for each resize and nine for each of two
            // cases make 20 a shape, 100 in all.
            for (int step = 0; step < 3; ++step) {
                RunFrames(3);
                for (const std::string& fault : MessagesOverlapping(*messages)) ADD_FAILURE() << fault;
            }
            // Below the offer, a window of 640 x 480 has room for one line alone, and keeps the first.
            const bool roomForBoth = width != 640;
            // A starved shark has one line, which fits everywhere. For an eaten one at 640 x 480
            // both halves of the condition are false, so the blinking text must not be shown.
            EXPECT_EQ(messages->GetPreset(Style::InfoBlink)->IsActive(), !eaten || roomForBoth);
            EXPECT_EQ(messages->GetPreset(Style::Info)->IsActive(), eaten);
            game.Screenshot(fmt::format("last-words-{}-{}x{}", eaten ? "eaten" : "starved", width, height));
        }
    }
}

// The longest text with an icon, which an upright window breaks in two: the icon stays in the window with its text.
TEST_F(Hud, AMessagesIconStaysInTheWindowBesideItsText) {
    const std::string tip = Localization::instance()->Get("INGAME_FIRST_BOOST");
    for (const auto& [width, height] : kMessageShapes) {
        Screen::Resize(width, height);
        RunFrames(2);
        for (const Style style : {Style::Info, Style::InfoBlink, Style::InfoMiddle, Style::BigInfo}) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", EnumName(style), width, height));
            messages->DesactivateAllTexts();
            messages->ShowMessage(style, tip, messages->m_defaultColor, messages->m_defaultMaterial);
            Handle<TextPreset> slot;
            // All texts were cleared just before, so the active slot is the one that took this
            // message, whichever of a style's slots that is.
            for (const Handle<TextPreset>& each : messages->GetComponentsInChildren<TextPreset>()) {
                if (each->IsActive()) slot = each;
            }
            ASSERT_TRUE(slot && slot->m_icon && slot->m_icon->Enabled());
            const Rect window = Canvas::RootOf(*slot)->GetRectTransform()->LocalRect();
            // Follows the text for up to two seconds, or until its slot is free again. The checks
            // concern the left and right edges, where an icon beside a long text would leave the
            // window.
            for (int step = 0; step < 20 && slot->IsActive(); ++step) {  // as it grows, to its largest
                const Rect drawn = DrawnBox(*slot);
                EXPECT_GE(drawn.x, window.x) << step;
                EXPECT_LE(drawn.XMax(), window.XMax()) << step;
                if (step == 8) game.Screenshot(fmt::format("message-icon-{}-{}x{}", EnumName(style), width, height));
                RunSeconds(0.1);
            }
        }
    }
}

TEST_F(Hud, TheRunsTextsGoWithTheHudBeforeTheResults) {
    messages->ShowBigGoldRush(Localization::instance()->Get("IG_TEXTPULSE_GOLDRUSH"), messages->m_multiplierMaterial);
    // A banner, a small text and a big one are put up right before the run ends, so all three are
    // still due to show when the results arrive.
    Show(Style::Info, Localization::instance()->Get("IG_QUIP_SUNKEN_1"));
    Show(Style::BigInfo, Localization::instance()->Get("IG_STREAK_X2"));
    game.EndRun();
    const Handle<GameObject> banner = messages->GetTransform()->FindDescendant("BigGoldRush")->GetGameObject();
    EXPECT_FALSE(banner->ActiveInHierarchy()) << "The gold rush's banner shows through the results";
    for (const Handle<TextPreset>& slot : messages->GetComponentsInChildren<TextPreset>()) {
        EXPECT_FALSE(slot->GetGameObject()->ActiveInHierarchy())
            << slot->m_label->GetText() << " shows with the results";
    }
}

// What the HUD first shows well into a run, the offer of a second life as the shark dies and the icons beside the texts
// that pop up, is painted on a worker as the run begins, rather than by the frame that first shows it.
TEST_F(Hud, ThePicturesThatItShowsLaterArePaintedAsTheRunBegins) {
    // The game's frames do not wait for the background's work.
    Workers::FinishBackground();
    const std::vector<Ref<Texture>> icons = messages->IconPictures();
    EXPECT_GT(icons.size(), 30u);
    // The two sources are joined into one list: the pictures of the offer's panel, and the icons
    // that may stand beside a message.
    std::vector<Ref<Texture>> pictures = ShownAhead::Pictures(*hud->SaveMePanel());
    pictures.insert(pictures.end(), icons.begin(), icons.end());
    // Names are gathered instead of failing at the first, so that the comparison with an empty
    // list prints every picture that was missed.
    std::vector<std::string> unpainted;
    for (const Ref<Texture>& picture : pictures) {
        if (picture->IsUnpainted()) unpainted.push_back(picture->Name());
    }
    EXPECT_EQ(unpainted, std::vector<std::string>{});
}

TEST(HudClock, ShowsHoursOnlyWhenWantedAndNeeded) {
    EXPECT_EQ(UIHud::FormatSeconds(59, true), "00:59");
    // A part of a second is cut off and not rounded: 3599.9 stays at 59:59, where rounding up
    // would already give 1:00:00.
    EXPECT_EQ(UIHud::FormatSeconds(3599.9f, true), "59:59");
    EXPECT_EQ(UIHud::FormatSeconds(3600, true), "1:00:00");
    // Without hours the minutes still wrap at 60, so a full hour reads 00:00 and not 60:00.
    EXPECT_EQ(UIHud::FormatSeconds(3600, false), "00:00");
}

TEST_F(Hud, PauseStopsTheClockUntilItIsClosed) {
    RunSeconds(2);
    game.Screenshot("hud");
    UiInput::Press(Key::Escape);
    const float pausedAt = GameLogic::GameTime;
    RunSeconds(2);
    ASSERT_TRUE(PopupManager::Instance()->GetCurrentPopup<Popup_Pause>());
    game.Screenshot("pause");
    // The clock was read right after the key press, so the tolerance of 0.02 seconds leaves room
    // for about one more frame before it stands still.
    EXPECT_NEAR(GameLogic::GameTime, pausedAt, 0.02f);
    game.Tap("SoundButton");
    EXPECT_TRUE(Rozu::_Instance->_SoundPlayer->IsSoundMuted());
    UiInput::Press(Key::Escape);
    RunSeconds(1);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());
    // One second has run since the key that closed the pause; asking for 0.9 leaves room for the
    // closing itself.
    EXPECT_GT(GameLogic::GameTime, pausedAt + 0.9f);
}

TEST_F(Hud, AnEscapeWhileThePauseOpensClosesIt) {
    for (const bool byButton : {false, true}) {
        // Four of the delays fall within the opening, 0 being the very next input, and 14 comes
        // just after it has finished. Either way one Escape must close the popup within 0.3
        // seconds and let the game go on.
        for (const int framesLater : {0, 2, 5, 9, 14}) {  // the opening takes 0.22 s, 13 frames
            SCOPED_TRACE(testing::Message() << (byButton ? "button, " : "Escape, ") << framesLater << " frames later");
            byButton ? UiInput::TapAt(UiInput::CenterOf("PauseButton")) : UiInput::Press(Key::Escape);
            RunFrames(framesLater);
            ASSERT_TRUE(PopupManager::Instance()->GetCurrentPopup<Popup_Pause>());
            UiInput::Press(Key::Escape);
            RunSeconds(0.3);
            ASSERT_FALSE(PopupManager::Instance()->IsPopupShowing());
            EXPECT_FALSE(App::paused());
            // The run continues between the ten rounds, so the health is refilled to keep hunger
            // from ending it before the loop does.
            GameLogic::player()->SetHealthPower(GameLogic::player()->healthPowerMax());
        }
    }
}

TEST_F(Hud, QuittingFromThePauseEndsTheRun) {
    game.Tap("PauseButton");
    game.Tap("QuitButton");
    // This tap comes when the run is already ending, so it must not pause the game: a pause left
    // on the stack would hold up the results, which the check of the empty stack below rules out.
    UiInput::TapAt(UiInput::CenterOf("PauseButton"));  // before the results cover it
    RunFrames(2);
    EXPECT_EQ(TarvoAnalytics::m_KilledBy, "Quit");
    const auto renderers = GameLogic::player()->GetComponentsInChildren<Renderer>();
    // Without this, a shark with no renderers would pass the loop below with nothing checked.
    ASSERT_FALSE(renderers.empty());
    for (const Handle<Renderer>& renderer : renderers) {
        EXPECT_FALSE(renderer->Enabled()) << "The shark that left still shows behind the results";
    }
    EXPECT_TRUE(RunUntil([] { return Rozu::_FlowManager->State != Game::State::InGame; }));
    EXPECT_TRUE(App::PauseStack().empty()) << "The results would stand still";
    game.WaitFor(Game::State::ResultsScreen);
    game.GoToMainMenu();
}

TEST_F(Hud, APauseThatGoesWithTheRunLeavesTheMenusRunning) {
    AllowTheFirstChargeQueue();
    game.EndRun();
    App::AddToPauseStack(GameLogic::player()->GetGameObject());  // as the map does when it is opened over the results
    game.GoToMainMenu();
    // The paused object belongs to the run and goes away with it, so its entry must not keep the
    // time scale down. The carousel then proves it in use, as its scrolling has to finish within a
    // second.
    EXPECT_EQ(Time::Scale(), 1);
    game.Tap("BtnNextShark");
    EXPECT_TRUE(RunUntil([] { return !SharksCarouselManager::Instance()->SharksAreScrolling(); }, 1));
}

TEST_F(Hud, EachStyleHasItsOwnRuleForABusySlot) {
    messages->DesactivateAllTexts();
    // Two texts are sent to each style while the first is still showing. Info keeps the first and
    // ignores the second, and Multiplier replaces it. The labels show them in capitals.
    for (const char* text : {"first", "second"}) {
        Show(Style::Info, text);
        Show(Style::Multiplier, text);
    }
    EXPECT_EQ(messages->GetPreset(Style::Info)->m_label->GetText(), "FIRST");
    EXPECT_EQ(messages->GetPreset(Style::Multiplier)->m_label->GetText(), "SECOND");
    // Floating texts draw on 20 slots, each taken by one message. With all of them busy GetPreset
    // gives null, and after 1.2 seconds there are free ones again.
    for (int shown = 0; shown < 20; ++shown) {
        ASSERT_TRUE(messages->GetPreset(Style::Floating));
        Show(Style::Floating, "10");
    }
    EXPECT_FALSE(messages->GetPreset(Style::Floating));
    RunSeconds(1.2);
    EXPECT_TRUE(messages->GetPreset(Style::Floating));
}

TEST_F(Hud, AFloatingTextWithoutMotionStandsOverItsSpotInTheWorld) {
    const Camera& camera = *GameLogic::gameCamera()->VantorCamera();
    // The player's depth is used so that the chosen point, 70% across and 65% up the view, lies as
    // far from the camera as the shark does.
    const float depth = camera.WorldToViewportPoint(GameLogic::player()->position()).z;
    const Vector3 spot = camera.ViewportToWorldPoint(Vector3(0.7f, 0.65f, depth));
    // The free slot is taken note of before the message is shown, since ShowMessage puts its text
    // into it; asked afterwards, GetPreset would no longer give this one.
    const Handle<TextPreset> slot = messages->GetPreset(Style::Floating);
    ASSERT_TRUE(slot);
    messages->ShowMessage(Style::Floating, "种子不够了", messages->m_defaultColor, messages->m_defaultMaterial,
                          Vector3(0), spot);
    // Checked at once and again half a second later: the place is worked out anew from the camera
    // each time, so the text has to follow the spot in the world if the view moves.
    for (const double seconds : {0.0, 0.5}) {
        RunSeconds(seconds);
        SCOPED_TRACE(fmt::format("after {} s", seconds));
        ASSERT_TRUE(slot->IsActive());
        const Vector2 size = Canvas::RootOf(*slot)->GetRectTransform()->Size();
        // Viewport points run from 0 to 1, while the slot's position counts from the middle of the
        // canvas. Half is therefore taken off before scaling: on a canvas of 1920 x 1080 units,
        // 0.7 and 0.65 become 384 and 162.
        const Vector2 expected = (Vector2(camera.WorldToViewportPoint(spot)) - 0.5f) * size;
        EXPECT_NEAR(slot->GetTransform()->LocalPosition().x, expected.x, 1);
        EXPECT_NEAR(slot->GetTransform()->LocalPosition().y, expected.y, 1);
    }
}

TEST_F(Hud, ShowsEveryKindOfTextAtOnce) {
    const auto show = [&](Style style, std::string_view text, Color color, const Ref<Material>& material) {
        messages->ShowMessage(style, text, color, material);
        EXPECT_TRUE(style == Style::BigInfo || messages->GetPreset(style)->IsActive());
    };
    hud->SetScore(128450);
    // Reaching a level puts up an Info text by itself, which is why that style is checked here and
    // not shown through the lambda.
    hud->SetLevel(2);
    EXPECT_EQ(messages->GetPreset(Style::Info)->m_label->GetText(), "长大了！");
    EXPECT_EQ(hud->m_hud->m_score->GetText(), "128,450");
    show(Style::InfoBlink, "任务完成！", messages->m_missionColor, messages->m_missionMaterial);
    show(Style::InfoMiddle, "水压太大！", messages->m_dangerColor, messages->m_dangerMaterial);
    show(Style::BigInfo, "连吃！", messages->m_waterColor, messages->m_waterMaterial);
    show(Style::Multiplier, "x3", messages->m_multiplierColor, messages->m_multiplierMaterial);
    Show(Style::Floating, "250");
    messages->ShowBigGoldRush("黄金狂潮", messages->m_multiplierMaterial);
    hud->ActivateShield(true);
    RunSeconds(0.3);
    game.Screenshot("texts");
}

TEST_F(Hud, AnAbilityIsReadyAtExactlyItsFood) {
    GameLogic::player()->SetHasUltimateAbility(true);
    const Handle<UIHudAbility> ability = hud->GetComponentInChildren<UIHudAbility>(Inactive::Include);
    ability->GetGameObject()->SetActive(true);
    RunFrames();
    // The limit is tested from both sides: one short of the food needed is not enough, and the
    // exact amount is. Hiding the button afterwards makes the ability unavailable though the food
    // is still full.
    ability->SetAbilityAmount(ability->m_maxFoodNeeded - 1);
    EXPECT_FALSE(ability->IsAbilityAvailable());
    ability->SetAbilityAmount(ability->m_maxFoodNeeded);
    EXPECT_TRUE(ability->IsAbilityAvailable());
    game.Screenshot("ability");
    ability->HideAbilityButton(true);
    EXPECT_FALSE(ability->IsAbilityAvailable());
}

TEST_F(Hud, ASecondInvaderWaitsForTheFirstFeedback) {
    const Handle<Label> streak = hud->GetTransform()->FindDescendant("Streak")->GetComponent<Label>();
    // The second kill comes one second after the first, while its feedback still shows. Both
    // checks in the loop therefore expect the first text, and the one for ten kills is due only
    // after the wait that follows.
    for (int kills : {1, 10}) {
        ReduvIvudirodManager::Instance()->mInvadersKilledInCurrentRun = kills;
        hud->ShowPlayerKillsInvader(nullptr);
        RunSeconds(1);
        EXPECT_EQ(streak->GetText(), "首杀！");
    }
    RunSeconds(1.5);
    EXPECT_EQ(streak->GetText(), "海洋传说！");
    game.Screenshot("invader");
}

TEST_F(Hud, ATimedDialogGivesTheRunAndItsSteeringBack) {
    // While the dialog is open the steering is switched off. Nobody answers it: 5.2 seconds later
    // it must have closed by itself, taken its pause away and switched the steering on again.
    PopupManager::Instance()->OpenDialog("", "Name", "Text", true);
    EXPECT_FALSE(hud->m_mobileInput->Enabled());
    RunSeconds(5.2);
    EXPECT_FALSE(App::paused());
    EXPECT_TRUE(hud->m_mobileInput->Enabled());
}

TEST_F(Hud, SavesCostMoreEachTimeAndTakeTheRunsGemsFirst) {
    Gems() = 100;
    // The run's own gems pay first. The 4 cover the prices 1 and 2 and leave 1, so the balance
    // stays at 100 twice; the price of 4 then takes that 1 and 3 from the balance, leaving 97.
    // After that the balance pays in full: 97 - 8 = 89, 89 - 16 = 73, 73 - 32 = 41.
    GameLogic::m_sessionPremiumCurrency = 4;
    for (int balance : {100, 100, 97, 89, 73, 41}) {  // for 1, 2, 4, 8, 16 and 32 gems
        OfferSave();
        RunSeconds(0.4);
        game.Tap("GemsButton");
        EXPECT_EQ(answer, Answer(true, false));
        EXPECT_EQ(Gems(), balance);
    }
    // By the same doubling the next save would cost 64, more than the 41 left. The offer is
    // refused at once, with no button pressed and no time passed.
    OfferSave();
    EXPECT_EQ(answer, Answer(false, false));
}

TEST_F(Hud, AStarvedSharkIsRevivedFromTheKeyboard) {
    const int gems = Gems();
    GameLogic::player()->SetHealthPower(1);
    ASSERT_TRUE(RunUntil([] { return UiInput::SelectedName() == "VideoButton"; }));
    // The test does not assume on which side of the video button the gems button lies: it tries
    // left, then right, and presses nothing more once the gems button is selected.
    for (Key key : {Key::LeftArrow, Key::RightArrow}) {
        if (UiInput::SelectedName() != "GemsButton") UiInput::Press(key);
    }
    ASSERT_EQ(UiInput::SelectedName(), "GemsButton");
    EXPECT_TRUE(GameLogic::player()->isDead());
    RunSeconds(0.5);
    game.Screenshot("saveMe");
    UiInput::Press(Key::Enter);
    EXPECT_TRUE(RunUntil([] { return !GameLogic::player()->isDead(); }));
    // The first save of a run costs one gem, and here it comes from the balance.
    EXPECT_EQ(Gems(), gems - 1);
}

TEST_F(Hud, AVideoReviveRefillsTheHealthAndWarnsOfTheHungerThatFollows) {
    Tarvo::Player& shark = *GameLogic::player();
    shark.SetHealthPower(1);
    ASSERT_TRUE(RunUntil([] { return UiInput::CanReach("VideoButton"); }));
    game.Tap("VideoButton");
    ASSERT_TRUE(standins::VideoScreen::IsOpen());
    const float clockAtTheAdvert = GameLogic::GameTime;
    // The advert is watched for a second longer than its countdown before it is closed, so that it
    // counts as seen to the end.
    RunSeconds(standins::VideoScreen::kCountdownSeconds + 1);
    UiInput::Tap("OperatorVideoAdvert/Frame/Close");
    ASSERT_TRUE(RunUntil([&] { return !shark.isDead(); }, 1));
    EXPECT_NEAR(GameLogic::GameTime, clockAtTheAdvert, 0.1f) << "The run went on under the advert";
    EXPECT_EQ(shark.healthPower(), shark.healthPowerMax());
    // Unfed, the shark starves again, faster as the run goes on, and each step of that is told.
    std::set<std::string> warnings;
    // The loop ends when the shark dies, and 3600 frames are its upper limit should that not
    // happen. The blinking slot is read in each frame so that no short warning is missed, and the
    // set keeps one copy of each text.
    for (int frame = 0; frame < 60 * 60 && !shark.isDead(); ++frame) {
        const Handle<TextPreset> warning = messages->GetPreset(Style::InfoBlink);
        if (warning->IsActive()) warnings.insert(warning->m_label->GetText());
        RunFrames(1);
    }
    EXPECT_TRUE(warnings.contains(Localization::instance()->Get("SHARK_HEALTH_STARVING")));
    EXPECT_TRUE(warnings.contains(Localization::instance()->Get("SHARK_HEALTH_CRITICAL")));
}

TEST_F(Hud, AnExtraLifeIsUsedInPlaceOfGems) {
    // With no gems in the balance, the accessory's free continue is what can pay: the save is
    // granted, the gems stay at 0, and the continue is used up.
    Gems() = 0;
    GameLogic::accessoryEffects().m_freeContinues = 1;
    OfferSave();
    RunSeconds(0.4);
    game.Tap("GemsButton");
    EXPECT_EQ(answer, Answer(true, false));
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(GameLogic::accessoryEffects().m_freeContinues, 0);
}

TEST_F(Hud, AFailedStoreHoldsTheCountdownAndGrantsNothing) {
    // Both purses are emptied, so pressing the gems button leads to the store instead of a save.
    Gems() = GameLogic::m_sessionPremiumCurrency = 0;
    OfferSave();
    RunSeconds(0.4);
    game.Tap("GemsButton");
    // Five seconds pass with the store open and no answer comes, so the countdown must be standing
    // still. Once the store is closed it goes on: three seconds later the offer is still open, and
    // within the fourth it runs out as refused.
    RunSeconds(5);
    EXPECT_FALSE(answer);
    game.Tap("CloseButton");
    RunSeconds(3);
    EXPECT_FALSE(answer);
    RunSeconds(1);
    EXPECT_EQ(answer, Answer(false, false));
}

TEST_F(Hud, TheRadarPointsOnlyAtATargetThatIsOutOfSight) {
    const Handle<UIHudRadar> radar = hud->GetComponentInChildren<UIHudRadar>(Inactive::Include);
    // Runs two frames before reading the state, so the radar has had time to react to the last
    // message or to the target's move.
    const auto isShown = [&] {
        RunFrames(2);
        return radar->GetGameObject()->ActiveSelf();
    };
    // The message carries a text where a Transform is expected, so the radar has nothing to point
    // at and stays hidden although it was switched on.
    radar->OnBroadcastMessage("ActivateGPS", {"true", "no target"});
    EXPECT_FALSE(isShown());

    const Handle<Transform> target = GameObject::Create("Target")->GetTransform();
    // 500 units to the right puts the target well out of view, so the pointer shows on the
    // right-hand side. Moved onto the player, the target is in sight and the pointer must hide,
    // with no new message sent.
    target->SetPosition(GameLogic::player()->position() + Vector3(500, 0, 0));
    radar->OnBroadcastMessage("ActivateGPS", {"true", target});
    EXPECT_TRUE(isShown());
    EXPECT_NEAR(radar->GetTransform()->LocalPosition().x, 865, 1);
    target->SetPosition(GameLogic::player()->position());
    EXPECT_FALSE(isShown());
}

}  // namespace
