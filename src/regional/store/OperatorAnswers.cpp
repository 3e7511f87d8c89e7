/*
 * Turns the operator's JSON answers into a product id, a recharge total and a list of undelivered
 * orders. Text that does not parse becomes a null value and then an empty list, so the total is 0
 * and the order list empty.
 */
#include "regional/store/OperatorAnswers.h"

#include <algorithm>
#include <climits>

#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace OperatorAnswers {
namespace {

constexpr int kFenInYuan = 100;
constexpr std::array kOrderKeys{"createtime", "timeStamp", "actualcost", "propid", "orderid"};

Value ParseOrNull(const std::string& text) { return Json::TryParse(text).value_or(Value()); }

// Returns the list by value, so a caller's loop can outlive the temporary parsed answer.
ValueList ElementsOf(const Value& list) { return list.IsList() ? list.AsList() : ValueList(); }

}  // namespace

std::string ProductOfPayment(const Value& answer, const std::string& rememberedId,
                             const std::function<bool(const std::string&)>& isProduct) {
    const std::string echoed = answer["customizID"].ToString();
    return !echoed.empty() && isProduct(echoed) ? echoed : rememberedId;
}

int RechargeTotal(const std::string& text, const std::function<bool(int64_t, const std::string&)>& counts) {
    int64_t total = 0;
    for (const Value& order : ElementsOf(ParseOrNull(text)["result"])) {
        // All five keys must be present, even `createtime` and `orderid`, which are not read
        // afterwards.
        if (!std::ranges::all_of(kOrderKeys, [&](const char* key) { return order.Contains(key); })) continue;
        const std::optional<int64_t> timeStamp = TryParseInt64(order["timeStamp"].ToString());
        // `counts` is asked last, and only about an order whose time parsed and whose cost is a
        // string.
        if (!timeStamp || !order["actualcost"].IsString() || !counts(*timeStamp, order["propid"].ToString())) continue;
        // Orders of "150" and "199" fen add 1 yuan each, making 2, not 3; a cost that does not
        // parse adds 0.
        total += TryParseInt(order["actualcost"].AsString()).value_or(0) / kFenInYuan;
    }
    // Summed in 64 bits and clamped, so the cast cannot wrap.
    return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

std::vector<UndeliveredOrder> UndeliveredOrders(const std::string& text) {
    std::vector<UndeliveredOrder> orders;
    for (const Value& order : ElementsOf(ParseOrNull(text))) {
        if (order["orderId"].IsNull() || order["propId"].IsNull()) continue;
        orders.push_back({order["orderId"].ToString(), order["propId"].ToString()});
    }
    return orders;
}

}  // namespace OperatorAnswers
