#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Button;
class Label;
class Slider;
class TweenAnimation;
}  // namespace engine

/// Asks for the player's age on a slider, with the legal documents and the consents a press away.
class Popup_AgeGate : public UIPopup {
public:
    /// A stored age of 1 or more is shown and can be confirmed at once.
    void Setup(int age, bool isConsole);
    int GetCurrentAge() const;

    void OnAcceptButtonClicked();
    void OnMoreInfoClicked();
    void OnEulaButtonClicked();
    void OnTermsButtonClicked();
    void OnPolicyButtonClicked();
    void OnButton_LegalDocs();
    void OnSlideChanged();
    void EnableAcceptButton(bool enabled) { SetAcceptableStateEnabled(enabled); }
    void SetAcceptableStateEnabled(bool enabled);

    static inline float m_timeSpentInPopup = 0;  // seconds, for the consent report

protected:
    void Awake() override;
    void Update() override;

private:
    Handle<Slider> m_slider;
    Handle<Label> m_txtBeforePlaying;
    Handle<Label> m_txtAge;
    Handle<Label> m_txtDescription;
    Handle<Button> m_confirmButton;
    Handle<Label> m_txtAcceptButton;
    Handle<GameObject> m_LegalButtons;
    Handle<GameObject> m_BtnMoreInfo;
    Handle<TweenAnimation> m_AgeSliderRequired;
    bool m_acceptButtonEnabled = false;

    REGISTERED(Popup_AgeGate, UIPopup);
};
