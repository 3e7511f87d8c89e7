/*
 * Hands out shared pictures from two sources. Currency chests, category icons and tickets come
 * from lists on one template, loaded on first use and kept in a static handle; shop items,
 * discounts and avatars are loaded by resource path on each call. Index lookups clamp, while name
 * lookups give null or -1 when nothing matches.
 */
#include "ui/framework/Atlas.h"

#include "app/boot/Rozu.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"

namespace {

using Sprites = std::vector<Ref<Sprite>>;
using ChestSizes = std::array<int, 6>;

// Both size tables must stay in ascending order, because NearestChest runs a binary search on
// them. Their positions match those of the chest pictures.
constexpr ChestSizes kCoinChestSizes{2000, 6000, 13000, 30000, 90000, 120000};
constexpr ChestSizes kGemChestSizes{20, 60, 130, 300, 900, 2000};
constexpr int kGems = 1;
constexpr int kLastAvatar = 29;

Ref<Sprite> Clamped(const Sprites& sprites, int index) {
    // An empty list gives null; otherwise -1 gives the first picture and an index past the end
    // gives the last.
    return sprites.empty() ? nullptr : sprites[std::clamp(index, 0, static_cast<int>(sprites.size()) - 1)];
}

int IndexOf(const Sprites& sprites, std::string_view name) {
    const auto found = std::ranges::find_if(sprites, [&](const Ref<Sprite>& sprite) { return sprite->Name() == name; });
    return found == sprites.end() ? -1 : static_cast<int>(found - sprites.begin());
}

Ref<Sprite> Named(const Sprites& sprites, std::string_view name) {
    const int index = IndexOf(sprites, name);
    return index < 0 ? nullptr : sprites[index];
}

/// A tie goes to the larger chest.
int NearestChest(const ChestSizes& sizes, int amount) {
    // Finds the first size not below the amount. For 4000 coins that is 6000 at place 1; both
    // neighbours are 2000 away, so place 1 wins, while 3999 gives place 0. Amounts beyond either
    // end take the end chest.
    const int above = static_cast<int>(std::ranges::lower_bound(sizes, amount) - sizes.begin());
    if (above == 0) return 0;
    if (above == std::ssize(sizes)) return above - 1;
    return amount - sizes[above - 1] >= sizes[above] - amount ? above : above - 1;
}

}  // namespace

REGISTER(Atlas) {
    FIELD(m_spriteGem);
    FIELD(m_spriteCoin);
    FIELD(m_chestsGems);
    FIELD(m_chestsCoins);
    FIELD(m_sprite_PresentBox);
    FIELD(m_sprite_Warning);
    FIELD(m_bookmarkCategory);
    FIELD(m_battlePassTicket);
    FIELD(m_dazGoodAction);
    FIELD(m_4RovizRecycle);
}

Handle<Atlas> Atlas::Instance() {
    // A load that yields nothing is tried again on the next call.
    if (!_instance) _instance = Resources::Load<Atlas>("GUIPrefabs/Atlas");
    return _instance;
}

Ref<Sprite> Atlas::GetChestOfCoins(int index) { return Clamped(Instance()->m_chestsCoins, index); }

Ref<Sprite> Atlas::GetChestOfGems(int index) { return Clamped(Instance()->m_chestsGems, index); }

Ref<Sprite> Atlas::GetChestOfCoins(std::string_view name) { return Named(Instance()->m_chestsCoins, name); }

Ref<Sprite> Atlas::GetChestOfGems(std::string_view name) { return Named(Instance()->m_chestsGems, name); }

Ref<Sprite> Atlas::GetCurrencyIconByAmount(int amount, int currencyType) {
    // Every type other than gems is treated as coins.
    if (currencyType == kGems) return GetChestOfGems(NearestChest(kGemChestSizes, amount));
    return GetChestOfCoins(NearestChest(kCoinChestSizes, amount));
}

int Atlas::GetCurrencyIconIndexBySpriteName(std::string_view name) {
    // Gems are searched first, so a name found in both lists gives its gem place. The result does
    // not tell which list matched.
    const int amongGems = IndexOf(Instance()->m_chestsGems, name);
    return amongGems >= 0 ? amongGems : IndexOf(Instance()->m_chestsCoins, name);
}

Ref<Sprite> Atlas::GetCurrencySprite(bool isGem) { return isGem ? Instance()->m_spriteGem : Instance()->m_spriteCoin; }

Ref<Sprite> Atlas::GetSharkDiscount(SharkType sharkType) {
    return Resources::Load<Sprite>(Concat("Textures/SharkIcons/SharkDiscount/SD_shark_", sharkType));
}

Ref<Sprite> Atlas::GetShopItem(std::string_view itemName) {
    return GetShopItem(Rozu::_Instance->_ShopManager->GetItemFromName(itemName));
}

Ref<Sprite> Atlas::GetShopItem(const Ref<ShopItem>& shopItem) {
    return shopItem ? Resources::Load<Sprite>(shopItem->IconResourcePath()) : nullptr;
}

Task<Ref<Sprite>> Atlas::GetShopItemAsync(const Ref<ShopItem>& shopItem) {
    // The item must not be null here, whereas the synchronous overload answers null with null.
    return Resources::LoadAsync<Sprite>(shopItem->IconResourcePath());
}

Ref<Sprite> Atlas::GetBookmarkCategoryIcon(int category) { return Clamped(Instance()->m_bookmarkCategory, category); }

Ref<Sprite> Atlas::GetSuperSharkAvatar(int index) {
    return Resources::Load<Sprite>(
        Concat("Textures/ReduvIvudirodAvatars/GR_SI-Avatar", std::clamp(index, 0, kLastAvatar)));
}

Ref<Sprite> Atlas::GetBattlePassTicket(bool fastPass) {
    // With only one picture in the list, clamping makes both kinds of ticket share it.
    return Clamped(Instance()->m_battlePassTicket, fastPass ? 1 : 0);
}

Ref<Sprite> Atlas::GetDAZGoodAction() { return Instance()->m_dazGoodAction; }

Ref<Sprite> Atlas::Get4RovizRecycle() { return Instance()->m_4RovizRecycle; }
