#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace QRV {

/// The names of `QuickSave`'s own keys.
struct SaveKeyWord {
    static constexpr const char* RechargeCount = "RechargeCount";
    static constexpr const char* Orders = "Orders";
};

/// A small store in the device's preferences, every key behind "QuickSave": the privilege-card orders wait there until
/// the game server has registered them.
class QuickSave {
public:
    static QuickSave& Instance();
    static constexpr const char* prefix = "QuickSave";

    void Save(const std::string& key, const std::string& value);
    void Save(const std::string& key, int value);
    void Save(const std::string& key, float value);
    /// As its JSON text.
    void Save(const std::string& key, const Value& value);
    std::string LoadString(const std::string& key) const;
    int LoadInt(const std::string& key) const;
    float LoadFloat(const std::string& key) const;
    /// Null when the text cannot be read.
    Value LoadObj(const std::string& key) const;

    using OrderList = OrderedMap<std::string, std::string>;  // order id to product id
    void AddOrders(const std::string& orderId, const std::string& productId);
    OrderList LoadOrders() const;
    void ResetOrder(const std::optional<OrderList>& orders);
    /// Whether the order was there.
    bool CleanOrder(const std::string& orderId);
};

}  // namespace QRV
