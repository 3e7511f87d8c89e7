/*
 * Asks the real-name server for a player's record or has it check a name and identity number. Both
 * requests end in OnIdentityReply, which reduces the reply to a code and an age for the callback
 * and keeps the reply's "pi" text in piValue.
 */
#include "regional/identity/AutonymManager.h"

#include "engine/core/Register.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/identity/QRVProtocol.h"

REGISTER_AS(QRV::AutonymManager, "AutonymManager") {}

namespace QRV {
namespace {

// Both requests put this before the id, so they name the same account: "42" goes out as "zqei-42".
constexpr const char* kAccountPrefix = "zqei-";

}  // namespace

void AutonymManager::getAutonym(const std::string& tarvoID, Action<int, int> callback) {
    QRVConnectionManager::Instance()->sendHttpRequest(
        QRVConnectionManager::RealNameServerURL(),
        QRVConnectionManager::PathOf(QRVProtocol::GETREALNAMEINFO_GOV, {kAccountPrefix + tarvoID}),
        {this, [this, callback](const Value&, const Value& reply) { OnIdentityReply(reply, callback); }});
}

void AutonymManager::checkAutonym(const std::string& tarvoID, const std::string& name, const std::string& idCard,
                                  Action<int, int> callback) {
    QRVConnectionManager::Instance()->sendHttpRequestPost(
        QRVConnectionManager::RealNameServerURL(),
        QRVConnectionManager::PathOf(QRVProtocol::REALNAMEVERIFY_GOV, {kAccountPrefix + tarvoID, idCard}),
        {this, [this, callback](const Value&, const Value& reply) { OnIdentityReply(reply, callback); }},
        ValueMap{{"name", name}});
}

void AutonymManager::OnIdentityReply(const Value& reply, const Action<int, int>& callback) {
    // A reply that is not a map or has no integer code is treated like no reply at all.
    if (!reply.IsMap() || !reply["errcode"].IsInteger()) return callback(kNoReply, 0);
    const int code = reply["errcode"].ToInt();
    if (code != kAutonymKnown) return callback(code, 0);
    const Value& data = reply["data"];
    // A known record without a usable age is turned into kNoReply, so kAutonymKnown never reaches
    // the callback with an invented age.
    if (!data["age"].IsInteger()) return callback(kNoReply, 0);
    // Stored before the callback runs, so the callback can already read it; a reply without it
    // leaves the old value.
    if (data["pi"].IsString()) piValue = data["pi"].AsString();
    callback(code, data["age"].ToInt());
}

}  // namespace QRV
