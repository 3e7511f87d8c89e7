/*
 * Has a player's name checked by the operator and reports the outcome to one waiting callback.
 * check stores the callback and passes the name to IAPCNManager; the answer comes back over the
 * event bus as UpdatePlayerUserName, and Verdict turns it into an error or null.
 */
#include "regional/identity/SensitiveTextChecker.h"

#include "app/localization/Localization.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/identity/OperatorRecords.h"
#include "services/server/ServerError.h"

namespace QRV {
namespace {

constexpr const char* kGenericErrorKey = "FE_CLOUDSAVE_LOGIN_ERROR_Tarvo.Server.UnknownError";
constexpr const char* kBarredWordKey = "QRV_BANTXT_TIP";

Ref<Tarvo::Server::Error> Verdict(QRVEventArguments arguments) {
    // An event without arguments counts as acceptance.
    if (arguments.empty()) return nullptr;
    // The pointer form of any_cast gives null for another type instead of throwing, and that
    // becomes the generic error.
    const auto* data = std::any_cast<UsernameCallbackData>(&arguments[0]);
    if (!data) return New<Tarvo::Server::Error>(Localization::instance()->Get(kGenericErrorKey));
    // Status "0" accepts the name, "1" gives the generic error, and any other, say "2", the
    // barred-word text.
    if (data->status == "0") return nullptr;
    return New<Tarvo::Server::Error>(
        Localization::instance()->Get(data->status == "1" ? kGenericErrorKey : kBarredWordKey));
}

}  // namespace

SensitiveTextChecker::SensitiveTextChecker() {
    QRVEventBus::Instance()->RegisterEvent(QRVEvents::UpdatePlayerUserName,
                                           {this, &SensitiveTextChecker::OnUpdatePlayerUserName});
}

SensitiveTextChecker::~SensitiveTextChecker() {
    QRVEventBus::Instance()->DeregisterEvent(QRVEvents::UpdatePlayerUserName,
                                             {this, &SensitiveTextChecker::OnUpdatePlayerUserName});
}

void SensitiveTextChecker::check(const std::string& text, Done callback) {
    // Stored before the request, so that an answer arriving during the call finds it.
    checkCallback = std::move(callback);
    IAPCNManager::Instance().EditNickName(text);
}

void SensitiveTextChecker::OnUpdatePlayerUserName(QRVEvents /*eventType*/, QRVEventArguments mParams) {
    const Ref<Tarvo::Server::Error> result = Verdict(mParams);
    if (!checkCallback) return;
    // The member is emptied before the call, so the callback can start a new check without losing
    // it.
    std::exchange(checkCallback, nullptr)(result);
}

}  // namespace QRV
