#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}

/// Covers the screen while a payment runs; the buying flows write what happens into it and close it. A payment that is
/// never answered must not hold the store for good, so after a while, counted in real time since a paused run's clock
/// stands still, it offers a close button, and closing it always tells the store that the player gave up.
class Popup_IAP_InProgress : public UIPopup {
public:
    void SetIAPActionLabel(std::string_view textId);
    /// An id that is not a text key shows itself, so a caller may pass a finished text.
    void SetIAPMessageLabel(std::string_view textId);
    void showActionLabelOnly();

    /// Seconds before the close button shows where the operator may never answer a payment.
    static constexpr float kDuration = 15.0f;
    /// Elsewhere an answer should come, so the player waits longer before being offered a way out.
    static constexpr float kUnansweredDuration = 60.0f;

    Handle<Label> m_actionLabel;
    Handle<Label> m_messageLabel;
    Handle<GameObject> m_waitSpinner;  // turns while the payment runs; it goes once the popup shows a failure
    float m_countdownTime = 0;         // seconds since it was shown, unscaled

protected:
    void Start() override;
    void Update() override;

private:
    void OnClosed(ECloseAction action);

    REGISTERED(Popup_IAP_InProgress, UIPopup);
};
