/*
 * Takes a typed gift code, sends it to the operator and grants the pack that the answer names. A
 * press checks the code and starts a wait, which ends with a success event, a failure event or the
 * time-out in Update. SetResultSpinner is the one place that switches between waiting and showing
 * a result, so the spinner, the result label and the waiting flag change together. The answers
 * come over the event bus, to which the popup listens from Awake until a pack is granted or the
 * popup is destroyed.
 */
#include "regional/store/Popup_ExchargeCode.h"

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/identity/OperatorRecords.h"
#include "regional/shell/ZQEAPI.h"
#include "shop/iap/InAppPurchase.h"
#include "ui/framework/UIPopup.h"

namespace QRV {
namespace {

std::string Localized(std::string_view key) { return Localization::instance()->Get(key); }

// The list must not be empty, since front() needs an element; both handlers check that first. The
// text may come as a std::string or as a C string, and a value of another type gives an empty
// string.
std::string FirstText(QRVEventArguments parameters) {
    const std::any& first = parameters.front();
    if (const auto* text = std::any_cast<std::string>(&first)) return *text;
    if (const auto* text = std::any_cast<const char*>(&first)) return *text;
    return {};
}

}  // namespace

REGISTER(Popup_ExchargeCode) {
    FIELD(m_btnSure);
    FIELD(m_inputField);
    FIELD(m_textResult);
    FIELD(m_totalTime);
}

void Popup_ExchargeCode::Awake() {
    QRVEventBus& bus = *QRVEventBus::Instance();
    bus.RegisterEvent(QRVEvents::GiftExchangeSucceeded, {this, &Popup_ExchargeCode::OnGiftExchangeSucceeded});
    bus.RegisterEvent(QRVEvents::GiftExchangeFailed, {this, &Popup_ExchargeCode::OnGiftExchangeFailed});
    m_listening = true;
    m_btnSure->GetComponent<Button>()->onClick += {this, &Popup_ExchargeCode::OnSureButtonClick};
    m_textResult->GetGameObject()->SetActive(false);
}

void Popup_ExchargeCode::OnDestroy() {
    StopListening();
    if (!m_exchargeCallBack_Bool) ZQEAPI::SetIsSpinnerRunning(false);  // closed while waiting
}

// Runs after a grant and again on destruction; the exchange makes the second call do nothing.
void Popup_ExchargeCode::StopListening() {
    if (!std::exchange(m_listening, false)) return;
    QRVEventBus& bus = *QRVEventBus::Instance();
    bus.DeregisterEvent(QRVEvents::GiftExchangeSucceeded, {this, &Popup_ExchargeCode::OnGiftExchangeSucceeded});
    bus.DeregisterEvent(QRVEvents::GiftExchangeFailed, {this, &Popup_ExchargeCode::OnGiftExchangeFailed});
}

// With false it starts a wait: label hidden, spinner on, clock back to zero. With true it ends the
// wait and shows the message, or the unknown-error text if the message is empty.
void Popup_ExchargeCode::SetResultSpinner(bool showResult, std::string msg) {
    m_textResult->GetGameObject()->SetActive(showResult);
    ZQEAPI::SetIsSpinnerRunning(!showResult);
    m_exchargeCallBack_Bool = showResult;
    if (!showResult) {
        m_currentCountTime = 0;
        return;
    }
    m_textResult->SetText(msg.empty() ? Localized("FE_CLOUDSAVE_LOGIN_ERROR_Tarvo.Server.UnknownError") : msg);
}

void Popup_ExchargeCode::OnSureButtonClick() {
    const std::string code = Text::Trim(m_inputField->GetText());
    if (code.empty()) return SetResultSpinner(true, Localized("QRV_REDEEM_INFO1"));
    // The length is taken after trimming: " AB12 " counts as 4 and is refused here, while "AB123"
    // counts as 5 and is sent.
    if (Text::Length(code) < kShortestSentCode) return SetResultSpinner(true, Localized("QRV_REDEEM_INFO5"));
    // The wait begins before the request goes out, so an answer that comes at once is not
    // overwritten by the waiting state.
    SetResultSpinner(false);
    IAPCNManager::Instance().GiftExchange(code);
}

// Counts unscaled time, so a slowed or paused game still times out, by default after 20 seconds.
// The popup goes on listening after that, so a late answer is still handled.
void Popup_ExchargeCode::Update() {
    if (m_exchargeCallBack_Bool) return;
    m_currentCountTime += Time::UnscaledDelta();
    if (m_currentCountTime >= m_totalTime) SetResultSpinner(true, Localized("QRV_REDEEM_TIME_OUT"));
}

void Popup_ExchargeCode::OnGiftExchangeSucceeded(QRVEvents /*kind*/, QRVEventArguments parameters) {
    if (parameters.empty()) return SetResultSpinner(true, Localized("QRV_REDEEM_ERROR_CODE"));
    const std::string packageId = FirstText(parameters);
    if (packageId.empty()) SetResultSpinner(true, Localized("QRV_REDEEM_ERROR_CODE"));
    if (!Tarvo::InAppPurchase::Instance()->redeem(packageId)) {
        return SetResultSpinner(true, Localized("QRV_REDEEM_ERROR_CODE"));
    }
    // Granted: an answer that the operator repeats must not grant it again before the popup is gone.
    StopListening();
    // The single space keeps the message from counting as empty, which would bring up the
    // unknown-error text; the label is then cleared.
    SetResultSpinner(true, " ");
    m_textResult->SetText("");
    IAPCNManager::Instance().UUMEvent("duihuan" + packageId);
    if (const Handle<UIPopup> popup = ZQEAPI::getUIPopup(GetTransform())) popup->Close(ECloseAction::AcceptButton);
}

void Popup_ExchargeCode::OnGiftExchangeFailed(QRVEvents /*kind*/, QRVEventArguments parameters) {
    if (parameters.empty()) return SetResultSpinner(true, Localized("QRV_REDEEM_FAIL_DEFAULT"));
    const auto& messages = BrisakErrorCodeData::BrisakErrorCodeKeyValue();
    // The operator's first argument is the key into the message table; a key that the table lacks
    // gets the default failure text.
    const auto found = messages.find(FirstText(parameters));
    SetResultSpinner(true, found != messages.end() ? found->second : Localized("QRV_REDEEM_FAIL_DEFAULT"));
}

}  // namespace QRV
