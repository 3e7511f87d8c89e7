/*
 * Puts a screen-wide overlay in front and waits for one tap or key press. Awake takes the
 * selection from the control underneath and remembers it, and OnDestroy gives it back if the
 * overlay still holds it. Update sends the dismissing keys to OnTab_Screen, the same method that a
 * tap reaches. Dismiss lets the first of these calls through, so TapToContinue runs its callback
 * once.
 */
#include "ui/framework/TapOverlay.h"

#include "engine/core/Register.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "run/input/InputManager.h"
#include "services/device/PlatformUtils.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/TapToContinue.h"
#include "ui/framework/UIJoystickLayer.h"

REGISTER(TapOverlay) { MESSAGE(OnTab_Screen); }

void TapOverlay::Awake() {
    m_createdInFrame = Time::FrameCount();
    if (PlatformUtils::HasMargins()) {
        // The popup layer is inset by the screen's margins.
        const PlatformUtils::Margins& margins = PlatformUtils::GetMarginOffsets_LeftRightTopBottom();
        GUIRoot::SetLeft(RectTransform::Require(*this), -margins[0]);
        GUIRoot::SetRight(RectTransform::Require(*this), -margins[1]);
    }
    // With the focus here, Enter and the gamepad dismiss the overlay instead of pressing a button under it.
    const Handle<EventSystem> events = EventSystem::Current();
    if (!events || !UIJoystickLayer::UsesFocus()) return;
    m_coveredSelection = events->Selected();
    // An overlay that was dismissed can still hold the selection. The new one then remembers what
    // that overlay had covered: with A dismissed over button B, it gives the selection back to B,
    // not to A.
    if (const auto below = m_coveredSelection ? m_coveredSelection->GetComponent<TapOverlay>() : nullptr) {
        if (below->m_dismissed) m_coveredSelection = below->m_coveredSelection;
    }
    events->SetSelected(GetGameObject());
}

void TapOverlay::OnDestroy() {
    const Handle<EventSystem> events = EventSystem::Current();
    if (events && events->Selected() == GetGameObject()) events->SetSelected(m_coveredSelection);
}

void TapOverlay::Update() {
    const Handle<InputManager> input = InputManager::Instance();
    if (!input || Time::FrameCount() == m_createdInFrame) return;  // not by the key that brought it up
    if (input->IsCancelDown() || input->GetKeyDown(Key::Space) || input->GetKeyDown(Key::Enter) ||
        input->GetKeyDown(Key::NumpadEnter)) {
        OnTab_Screen();
    }
}

bool TapOverlay::Dismiss() {
    Destroy(GetGameObject());
    // The exchange returns the old flag: true for the first call, false for later ones.
    return !std::exchange(m_dismissed, true);
}

REGISTER(TapToContinue) {}

void TapToContinue::OnTab_Screen() {
    if (Dismiss()) m_callBack();
}
