/*
 * Keeps texts, numbers and JSON values in the device's preferences under prefixed keys, and builds
 * a map of orders on top of them. Scalars go straight to the preferences, while a structured value
 * is written as JSON through the string overload and parsed again by `LoadObj`. Adding or removing
 * an order loads the whole map, changes that copy and writes it back through `ResetOrder`, so no
 * list is held in memory between calls.
 */
#include "regional/store/QuickSave.h"

#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"

namespace QRV {

namespace {

// Saves and loads must both build their key here to meet: "Orders" is stored as "QuickSaveOrders".
std::string KeyOf(const std::string& key) { return QuickSave::prefix + key; }

}  // namespace

QuickSave& QuickSave::Instance() {
    static QuickSave instance;
    return instance;
}

void QuickSave::Save(const std::string& key, const std::string& value) { Preferences::SetString(KeyOf(key), value); }
void QuickSave::Save(const std::string& key, int value) { Preferences::SetInt(KeyOf(key), value); }
void QuickSave::Save(const std::string& key, float value) { Preferences::SetFloat(KeyOf(key), value); }
void QuickSave::Save(const std::string& key, const Value& value) { Save(key, Json::Write(value)); }
std::string QuickSave::LoadString(const std::string& key) const { return Preferences::GetString(KeyOf(key)); }
int QuickSave::LoadInt(const std::string& key) const { return Preferences::GetInt(KeyOf(key)); }
float QuickSave::LoadFloat(const std::string& key) const { return Preferences::GetFloat(KeyOf(key)); }

Value QuickSave::LoadObj(const std::string& key) const { return Json::TryParse(LoadString(key)).value_or(Value()); }

void QuickSave::AddOrders(const std::string& orderId, const std::string& productId) {
    OrderList orders = LoadOrders();
    // An order id that is there already keeps one entry, with the new product.
    orders.insert_or_assign(orderId, productId);
    ResetOrder(orders);
}

QuickSave::OrderList QuickSave::LoadOrders() const {
    OrderList orders;
    const Value stored = LoadObj(SaveKeyWord::Orders);
    // Null or any other value that is not a map counts as no orders.
    if (stored.IsMap())
        for (const auto& [orderId, productId] : stored.AsMap()) orders.insert_or_assign(orderId, productId.ToString());
    return orders;
}

void QuickSave::ResetOrder(const std::optional<OrderList>& orders) {
    // No list leaves the stored orders alone, whereas an empty list overwrites them with an empty
    // map.
    if (!orders) return;
    const Value stored = Value::NewMap();
    for (const auto& [orderId, productId] : *orders) stored.Set(orderId, productId);
    Save(SaveKeyWord::Orders, stored);
}

bool QuickSave::CleanOrder(const std::string& orderId) {
    OrderList orders = LoadOrders();
    // An unknown id returns before anything is written.
    if (orders.find(orderId) == orders.end()) return false;
    orders.erase(orderId);
    ResetOrder(orders);
    return true;
}

}  // namespace QRV
