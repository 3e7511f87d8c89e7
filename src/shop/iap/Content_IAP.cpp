/*
 * Passes each request for products through to the regional settings and derives the coin and gem
 * id lists from the same results. The lists are returned by value, so adding to one or removing
 * from it leaves the settings alone, while the products inside are shared through their Refs.
 */
#include "shop/iap/Content_IAP.h"

#include "engine/core/Register.h"
#include "regional/store/SettingsManager.h"
#include "regional/store/TierPackLocalStoreProduct.h"
#include "shop/iap/AdsFreeOfferLocalStoreProduct.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"

REGISTER(Content_IAP) { FIELD(m_adsFreeOfferIAP); }

namespace {

Ref<QRVSettingsIAP> RegionalSettings() { return SettingsManager::Instance()->SettingsIAP(); }

template <class T>
std::vector<Ref<T>> Listed(const QRVSettingsIAP::List<T>& list) {
    // A list that is not set becomes an empty one, so callers can loop without a check.
    return list.value_or(std::vector<Ref<T>>{});
}

template <class T>
std::vector<std::string> IdsOf(const std::vector<Ref<T>>& products) {
    // Position i here belongs to product i of the given list.
    std::vector<std::string> ids;
    for (const auto& product : products) ids.push_back(product->ProductIdentifier());
    return ids;
}

}  // namespace

Content_IAP::List<Tarvo::IAP::CoinsLocalStoreProduct> Content_IAP::m_coinsIAP() const {
    return Listed(RegionalSettings()->Coins());
}

Content_IAP::List<Tarvo::IAP::GemsLocalStoreProduct> Content_IAP::m_gemsIAP() const {
    return Listed(RegionalSettings()->Gems());
}

Content_IAP::List<Tarvo::IAP::BattlePassLocalStoreProduct> Content_IAP::m_battlePassIAP() const {
    return Listed(RegionalSettings()->BattlePassIAP());
}

Content_IAP::List<QRV::TierPackLocalStoreProduct> Content_IAP::m_tierPacksIAP() const {
    return Listed(RegionalSettings()->TierPacks());
}

std::vector<std::string> Content_IAP::m_coinsProducts() const { return IdsOf(m_coinsIAP()); }

std::vector<std::string> Content_IAP::m_gemsProducts() const { return IdsOf(m_gemsIAP()); }
