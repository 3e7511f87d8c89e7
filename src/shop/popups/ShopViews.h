#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
}
enum class SharkType : int;
class ShopItem;

/// What the shop's cards, rows and popups share.
namespace ShopViews {

/// Seconds between an accepted purchase and its reward screen.
inline constexpr float kRewardDelay = 0.1f;

/// How the player stands with an item, as far as its buttons care.
struct ItemState {
    explicit ItemState(const ShopItem& item);

    int quantity;
    int limit;
    bool shownUnlocked;
    bool equipped;
    bool enabled;
    bool ownedSwitch;
    bool ownedEquippable;
    bool canBuy;
};

void Show(const Handle<SceneThing>& thing, bool shown);
void Hide(std::initializer_list<Handle<SceneThing>> things);
void SetTextKey(const Handle<Label>& label, std::string_view key);
void SetTextKey(const Handle<Label>& label, std::string_view key, Color color);
/// With the language's digit groups.
std::string FormatAmount(int amount);
/// The product ids of the store's gem or coin packs, in their configured order.
std::vector<std::string> ProductIds(bool gems);
/// Puts the item on or takes it off, or else flips its switch. False for the latter.
bool ToggleItem(const ShopItem& item, SharkType shark);

}  // namespace ShopViews
