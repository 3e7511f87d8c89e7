#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine
class IAPAdsButtonView;
class UIPopup;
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
/// Whether the store is driven by a gamepad, or by the keys of an Android PC, and so needs a focused button.
bool UsesPadOrKeys();
/// Pays a watched store video's coins or gems, flying them from `from` (or straight to the bar without it), counts the
/// video against the limit, sets its button up again and saves.
void PayVideoReward(bool gems, const Handle<Transform>& from, const Handle<IAPAdsButtonView>& button);
/// Buys the ads-free pack with `popup`'s spinner up; once bought, `onBought` runs, the game is saved and the purchase
/// reported.
void BuyAdsFreePack(const Handle<UIPopup>& popup, Action<> onBought);
/// Puts the item on or takes it off, or else flips its switch. False for the latter.
bool ToggleItem(const ShopItem& item, SharkType shark);

}  // namespace ShopViews
