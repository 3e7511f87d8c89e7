/*
 * Converts the record of one purchase's grant to and from the map kept in the save. Serialize
 * leaves out amounts, names and lists that are empty, and the constructor from a Value fills each
 * gap with a default, so both must use the same keys.
 */
#include "shop/iap/ReconcilableIAP.h"

#include "app/catalog/SharkStats.h"
#include "sharks/SharkType.h"

namespace Tarvo::IAP {

namespace {

Value CountsValue(const ReconcilableIAP::Counts& counts) {
    const Value map = Value::NewMap();
    for (const auto& [name, count] : counts) map.Set(name, count);
    return map;
}

// A missing key, or one that holds no map, gives an empty list and not an absent one. A record
// that had no items therefore comes back with Items set but empty.
std::optional<ReconcilableIAP::Counts> CountsIn(const Value& stored, std::string_view key) {
    ReconcilableIAP::Counts counts;
    if (const Value* map = stored.Find(key); map && map->IsMap())
        for (const auto& [name, count] : map->AsMap()) counts.insert_or_assign(name, count.ToInt());
    return counts;
}

}  // namespace

ReconcilableIAP::ReconcilableIAP(EType type, std::string transactionId, int coins, int gems, SharkType shark,
                                 std::optional<Counts> items, std::optional<Counts> rewards, std::string adsFreeOfferId,
                                 std::string battlePassId)
    : Type(type),
      TransactionId(std::move(transactionId)),
      Coins(coins),
      Gems(gems),
      Shark(shark),
      Items(std::move(items)),
      Rewards(std::move(rewards)),
      AdsFreeOfferId(std::move(adsFreeOfferId)),
      BattlePassId(std::move(battlePassId)) {}

// An unreadable type becomes Unknown instead of failing the load, and a missing shark stays none.
ReconcilableIAP::ReconcilableIAP(const Value& stored) : Shark(SharkType::none) {
    if (const Value* type = stored.Find("Type")) Type = TryParseEnum<EType>(type->ToString()).value_or(EType::Unknown);
    TransactionId = stored.GetOr("TransactionId", "undefined");
    Coins = stored.GetOr("NumCoins", 0);
    Gems = stored.GetOr("NumGems", 0);
    if (const Value* shark = stored.Find("SharkOfferedForIAP")) Shark = SharkStats::ParseSharkType(shark->ToString());
    Items = CountsIn(stored, "ItemsObtained");
    Rewards = CountsIn(stored, "PromoRewards");
    AdsFreeOfferId = stored.GetOr("AdsFreeOfferId", "");
    BattlePassId = stored.GetOr("BattlePassId", "");
}

// Type and transaction id are always written. A record with 500 coins and no gems stores NumCoins
// only, and Gems reads back as 0.
Value ReconcilableIAP::Serialize() const {
    const Value stored = Value::NewMap();
    stored.Set("Type", EnumName(Type));
    stored.Set("TransactionId", TransactionId);
    if (Coins > 0) stored.Set("NumCoins", Coins);
    if (Gems > 0) stored.Set("NumGems", Gems);
    if (Shark != SharkType::none) stored.Set("SharkOfferedForIAP", EnumName(Shark));
    if (Items && !Items->empty()) stored.Set("ItemsObtained", CountsValue(*Items));
    if (Rewards && !Rewards->empty()) stored.Set("PromoRewards", CountsValue(*Rewards));
    if (!AdsFreeOfferId.empty()) stored.Set("AdsFreeOfferId", AdsFreeOfferId);
    if (!BattlePassId.empty()) stored.Set("BattlePassId", BattlePassId);
    return stored;
}

}  // namespace Tarvo::IAP
