#pragma once

#include "shop/catalog/AccessoriesSetData.h"

namespace engine {
class Image;
}
class UIColorFX;

/// Groups accessories into sets: wearing two of one gives its bonus, and all four its power.
class AccessoriesSetManager : public Object {
public:
    using AccessoriesSetData = ::AccessoriesSetData;

    void Init();

    GameplayEffects GetGameplayEffects() const;
    std::vector<Handle<GameObject>> GetAttachablePowers() const;
    Ref<AccessoriesSetData> GetDataById(std::string_view id) const;
    /// Empty when no set is worn whole.
    std::string GetFullEquippedSku() const;
    /// Takes the name of an item or of a set.
    Ref<AccessoriesSetData> ItemsOwnsToASet(std::string_view id) const;
    /// "none" for an item that is in no set.
    std::string Find_SkuSet(std::string_view itemName) const;

    /// Shows the badge in the colours of the item's set, or hides it.
    static void ShowTierLabel(const Handle<Image>& label, std::string_view itemName);
    static void PaintTierLabel(Image& label, UIColorFX& effect, const AccessoriesSetData& set);

    std::vector<Ref<AccessoriesSetData>> mAccessoriesSetsData;

private:
    Ref<AccessoriesSetData> SetHolding(std::string_view itemName) const;
};
