#pragma once

#include <map>

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

/// What the operator is asked to charge for.
struct PurchaseData {
    std::string productID;
    int productPrice = 0;  // whole yuan
    std::string productName;
    std::string productDesc;
    std::string productCode;  // the operator's own
};

/// The operator's answer to a payment.
struct PurchaseCallbackData {
    /// Throws when the answer lacks one of its three members.
    PurchaseCallbackData(const Value& answer, const std::string& product);
    static PurchaseCallbackData createDefault(const std::string& product);

    int statusCode = 0;
    std::string packageName;
    std::optional<std::string> orderId;  // nothing when the answer gave no text
    std::string productId;
    std::string customizID;    // the product id that the payment was started with
    int64_t purchaseTime = 0;  // local ticks
};

/// The operator's verdict on a nickname.
struct UsernameCallbackData {
    std::string ToString() const;

    std::string status;
    std::string reset;
    std::string nickName;
    std::string phone;
    std::string desc;
};

/// One payment in a store.
struct QGPayCallBack {
    std::string ToString() const;

    std::string productIdentifier;
    std::string transactionId;
    int64_t purchaseTime = 0;
};

namespace BrisakErrorCodeData {

/// What the player is told for each of the operator's gift-code failures.
const std::map<std::string, std::string>& BrisakErrorCodeKeyValue();

}  // namespace BrisakErrorCodeData
