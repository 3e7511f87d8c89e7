#pragma once

#include "foundation/Prelude.h"

class RemoteConfigManager;
class NestedDictionary;

class Accessory;
class ShopItem;

/// The catalogue of shop items.
class ShopManager : public Object {
public:
    void ApplyContentChanges(const NestedDictionary& /*content*/) { PENDING(); }
    Task<> ApplyRemoteConfigAsync(RemoteConfigManager& /*provider*/) {
        PENDING();
        return CompletedTask();
    }
    Ref<ShopItem> GetItemFromName(std::string_view /*name*/) const {
        PENDING();
        return nullptr;
    }
    Handle<Accessory> GetAccessoryPrefab(const Ref<ShopItem>& /*item*/) const {
        PENDING();
        return nullptr;
    }
    Ref<ShopItem> GetItemFromNameWithoutSpaces(std::string_view /*name*/) const {
        PENDING();
        return nullptr;
    }
    std::vector<Ref<ShopItem>> m_shopItems;
};
