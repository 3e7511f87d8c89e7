/*
 * Receives the SDK's messages by name, parses the JSON they carry and calls the virtual method of
 * the matching name with a typed record. Messages without a payload are bound directly to the
 * virtual methods. A subclass supplies the reactions; nothing is stored here between messages.
 */
#include "regional/identity/bindings/QuickListener.h"

#include "engine/core/Json.h"
#include "engine/core/Register.h"

namespace stelwin {
namespace {

ErrorMsg ErrorOf(const Value& message) { return {message["msg"].ToString()}; }

// Fills only the fields that the payment outcomes share; the identifiers stay empty unless the
// caller adds them.
PayResult OutcomeOf(const Value& message) {
    return {.message = message["message"].ToString(), .code = message["code"].ToString()};
}

}  // namespace

// The quoted names are what the sender uses. They differ from the Receive methods because the
// plain names belong to the virtual methods that take parsed records.
REGISTER(QuickListener) {
    MESSAGE(onInitSuccess);
    MESSAGE_AS(&Self::ReceiveInitFailed, "onInitFailed");
    MESSAGE_AS(&Self::ReceiveLoginSuccess, "onLoginSuccess");
    MESSAGE_AS(&Self::ReceiveLoginFailed, "onLoginFailed");
    MESSAGE(onLogoutSuccess);
    MESSAGE_AS(&Self::ReceivePaySuccess, "onPaySuccess");
    MESSAGE_AS(&Self::ReceivePayFailed, "onPayFailed");
    MESSAGE_AS(&Self::ReceivePayCancel, "onPayCancel");
    MESSAGE(onRestoreSuccess);
    MESSAGE(onRegister);
}

void QuickListener::ReceiveInitFailed(std::string json) { onInitFailed(ErrorOf(Json::Parse(json))); }

void QuickListener::ReceiveLoginSuccess(std::string json) {
    const Value message = Json::Parse(json);
    // The order follows the record's layout: the ErrorMsg base first, then uid, userName and
    // token.
    onLoginSuccess({ErrorOf(message), message["userId"].ToString(), message["userName"].ToString(),
                    message["userToken"].ToString()});
}

void QuickListener::ReceiveLoginFailed(std::string json) { onLoginFailed(ErrorOf(Json::Parse(json))); }

void QuickListener::ReceivePaySuccess(std::string json) {
    const Value message = Json::Parse(json);
    PayResult result = OutcomeOf(message);
    result.productIdentifier = message["productIdentifier"].ToString();
    result.transactionId = message["transactionId"].ToString();
    onPaySuccess(result);
}

void QuickListener::ReceivePayFailed(std::string json) { onPayFailed(OutcomeOf(Json::Parse(json))); }

void QuickListener::ReceivePayCancel(std::string json) { onPayCancel(OutcomeOf(Json::Parse(json))); }

}  // namespace stelwin
