#pragma once

#include <functional>

#include "regional/identity/OperatorRecords.h"

/// Reads the operator's answers about money. A damaged entry is skipped, so that it never costs the player the others.
namespace OperatorAnswers {

struct UndeliveredOrder {
    std::string orderId;
    std::string propId;
};

/// The echoed id when it names a product, since the answer may be a late one to an earlier payment.
std::string ProductOfPayment(const Value& answer, const std::string& rememberedId,
                             const std::function<bool(const std::string& id)>& isProduct);
/// In whole yuan; each order is cut down on its own.
int RechargeTotal(const std::string& text,
                  const std::function<bool(int64_t timeStamp, const std::string& propId)>& counts);
std::vector<UndeliveredOrder> UndeliveredOrders(const std::string& text);

}  // namespace OperatorAnswers
