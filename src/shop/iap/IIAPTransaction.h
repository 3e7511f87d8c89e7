#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace Tarvo::IAP {

/// One purchase that a store has charged.
class IIAPTransaction {
public:
    using Facts = OrderedMap<std::string, std::string>;

    virtual ~IIAPTransaction() = default;

    virtual std::string ProductIdentifier() const = 0;
    /// The store's id of this charge: two transactions with the same id are one purchase.
    virtual std::string TransactionId() const = 0;
    /// The analytics facts captured when it was delivered.
    virtual const std::optional<Facts>& PrePurchaseData() const = 0;
    virtual void SetPrePurchaseData(std::optional<Facts> facts) = 0;
    /// What a provider consumes the purchase with.
    virtual std::string Token() const = 0;
    virtual const std::optional<std::string>& iapPackOfferNameKey() const = 0;
    virtual void SetIapPackOfferNameKey(std::optional<std::string> key) = 0;
    /// The screen the purchase came from.
    virtual const std::optional<std::string>& origin() const = 0;
    virtual void SetOrigin(std::optional<std::string> origin) = 0;
    /// Consumed right after its purchase, rather than after a consolidation.
    virtual bool fromMakePurchase() const = 0;
    virtual void SetFromMakePurchase(bool value) = 0;
    virtual Value Save() const = 0;
    virtual void Load(const Value& stored) = 0;
};

/// The purchases delivered so far: what keeps one charge from being granted twice.
class IIAPTransactionHistory {
public:
    virtual ~IIAPTransactionHistory() = default;

    virtual void AddTransaction(const Ref<IIAPTransaction>& transaction) = 0;
    virtual bool DoesTransactionExist(const Ref<IIAPTransaction>& transaction) const = 0;
    /// In the order delivered.
    virtual const std::vector<Ref<IIAPTransaction>>& Transactions() const = 0;
    virtual void Load(const Value& stored) = 0;
    virtual Value Save() const = 0;
    /// For the debug panel: a button a transaction.
    virtual void DebugOnGUI(std::string_view buttonStyle, std::string_view labelStyle) const = 0;
};

}  // namespace Tarvo::IAP
