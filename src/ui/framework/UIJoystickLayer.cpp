#include "ui/framework/UIJoystickLayer.h"

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "run/input/InputManager.h"
#include "services/device/PlatformUtils.h"
#include "ui/framework/ButtonListener.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIMenu.h"

namespace {

constexpr Key kNavigationKeys[] = {Key::UpArrow,    Key::DownArrow, Key::LeftArrow,
                                   Key::RightArrow, Key::Space,     Key::Enter};

void Select(const Handle<GameObject>& object) { GUIRoot::Instance()->GetEventSystem()->SetSelected(object); }

bool IsGamepadNavigating() {
    if (!UIJoystickLayer::HasGamepad()) return false;
    const Handle<InputManager> input = InputManager::Instance();
    return input->UINavigationHorizontal() != 0 || input->UINavigationVertical() != 0;
}

/// Enter or Space, which press the focused control.
bool SubmitKeyDown() {
    const Handle<InputManager> input = InputManager::Instance();
    return input && (input->GetKeyDown(Key::Enter) || input->GetKeyDown(Key::Space));
}

/// The screen that was on top with nothing selected, and the frame in which it was: the one whose Enter found no
/// control to press. A screen that comes up in a frame, or is uncovered by a press, has not seen that press.
const UIJoystickLayer* s_idleLayer = nullptr;
int s_idleFrame = -1;

bool CanTakeFocus(const Handle<Selectable>& control) {
    return control && control->IsActiveAndEnabled() && control->IsInteractable() &&
           control->navigation.mode != NavigationMode::None;
}

/// Whether it is the one control of the screen that can take the focus.
bool IsOnlyControl(const UIJoystickLayer& layer, const Handle<GameObject>& object) {
    int controls = 0;
    bool isAmong = false;
    for (const Handle<Selectable>& control : layer.GetComponentsInChildren<Selectable>()) {
        if (!CanTakeFocus(control)) continue;
        ++controls;
        isAmong = isAmong || control->GetGameObject() == object;
    }
    return controls == 1 && isAmong;
}

}  // namespace

REGISTER(UIJoystickLayer) {}

Handle<GameObject> UIJoystickLayer::ButtonSelectedForJoystick() const {
    return GUIRoot::Instance() ? GUIRoot::Instance()->GetEventSystem()->Selected() : nullptr;
}

void UIJoystickLayer::SetButtonSelectedForJoystick(const Handle<GameObject>& button) {
    if (!InputManager::Instance()) return;
    if (!mUsingKeyboardInAndroidPC) mUsingKeyboardInAndroidPC = AnyKeyDown();
    if (IsNavigating()) {
        Select(button);
    } else if (PlatformUtils::Instance().IsAndroidPC) {
        mButtonFocusForJoystick = button;
    }
}

void UIJoystickLayer::SetButtonSelectedByDefault(const Handle<GameObject>& button) {
    Select(button);
    if (const Handle<Button> shown = button ? button->GetComponentInChildren<Button>() : nullptr) shown->OnSelect();
}

Handle<GameObject> UIJoystickLayer::ButtonFocusForJoystick() const {
    return IsNavigating() ? mButtonFocusForJoystick : nullptr;
}

void UIJoystickLayer::SetButtonFocusForJoystick(const Handle<GameObject>& button) {
    if (!mUsingKeyboardInAndroidPC) mUsingKeyboardInAndroidPC = AnyKeyDown();
    if (IsNavigating()) mButtonFocusForJoystick = button;
}

bool UIJoystickLayer::AnyKeyDown() {
    const Handle<InputManager> input = InputManager::Instance();
    return input && std::ranges::any_of(kNavigationKeys, [&](Key key) { return input->GetKeyDown(key); });
}

bool UIJoystickLayer::IsTouchBlocked() {
    using enum FlowManager::EState;
    if (!Rozu::_FlowManager) return true;
    const FlowManager::EState state = Rozu::_FlowManager->State;
    return (state != InFrontEnd && state != InGame && state != ResultsScreen) || Rozu::ShouldIgnoreButtonClick();
}

bool UIJoystickLayer::HasGamepad() {
    return InputManager::Instance() && InputManager::Instance()->mHasGamePadConnected;
}

bool UIJoystickLayer::UsesFocus() { return HasGamepad() || PlatformUtils::Instance().IsAndroidPC; }

/// Under the popup on top, or under the regional popup on top when no other shows.
bool UIJoystickLayer::IsCovered() const {
    const PopupManager* popups = PopupManager::Instance();
    if (popups->IsPopupShowing()) return popups->GetCurrentPopup().AsObject() != this;
    const Handle<StelwinUIPopup> regional = popups->TopStelwinPopup();
    return regional && regional.AsObject() != this && regional->GetGameObject()->ActiveInHierarchy();
}

/// The remembered control, or else the screen's first, so that no screen is out of the keyboard's reach.
Handle<GameObject> UIJoystickLayer::FocusToResume() const {
    if (mButtonFocusForJoystick && mButtonFocusForJoystick->ActiveInHierarchy()) return mButtonFocusForJoystick;
    for (const Handle<Selectable>& control : GetComponentsInChildren<Selectable>()) {
        if (CanTakeFocus(control)) return control->GetGameObject();
    }
    return nullptr;
}

void UIJoystickLayer::Update() {
    if (!PlatformUtils::Instance().IsAndroidPC || IsCovered()) return;
    Handle<GameObject> selected = ButtonSelectedForJoystick();
    if (selected && !selected->ActiveInHierarchy()) selected = nullptr;  // a click hid its own button
    const bool wasIdle = s_idleLayer == this && s_idleFrame == Time::FrameCount() - 1;
    if (!selected) {
        s_idleLayer = this;
        s_idleFrame = Time::FrameCount();
    }
    if (mUsingKeyboardInAndroidPC) {
        mUsingKeyboardInAndroidPC = static_cast<bool>(selected);  // nothing selected: back to the mouse
        if (selected) mButtonFocusForJoystick = selected;
    } else if (!selected && (AnyKeyDown() || IsGamepadNavigating())) {
        if (const Handle<GameObject> focus = FocusToResume()) {
            Select(focus);
            mUsingKeyboardInAndroidPC = true;
            // Where the screen has one control, Enter can mean nothing else and presses it at once. Elsewhere the
            // first key only shows which control the next Enter will press.
            if (wasIdle && SubmitKeyDown() && IsOnlyControl(*this, focus)) {
                Dispatch::Send<NavigationHandler>(focus, [](NavigationHandler& handler) { handler.OnSubmit(); });
            }
        }
    }
}

REGISTER(UIMenu) { FIELD(mColorSelected); }

void UIMenu::OnMenuClosed() {
    if (HasGamepad()) SetButtonSelectedForJoystick(nullptr);
}

bool UIMenu::IsMenuTouchBlocked() {
    if (MenuManager::Instance()->GetCurrentMenu() != this || mIsSharkEvolving) return true;
    const auto carousel = SharksCarouselManager::Instance();
    if (carousel && carousel->SharksAreScrolling()) return true;
    return PopupManager::Instance()->IsPopupShowing() || IsTouchBlocked();
}

REGISTER(ButtonListener) {}

void ButtonListener::Awake() { mButton = GetComponent<Button>(); }
