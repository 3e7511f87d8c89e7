#pragma once

#include "app/content/GameplayEffects.h"
#include "engine/core/Color.h"

/// Four accessories that belong together: wearing two gives a bonus, wearing all of them a power.
class AccessoriesSetData : public Object {
public:
    static constexpr int kItemsForBonus = 2;
    static constexpr int kItemsForPower = 4;

    /// On the current shark.
    int GetItemsEquippedCount() const;
    int GetItemsOwnedCount() const;
    bool ItemOwnsToThisSet(std::string_view id) const;
    GameplayEffects GetFinalGamePlayEffects() const;

    std::string m_sku;
    std::string m_tidDescriptiion;
    std::vector<std::string> m_itemsNeeded;
    GameplayEffects m_gamePlayEffect2Items;
    Handle<GameObject> m_powerPrefab;
    std::string m_powerNameTid;
    Color m_colorClear;
    Color m_colorDark;

    REGISTERED(AccessoriesSetData, Object);
};
