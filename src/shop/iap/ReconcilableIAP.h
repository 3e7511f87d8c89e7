#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"

enum class SharkType : int;

namespace Tarvo::IAP {

/// What one purchase granted, kept in the save so that a purchase lost with a discarded save can be granted again.
class ReconcilableIAP : public Object {
public:
    CLASS_ENUM(EType, Unknown, PurchaseReconcilableData, PurchasePromoOfferReconcilableData,
               DiscoveryPackReconcilableData, AdsFreeOfferReconcilableData, BattlePassReconcilableData);
    using Counts = OrderedMap<std::string, int>;

    ReconcilableIAP(EType type, std::string transactionId, int coins, int gems, SharkType shark,
                    std::optional<Counts> items, std::optional<Counts> rewards, std::string adsFreeOfferId,
                    std::string battlePassId);
    explicit ReconcilableIAP(const Value& stored);

    Value Serialize() const;

    EType Type = EType::Unknown;
    std::string TransactionId;
    int Coins = 0;
    int Gems = 0;
    SharkType Shark;                // none for no shark
    std::optional<Counts> Items;    // item name to count
    std::optional<Counts> Rewards;  // a shark's name, "Coins", "Gems" or an item's name, to its amount
    std::string AdsFreeOfferId;
    std::string BattlePassId;
};

}  // namespace Tarvo::IAP
