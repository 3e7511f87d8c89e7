#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/localization/Localization.h"
#include "creatures/triggers/ParrotTalk.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScreenSpace.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{640, 480}, {900, 700}, {500, 700}, {1280, 720}, {2560, 1080}, {3840, 1080}};
constexpr float kTouch = 2;       // pixels by which a text's line may reach under the card's rounded edge
constexpr float kUnseen = 0.05f;  // opacity

/// The box round a text as it is shown, in the middle of its rectangle.
Rect TextBox(const Label& label) {
    const Rect box = ScreenRectOf(label);
    const Vector2 size = label.RenderedSize() * (box.width / label.GetRectTransform()->Width());
    return {box.Center() - size / 2.0f, size};
}

/// Whether a player sees it: shown, not faded out by a group round it, and not a number floating up from a bite,
/// which may pass anywhere.
bool Seen(const Label& label) {
    if (label.GetText().empty() || !label.IsActiveAndEnabled() || label.Name().starts_with("PointsText")) return false;
    float alpha = label.GetColor().a;
    for (const Handle<CanvasGroup>& group : label.GetComponentsInParent<CanvasGroup>()) alpha *= group->Alpha();
    return alpha > kUnseen;
}

}  // namespace

/// The parrot's line stands where the HUD's texts are not: clear of the score, the balances and the run's messages
/// that a feeding streak raises round the score, in every shape of the window.
TEST(CompanionLineShape, TheParrotsLineLeavesTheHudsTextsInSight) {
    Game game;
    game.StartRun();
    game.AnswerPopups();
    GameLogic::player()->IsGodMode = true;
    const Handle<ParrotTalk> parrot =
        GameObject::Create("Parrot", GameLogic::player()->GetTransform())->AddComponent<ParrotTalk>();
    const std::string line = Localization::instance()->Get("TID_PARROT_PIRATE_SENTENCE_8");
    for (const auto [width, height] : kShapes) {
        Screen::Resize(width, height);
        RunFrames(2);
        const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
        for (const auto style : {ScreenMessage::EPresetStyle::Multiplier, ScreenMessage::EPresetStyle::BigInfo}) {
            messages->ShowMessage(style, Localization::instance()->Get("IG_STREAK_X2"), messages->m_defaultColor,
                                  messages->m_defaultMaterial);
        }
        const Handle<GameObject> dialog = parrot->OpenDialog(line, 5);
        ASSERT_TRUE(dialog);
        RunSeconds(1);  // grown by then
        const Rect card = ScreenRectOf(*UiInput::Find("Base_Dialog_Emi(Clone)/Frame"));
        const Rect inside{card.x + kTouch, card.y + kTouch, card.width - 2 * kTouch, card.height - 2 * kTouch};
        for (const Handle<Label>& text : UiInput::Find("HUD_ingame(Clone)")->GetComponentsInChildren<Label>()) {
            if (!Seen(*text)) continue;
            EXPECT_FALSE(inside.Overlaps(TextBox(*text)))
                << width << " x " << height << ": " << text->GetTransform()->Path() << " \"" << text->GetText()
                << "\" under the parrot's line";
        }
        game.Screenshot(fmt::format("parrot-line-{}x{}", width, height));
        Destroy(dialog);
        RunSeconds(2);  // the messages have gone
    }
}
