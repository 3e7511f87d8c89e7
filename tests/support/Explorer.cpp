#include "support/Explorer.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ScreenSpace.h"
#include "standins/operator/VideoScreen.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UINotification.h"

using namespace engine;

namespace {

constexpr double kSettleSeconds = 0.7;
constexpr int kMostBackPresses = 5;
constexpr double kMostSpinnerSeconds = 10;
constexpr double kMostBannerSeconds = 5;

// The menus that the duels, the event modes, the shark home, the evolution's trial and the exploration open once a
// player has them.
bool LeadsAway(const std::string& name) {
    return name == "BtnPlay" || name == "BtnEquip" || name == "rechargPackageBtn" || name == "BtnDailyShark" ||
           name == "BtnNextShark" || name == "BtnPreviousShark" || name == "Selector" || name.starts_with("Slot_") ||
           name == "BtnDuel" || name == "BtnMode" || name == "BtnSharkHome" || name == "BtnSharkEvo" ||
           name == "BtnExplore";
}

bool IsWayOut(const std::string& name) { return name == "CloseButton" || name == "BtnClose" || name == "BtnOk"; }

int Popups() { return PopupManager::Instance()->GetPopupsCount(); }

/// Lets a press take effect, and waits out a spinner: the store, for one, opens only when the operator has answered.
void Settle() {
    RunSeconds(kSettleSeconds);
    // A banner, such as what a locked button says, takes the next touch: let it go first.
    EXPECT_TRUE(RunUntil([] { return !FindComponent<UINotification>(); }, kMostBannerSeconds)) << "the banner stays";
    if (!GUIRoot::Instance()->IsSpinnerEnabled()) return;
    // An advert holds the spinner until the player closes it, as the explorer does, unwatched.
    if (standins::VideoScreen::IsOpen()) {
        UiInput::Press(Key::Escape);
        RunSeconds(kSettleSeconds);
    }
    ASSERT_TRUE(RunUntil([] { return !GUIRoot::Instance()->IsSpinnerEnabled(); }, kMostSpinnerSeconds))
        << "the spinner stays";
    RunSeconds(kSettleSeconds);
}

}  // namespace

void Explorer::Explore() { ExploreFrom(""); }

void Explorer::ExploreFrom(const std::string& path) {
    if (onEachScreen) onEachScreen(path);
    const int depth = Popups();
    while (const Handle<GameObject> button = NextButton()) {
        const std::string pressed = button->GetTransform()->Path();
        SCOPED_TRACE(pressed);
        m_pressed.insert(pressed);
        UiInput::Tap(button);
        Settle();
        if (Popups() > depth) ExploreFrom(pressed);
        for (int tries = 0; Popups() > depth; ++tries) {
            ASSERT_LT(tries, kMostBackPresses) << "the back key does not leave it";
            UiInput::Press(Key::Escape);
            Settle();
        }
        if (Popups() < depth) return;
    }
}

bool Explorer::HasPressed(std::string_view name) const {
    return std::ranges::any_of(m_pressed, [&](const std::string& path) { return path.ends_with(name); });
}

Handle<GameObject> Explorer::NextButton() const {
    Handle<GameObject> wayOut;
    for (const Handle<Button>& button : FindComponents<Button>()) {
        const Handle<GameObject> hit = EventSystem::ObjectAt(ScreenRectOf(*button->GetGameObject()).Center());
        if (!hit || hit->GetComponentInParent<Button>() != button || !button->IsInteractable()) continue;
        if (LeadsAway(button->Name()) || m_pressed.contains(button->GetTransform()->Path())) continue;
        if (!IsWayOut(button->Name())) return button->GetGameObject();
        wayOut = button->GetGameObject();
    }
    return wayOut;
}
