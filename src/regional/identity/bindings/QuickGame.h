#pragma once

#include "regional/identity/BrisakLogin.h"

/// The records of another operator's SDK, which this edition does not use.
namespace quickgame {

struct ErrorMsg {
    std::string errMsg;
};

struct UserInfo : ErrorMsg {
    std::string uid;
    std::string userName;
    std::string token;
};

struct UserAge {
    std::string age;
};

struct PayResult {
    std::string message;
    std::string code;
    std::string productIdentifier;
    std::string transactionId;
};

class QuickListener : public AutonymInfo {};

}  // namespace quickgame

class QRVQuickGameIOSCtr : public quickgame::QuickListener {
public:
    void login(Action<> /*callback*/, bool /*silent*/) override {}
};

class QKGame {};
