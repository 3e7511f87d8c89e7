#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Sprite;
}  // namespace engine
class ShopItem;

/// The shared pictures of currencies and rewards. It lives on the template "GUIPrefabs/Atlas", which is never placed in
/// a scene. Indices are clamped.
class Atlas : public Component {
public:
    static Handle<Atlas> Instance();

    static Ref<Sprite> GetChestOfCoins(int index);
    static Ref<Sprite> GetChestOfGems(int index);
    static Ref<Sprite> GetChestOfCoins(std::string_view name);
    static Ref<Sprite> GetChestOfGems(std::string_view name);
    /// The chest whose size is nearest to the amount. `currencyType` is 0 for coins and 1 for gems.
    static Ref<Sprite> GetCurrencyIconByAmount(int amount, int currencyType);
    /// The place of a chest among those of its currency, or -1.
    static int GetCurrencyIconIndexBySpriteName(std::string_view name);
    static Ref<Sprite> GetCurrencySprite(bool isGem);

    static Ref<Sprite> GetSharkDiscount(SharkType sharkType);
    static Ref<Sprite> GetShopItem(std::string_view itemName);
    static Ref<Sprite> GetShopItem(const Ref<ShopItem>& shopItem);
    static Task<Ref<Sprite>> GetShopItemAsync(const Ref<ShopItem>& shopItem);
    static Ref<Sprite> GetBookmarkCategoryIcon(int category);
    static Ref<Sprite> GetSuperSharkAvatar(int index);
    static Ref<Sprite> GetBattlePassTicket(bool fastPass);
    static Ref<Sprite> GetDAZGoodAction();
    static Ref<Sprite> Get4RovizRecycle();

    Ref<Sprite> m_spriteGem;
    Ref<Sprite> m_spriteCoin;
    std::vector<Ref<Sprite>> m_chestsGems;  // smallest first
    std::vector<Ref<Sprite>> m_chestsCoins;
    Ref<Sprite> m_sprite_PresentBox;
    Ref<Sprite> m_sprite_Warning;
    std::vector<Ref<Sprite>> m_bookmarkCategory;
    std::vector<Ref<Sprite>> m_battlePassTicket;  // normal, then fast pass
    Ref<Sprite> m_dazGoodAction;
    Ref<Sprite> m_4RovizRecycle;

private:
    static inline Handle<Atlas> _instance;

    REGISTERED(Atlas, Component);
};
