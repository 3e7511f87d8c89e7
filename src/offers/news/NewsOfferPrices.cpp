/*
 * Translates the feed's product ids into store ids and works out what the contents of an offer
 * would cost if bought singly. CalculateOriginalPrice adds the worth of what the store product
 * itself gives, found by GetRewardFromIAPProduct, to the worth of each extra reward. Coins, gems,
 * sharks and shop items are brought to one scale through singleCoinPrice and singleGemPrice, so
 * their values can be summed.
 */
#include <map>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "offers/news/NewsOfferManager.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"

namespace {

/// The feed's platform ids, lower case, to the store's product ids: families that share their digits.
const std::map<std::string, std::string, std::less<>>& ProductIdTable() {
    // Built on the first call and kept for the life of the program, so the returned reference and
    // the iterators into it stay valid.
    static const std::map<std::string, std::string, std::less<>> table = [] {
        struct Family {
            const char* platform;
            const char* store;
            std::vector<int> numbers;
        };
        // Each number is joined to both prefixes: "promogems" with 3 gives the key "promogems3"
        // and a store id ending in "gemspromo3". The numbers are listed singly because some
        // families have gaps. Platform prefixes must be lower case, since the lookup lowers the
        // id; the store side keeps its own capitals.
        const std::vector<Family> families = {
            {"promogems", "com.tarvo.Gulpy.gemspromo", {1, 2, 3, 4, 5, 6}},
            {"promocoins", "com.tarvo.Gulpy.coinspromo", {1, 2, 3, 4, 5, 6}},
            {"sharkoffer", "com.tarvo.gulpy.sharkoffer", {0, 1, 2, 3, 4, 5, 6}},
            {"campaign1promo", "com.tarvo.Gulpy.campaign1Promo", {2, 5, 10, 40}},
            {"campaign2promo", "com.tarvo.Gulpy.campaign2Promo", {2, 5, 10, 40}},
            {"progressionpack", "com.tarvo.Gulpy.progressionPack", {1, 2, 3}},
            {"seasonalpack", "com.tarvo.Gulpy.seasonalPack", {1, 2, 3}},
        };
        std::map<std::string, std::string, std::less<>> rows = {
            {"advancedpack", "com.tarvo.Gulpy.advancedPack"},
            {"intermediatepack", "com.tarvo.Gulpy.intermediatePack"},
        };
        for (const Family& family : families) {
            for (const int n : family.numbers) rows.emplace(Concat(family.platform, n), Concat(family.store, n));
        }
        return rows;
    }();
    return table;
}

Ref<Tarvo::IAP::ILocalStoreProduct> ProductOf(const NewsOffer& offer) {
    if (offer.iapProductID.empty()) return nullptr;
    return Tarvo::InAppPurchase::Instance()->GetByProductId(
        NewsOfferManager::GetProductIDfromPlatformID(offer.iapProductID));
}

/// A shop item valued in `currency`: in it when its price there is at least 1, else in the other one.
float ShopItemWorth(const ShopItem& item, std::string_view currency) {
    using Tarvo::InAppPurchase;
    const float inCoins = static_cast<float>(item.priceInCoins) * InAppPurchase::singleCoinPrice;
    const float inGems = static_cast<float>(item.priceInGems) * InAppPurchase::singleGemPrice;
    if (currency == "Coins") return item.priceInCoins >= 1 ? inCoins : inGems;
    if (currency == "Gems") return item.priceInGems >= 1 ? inGems : inCoins;
    // Any other currency name, including one in different case, gives the item no worth.
    return 0;
}

// Tries the key as a shark, then as a currency, then as a shop item; a key that is none of these
// adds 0 to the total.
float RewardWorth(const NewsOffer::Reward& reward) {
    using Tarvo::InAppPurchase;
    if (const auto shark = TryParseEnum<SharkType>(reward.itemKey); shark && *shark != SharkType::none) {
        const SharkRecord& record = *SharkStats::OfRoot()->GetStats(*shark);
        // A shark with either lock still set is valued at its gem price, one with both locks open
        // at its coin price. The quantity does not count for sharks.
        const bool locked = record.m_progress.buyLocked || record.m_progress.playLocked;
        return locked ? static_cast<float>(record.PriceInGems()) * InAppPurchase::singleGemPrice
                      : static_cast<float>(record.PriceInCoins()) * InAppPurchase::singleCoinPrice;
    }
    const auto quantity = static_cast<float>(reward.quantity);
    if (reward.itemKey == "Coins") return quantity * InAppPurchase::singleCoinPrice;
    if (reward.itemKey == "Gems") return quantity * InAppPurchase::singleGemPrice;
    if (const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(reward.itemKey)) {
        return ShopItemWorth(*item, reward.currencyType) * quantity;
    }
    return 0;
}

}  // namespace

// An id that is not in the table comes back unchanged, so a store id can be passed in as well.
std::string NewsOfferManager::GetProductIDfromPlatformID(std::string_view id) {
    const auto found = ProductIdTable().find(Text::ToLower(id));
    return found == ProductIdTable().end() ? std::string(id) : found->second;
}

// The kind of store product decides the reward. Coin and gem products carry their own amount,
// while a shark offer takes its shark, or else its gems, from the offer. The constructor of
// OfferProduct makes the same choice when the purchase is granted, so the two must change
// together.
NewsOffer::Reward NewsOfferManager::GetRewardFromIAPProduct(const NewsOffer& offer) {
    using namespace Tarvo::IAP;
    const Ref<ILocalStoreProduct> product = ProductOf(offer);
    if (!product) return {};
    if (const auto coins = product.As<CoinsLocalStoreProduct>())
        return {.itemKey = "Coins", .quantity = coins->NumCoins()};
    if (const auto gems = product.As<GemsLocalStoreProduct>()) return {.itemKey = "Gems", .quantity = gems->NumGems()};
    if (!product.As<SharkOfferLocalStoreProduct>()) return {};
    if (offer.sharkOfferedForIAP != SharkType::none) {
        return {.itemKey = std::string(EnumName(offer.sharkOfferedForIAP)), .quantity = 1};
    }
    return {.itemKey = "Gems", .quantity = offer.gemsOfferedForIAP};
}

// With a store product worth 4 and rewards worth 1.5 and 2, the result is 7.5. It can change as
// the player unlocks sharks, because RewardWorth looks at the locks.
float NewsOfferManager::CalculateOriginalPrice(const NewsOffer& offer) {
    float worth = RewardWorth(GetRewardFromIAPProduct(offer));
    for (const NewsOffer::Reward& reward : offer.rewards) worth += RewardWorth(reward);
    return worth;
}
