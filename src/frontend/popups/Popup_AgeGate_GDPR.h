#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

/// The two consents, to analytics and to marketing, each with its explanation, and the legal documents.
class Popup_AgeGate_GDPR : public UIPopup {
public:
    CLASS_ENUM(EMode, GDPR_Settings_from_Launch, GDPR_Settings_from_Options);

    /// A child, or a player who denied tracking to the system, gets both ticks off and locked.
    void Setup(bool ticksMustBeDisabled, EMode mode);
    void UpdateTicksText();
    /// Readable through a `Ref` also in the close callback, after the toggles are gone.
    bool Tick1() const { return m_tick1On; }
    bool Tick2() const { return m_tick2On; }

    void OnToggle1ChangeValue() { UpdateTicksText(); }
    void OnToggle2ChangeValue() { UpdateTicksText(); }
    void OnAcceptButton() { Close(ECloseAction::AcceptButton); }
    void OnEulaButtonClicked();
    void OnTermsButtonClicked();
    void OnPolicyButtonClicked();

    /// Opens the page in the browser, or, on a console, shows the text under the title.
    static void ShowLegalText(const std::string& page, std::string_view title, std::string_view text);

    EMode mMode = EMode::GDPR_Settings_from_Options;

private:
    Handle<Toggle> m_tick1;  // analytics
    Handle<Toggle> m_tick2;  // marketing
    Handle<Label> m_tick1SubText;
    Handle<Label> m_tick2SubText;
    Handle<GameObject> m_content;
    Handle<GameObject> m_description;
    Handle<GameObject> m_legalButtons;
    Handle<GameObject> m_acceptButton;
    bool m_tick1On = false, m_tick2On = false;

    REGISTERED(Popup_AgeGate_GDPR, UIPopup);
};
