#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
class Toggle;
class TweenAnimation;
}  // namespace engine
class RichTextLinkOnClick;

/// Sums up the consents with their toggles, the legal documents and links, and confirms them.
class Popup_AgeGate_Confirm : public UIPopup {
public:
    /// As settings, it shows the stored consents and can be closed.
    void Setup(bool showAsSettings);
    /// Readable through a `Ref` also in the close callback, after the toggles are gone.
    bool GetAnalyticsOpt() const { return m_analyticsOn; }
    bool GetMarketingOpt() const { return m_marketingOn; }

    void OnButton_ConfirmNecessary();
    void OnToogle_AnalyticsOrMarketing();
    void OnButton_AnalyticsInfo();
    void OnButton_MarketingInfo();
    void OnLinkOnClick(std::string linkId);
    void OnButton_PrivacyPolicy();
    void OnButton_LegalDocs();
    void OnButton_MarketingPurposes();
    void OnButton_Partners();
    void OnButton_PrivacyPolicyOptions();

    // What the consent reports say of the player's answers on this popup.
    static inline std::string mMetricsLinksChecked;
    static inline bool mMetricsOptionManagement = false;

protected:
    void Awake() override;

private:
    static void RecordLink(std::string_view word);
    void OnPrivacyOptionsShown(bool success);

    Handle<Label> m_TxtSettings;
    Handle<Label> m_TxtConsent;
    Handle<Toggle> m_ToggleBase;
    Handle<Toggle> m_ToggleAnalytics;
    Handle<Toggle> m_ToggleMarketing;
    Handle<Toggle> m_ToggleAnalyticsAndMarketing;
    Handle<GameObject> m_LegalButtons;
    Handle<GameObject> m_BtnPrivacyPolicy;
    Handle<GameObject> m_BtnLegalDocs;
    Handle<GameObject> m_BtnConfirmAll;
    Handle<GameObject> m_BtnConfirmNecessary;
    Handle<GameObject> m_BtnManage;
    Handle<GameObject> m_BtnPrivacyPolicyOptions;
    Handle<Label> m_TxtConfirmSelected;
    Handle<GameObject> m_ToggleAnalyticsLock;
    Handle<GameObject> m_ToggleMarketingLock;
    Handle<GameObject> m_ToggleAnalyticsAndMarketingLock;
    Handle<TweenAnimation> m_ToggleAnalyticsAndMarketingRequired;
    Handle<GameObject> m_BottomContent;
    std::vector<Handle<RichTextLinkOnClick>> m_linkOnClick;
    bool m_analyticsOn = false, m_marketingOn = false;

    REGISTERED(Popup_AgeGate_Confirm, UIPopup);
};
