#include "shop/popups/Popup_IAP_InProgress.h"

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "shop/iap/InAppPurchase.h"

namespace {

constexpr std::string_view kUnfinishedTitle = "FE_POPUP_IAP_UNFINISHED_TITLE";

}  // namespace

REGISTER(Popup_IAP_InProgress) {
    FIELD(m_actionLabel);
    FIELD(m_messageLabel);
    FIELD(m_waitSpinner);
}

void Popup_IAP_InProgress::Start() {
    UIPopup::Start();
    SetOnCloseCallback({this, &Popup_IAP_InProgress::OnClosed});
}

void Popup_IAP_InProgress::OnClosed(ECloseAction) { Tarvo::InAppPurchase::Instance()->userCancelled(); }

void Popup_IAP_InProgress::Update() {
    UIPopup::Update();
    if (IsDestroyed()) return;
    const bool failed = m_showPopupTypeIcon == ETypeIcon::error;
    if (m_waitSpinner->ActiveSelf() == failed) {
        m_waitSpinner->SetActive(!failed);
        // A failure or cancel tip under a title that says the purchase still runs would contradict it.
        if (failed) SetPopupTitle(Localization::instance()->Get(kUnfinishedTitle));
    }
    if (ShowClosePopupButton()) return;
    m_countdownTime += Time::UnscaledDelta();
    const bool noAnswerPromised = QRV::ChannelFeatureManager::isActive(QRV::ChannelFeature::noPayCallback);
    if (m_countdownTime >= (noAnswerPromised ? kDuration : kUnansweredDuration)) SetShowClosePopupButton(true);
}

void Popup_IAP_InProgress::SetIAPActionLabel(std::string_view textId) {
    m_actionLabel->SetText(Localization::instance()->Get(textId));
}

void Popup_IAP_InProgress::SetIAPMessageLabel(std::string_view textId) {
    m_messageLabel->SetText(Localization::instance()->Get(textId));
}

void Popup_IAP_InProgress::showActionLabelOnly() {
    m_messageLabel->GetGameObject()->SetActive(false);
    // In the middle of the popup. The screen's world origin is no middle here, and a headline put there went off it.
    const Handle<RectTransform> headline = m_actionLabel->GetRectTransform();
    headline->SetAnchoredPosition({headline->AnchoredPosition().x, 0});
}
