#pragma once

#include "foundation/Prelude.h"

/// The binding of the regional studio's own SDK, which this edition does not use.
namespace stelwin {

struct ErrorMsg {
    std::string errMsg;
};

struct UserInfo : ErrorMsg {
    std::string uid;
    std::string userName;
    std::string token;
};

struct PayResult {
    std::string message;
    std::string code;
    std::string productId;
    std::string transactionId;
    std::string productIdentifier;
};

/// Turns the SDK's messages, which carry JSON, into the calls of the same names.
class QuickListener : public Component {
public:
    virtual void onInitSuccess() = 0;
    virtual void onInitFailed(const ErrorMsg& error) = 0;
    virtual void onLoginSuccess(const UserInfo& user) = 0;
    virtual void onLoginFailed(const ErrorMsg& error) = 0;
    virtual void onLogoutSuccess() = 0;
    virtual void onPaySuccess(const PayResult& result) = 0;
    virtual void onPayFailed(const PayResult& result) = 0;
    virtual void onPayCancel(const PayResult& result) = 0;
    virtual void onRestoreSuccess() = 0;
    virtual void onRegister() = 0;

private:
    void ReceiveInitFailed(std::string json);
    void ReceiveLoginSuccess(std::string json);
    void ReceiveLoginFailed(std::string json);
    void ReceivePaySuccess(std::string json);
    void ReceivePayFailed(std::string json);
    void ReceivePayCancel(std::string json);

    REGISTERED(QuickListener, Component);
};

}  // namespace stelwin
