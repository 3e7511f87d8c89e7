#pragma once

#include "shop/iap/AdsFreeOfferLocalStoreProduct.h"

/// The store's products as they were before the regional store; nothing reads it.
class Settings_IAP : public Asset {
public:
    std::vector<std::string> m_coinsProductsTarvo{"coins1", "coins2", "coins3", "coins4", "coins5", "coins7"};
    std::vector<std::string> m_gemsProductsTarvo{"gems1", "gems2", "gems3", "gems4", "gems5", "gems7"};
    std::vector<Ref<AdsFreeOfferLocalStoreProduct>> m_adsFreeOfferIAP;

    REGISTERED(Settings_IAP, Asset);
};
