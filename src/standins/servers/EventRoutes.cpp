/*
 * Takes in the events that the game posts, checks them and keeps them. A document must have the
 * right shape, then the right product code, then the right signature, and the first test that
 * fails names the fault. Each event is stored with its verdict before the reply is made, so
 * refused ones are on record too. The signature is worked out anew from the event's parameters and
 * the salt, so values must be written exactly as the sender wrote them.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Setting.h"
#include "standins/servers/Database.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

// The game has settings of its own with the same defaults.
const Setting kProductCode{"servers.eventsProductCode", "73019428561047382915604738291560"};
const Setting kSalt{"servers.eventsSalt", "k3vQm9Tz7LpW2xRb8NcY4hFs6DgJ1a"};

constexpr int kRefused = 400;
constexpr const char* kAccepted = R"({"code":200,"msg":"success"})";

/// A member's value as the service signs it.
std::string SignedValue(const Value& value) {
    // Null leaves its member as "key=", booleans are capitalised unlike in JSON, and nested lists
    // and maps are signed as their JSON text.
    switch (value.GetKind()) {
        case Value::Kind::Null: return {};
        case Value::Kind::Bool: return value.AsBool() ? "True" : "False";
        case Value::Kind::Int:
        case Value::Kind::Int64: return std::to_string(value.AsInt64());
        case Value::Kind::Float:
        case Value::Kind::Double: return fmt::format("{}", value.ToDouble());
        case Value::Kind::String: return value.AsString();
        case Value::Kind::List:
        case Value::Kind::Map: return Json::Write(value);
    }
    return {};
}

std::string ExpectedSign(const Value& params) {
    std::vector<std::pair<std::string, std::string>> members;
    for (const auto& [key, value] : params.AsMap()) members.emplace_back(key, SignedValue(value));
    // Sorting makes the text independent of the order of the members: {"b": true, "a": 1} gives
    // "a=1&b=True&" and then the salt, which has no key.
    std::ranges::sort(members);
    std::string text;
    for (const auto& [key, value] : members) text += (text.empty() ? "" : "&") + key + "=" + value;
    text += "&" + kSalt.Text();
    return Text::ToLower(Encoding::ToHex(Crypto::Md5(text)));
}

/// Why the document is refused; empty when it is good.
std::string FaultOf(const Request& request) {
    const Value& document = request.json;
    // This test comes first because the signature check below reads the parameters as a map and
    // the sign as a string.
    if (!document.IsMap() || !document["event_params"].IsMap() || !document["sign"].IsString()) return "document";
    if (document["productCode"] != Value(kProductCode.Text())) return "productCode";
    if (document["sign"].AsString() != ExpectedSign(document["event_params"])) return "sign";
    return {};
}

Reply KeepEvent(Database& database, const Request& request) {
    const std::string fault = FaultOf(request);
    database.Run("INSERT INTO user_events (document, verdict) VALUES (?, ?)",
                 {request.body, fault.empty() ? "accepted" : "refused: " + fault});
    if (fault.empty()) return {.body = kAccepted};
    return {.status = kRefused, .body = Json::Write(ValueMap{{"code", kRefused}, {"msg", fault}})};
}

}  // namespace

std::vector<Route> EventRoutes(Database& database) {
    return {{.path = "v4/user_event",
             .reply = [&database](const Request& request) { return KeepEvent(database, request); }}};
}

}  // namespace standins
