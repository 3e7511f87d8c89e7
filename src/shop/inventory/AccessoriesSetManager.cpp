/*
 * Answers which accessory sets exist, which one an item belongs to and what the worn ones give.
 * Init copies the references from the settings into mAccessoriesSetsData, and the queries walk
 * that list in its order. Each set counts its own worn items and works out its own effects; the
 * code here adds them up or picks from them. The badge functions are static and reach the shared
 * manager through Rozu.
 */
#include "shop/inventory/AccessoriesSetManager.h"

#include "app/boot/Rozu.h"
#include "app/content/Content_AccessoriesSets.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UIColorFX.h"

namespace {

// These three are the same for each set's badge; only the two colours come from the set.
constexpr float kTierBrightness = -0.14f;
constexpr float kTierSaturation = -0.03f;
constexpr float kTierContrast = 0.31f;

bool IsWornWhole(const Ref<AccessoriesSetData>& set) {
    return set->GetItemsEquippedCount() == AccessoriesSetData::kItemsForPower;
}

}  // namespace

// Appends without clearing, so a second call would list each set twice and double the summed
// effects.
void AccessoriesSetManager::Init() {
    for (const auto& set : Rozu::_Instance->m_settingsAccessoriesSetData->m_accessoriesSets) {
        mAccessoriesSetsData.push_back(set);
    }
}

GameplayEffects AccessoriesSetManager::GetGameplayEffects() const {
    GameplayEffects sum;
    for (const auto& set : mAccessoriesSetsData) set->GetFinalGamePlayEffects().AddTo(sum);
    return sum;
}

std::vector<Handle<GameObject>> AccessoriesSetManager::GetAttachablePowers() const {
    std::vector<Handle<GameObject>> powers;
    for (const auto& set : mAccessoriesSetsData) {
        if (IsWornWhole(set)) powers.push_back(set->m_powerPrefab);
    }
    return powers;
}

// Compares the sku exactly, case included, and gives null when no set matches.
Ref<AccessoriesSetData> AccessoriesSetManager::GetDataById(std::string_view id) const {
    const auto found = std::ranges::find_if(mAccessoriesSetsData, [&](const auto& set) { return set->m_sku == id; });
    return found == mAccessoriesSetsData.end() ? nullptr : *found;
}

// Takes the first whole set in list order, should several be worn whole.
std::string AccessoriesSetManager::GetFullEquippedSku() const {
    const auto found = std::ranges::find_if(mAccessoriesSetsData, IsWornWhole);
    return found == mAccessoriesSetsData.end() ? "" : (*found)->m_sku;
}

Ref<AccessoriesSetData> AccessoriesSetManager::SetHolding(std::string_view itemName) const {
    for (const auto& set : mAccessoriesSetsData) {
        if (set->ItemOwnsToThisSet(itemName)) return set;
    }
    return nullptr;
}

// Tries the id as a set's sku first, and only then as the name of an item inside a set.
Ref<AccessoriesSetData> AccessoriesSetManager::ItemsOwnsToASet(std::string_view id) const {
    const Ref<AccessoriesSetData> set = GetDataById(id);
    return set ? set : SetHolding(id);
}

std::string AccessoriesSetManager::Find_SkuSet(std::string_view itemName) const {
    const Ref<AccessoriesSetData> set = SetHolding(itemName);
    return set ? set->m_sku : "none";
}

void AccessoriesSetManager::ShowTierLabel(const Handle<Image>& label, std::string_view itemName) {
    const Ref<AccessoriesSetData> set = Rozu::_Instance->_AccessoriesSetManager->ItemsOwnsToASet(itemName);
    // The badge is switched on or off before it is painted; without a set its colours stay
    // untouched.
    label->GetGameObject()->SetActive(static_cast<bool>(set));
    if (set) PaintTierLabel(*label, *label->GetComponent<UIColorFX>(), *set);
}

void AccessoriesSetManager::PaintTierLabel(Image& label, UIColorFX& effect, const AccessoriesSetData& set) {
    label.SetColor(set.m_colorClear);
    effect.SetColorAdd(set.m_colorDark);
    effect.SetBrightness(kTierBrightness);
    effect.SetSaturation(kTierSaturation);
    effect.SetContrast(kTierContrast);
}
