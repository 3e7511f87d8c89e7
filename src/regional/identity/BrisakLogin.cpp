/*
 * Runs the login as a chain of asynchronous answers. login() calls the operator, onLoginCallback
 * passes the account to the restriction check, and a good reply there leads to the name request,
 * whose answer fills the fields and ends in onDone. A failed login goes straight to onDone. A
 * refused or failed check does not run the callback: the player can only quit or, if not barred,
 * try the check again.
 */
#include "regional/identity/BrisakLogin.h"

#include "analytics/tracking/QRVTracking.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/identity/QRVPostTool.h"
#include "regional/identity/QRVProtocol.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/store/AppConfig.h"
#include "ui/framework/GUIRoot.h"

namespace {

using Message = QRV::QRVPopupMessage;

constexpr const char* kTitleKey = "QRV_ACCOUNTBAND_TITLE01";
constexpr const char* kQuitKey = "QRV_ACCOUNTBAND_BTN01";

// Takes the close action only to fit the popup's callback; however the barred popup is closed, the
// game quits.
void Quit(ECloseAction) {
    QRV::QRVKidsValidate::QuitGame();
    GUIRoot::Instance()->SetSpinner(true);
}

void ShowBarredPopup() {
    Message::show(kTitleKey, "QRV_ACCOUNTBAND_DESC01", Message::ContentIconType::Fault, kQuitKey,
                  Message::TitleIconType::None, /*alwaysShowCloseButton=*/false, &Quit);
}

}  // namespace

REGISTER(AutonymInfo) {}

Handle<AutonymInfo> AutonymInfo::addTo(const Handle<GameObject>& object) { return object->AddComponent<BrisakLogin>(); }

REGISTER(BrisakLogin) {
    MESSAGE(onLoginCallback);
    MESSAGE(onFetchInfoCallback);
}

void BrisakLogin::Awake() { m_activity = Bridge::CurrentActivity(); }

void BrisakLogin::callMethod(std::string_view methodName) { m_activity.Call(methodName); }

void BrisakLogin::login(Action<> callback, bool /*silent*/) {
    callbacks = std::move(callback);
    // With an account already known from an earlier login, only the name is asked again, without
    // the restriction check or the cloud-save check.
    callMethod(brisakLoginInfo.empty() ? kLoginMethod : kIdCardInfoMethod);
}

void BrisakLogin::onLoginCallback(std::string openid) {
    if (openid.empty()) return onDone();
    brisakLoginInfo = openid;
    onCheckRestrict(openid);
}

void BrisakLogin::onCheckRestrict(const std::string& openid) {
    if (!openid.empty()) openidStr = openid;
    // The reply comes later, so the lambda keeps its own copy of openid for a possible retry.
    const auto onReply = [this, openid](const Value&, const Value& reply) { OnRestrictReply(openid, reply); };
    QRVConnectionManager::Instance()->SendParamsHttpRequest(QRVProtocol::RESTRICTCHECK,
                                                            {"zqe", AppConfig::Instance().qrvPvPUserID(), openid}, {},
                                                            {this, onReply}, QRVHttpMethod::POST, /*withAuth=*/false);
}

void BrisakLogin::OnRestrictReply(const std::string& openid, const Value& reply) {
    // Success is errcode "-1" with no "err" entry; any other reply ends in one of the two popups.
    if (!reply.Contains("err") && reply["errcode"].ToString() == "-1") {
        ++AppConfig::testNum;
        onLoginSuccess();
        return PostTool::QRVPostTool::CheckCloudSaveFun();
    }
    GUIRoot::Instance()->SetSpinner(false);
    reply["err"].ToString() == "restricted user" ? ShowBarredPopup() : ShowLoginAgainPopup(openid);
}

void BrisakLogin::ShowLoginAgainPopup(const std::string& openid) {
    const auto onClose = [this, openid](ECloseAction action) {
        if (action != ECloseAction::AcceptButton) return Quit(action);
        GUIRoot::Instance()->SetSpinner(true);  // first, since offline the check fails inside the call
        onCheckRestrict(openid);
    };
    Message::show(kTitleKey, "QRV_ACCOUNTBAND_DESC02", Message::ContentIconType::Fault, "QRV_ACCOUNTBAND_BTN02",
                  std::string_view(kQuitKey), Message::TitleIconType::None, /*alwaysShowCloseButton=*/false,
                  {this, onClose});
}

void BrisakLogin::onLoginSuccess() { callMethod(kIdCardInfoMethod); }

void BrisakLogin::onFetchInfoCallback(std::string info) {
    const std::vector<std::string> parts = Text::Split(info, ';');
    const auto number = [&parts](size_t index) {
        return index < parts.size() ? TryParseInt(parts[index]) : std::nullopt;
    };

    // "1;1;30" gives a named adult of 30. "0" ends here, with no adult flag or age read and
    // nothing tracked. A part that is absent or not a number leaves its field as it was.
    if (const std::optional<int> realNamed = number(0)) {
        IsAutonym = *realNamed == 1;
        if (!IsAutonym) return onDone();
    }
    if (const std::optional<int> adult = number(1)) IsAdult = *adult == 1;
    Age = number(2).value_or(Age);
    QRV::QRVTracking::Instance()->playerInfo(IAPCNManager::Instance().GetChannelName(), Age);
    onDone();
}

// The member is emptied before the call, so the callback runs once and may itself start a new
// login().
void BrisakLogin::onDone() { std::exchange(callbacks, nullptr)(); }
