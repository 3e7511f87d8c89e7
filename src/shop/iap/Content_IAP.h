#pragma once

#include "foundation/Prelude.h"

class AdsFreeOfferLocalStoreProduct;

namespace QRV {
class TierPackLocalStoreProduct;
}

namespace Tarvo::IAP {
class BattlePassLocalStoreProduct;
class CoinsLocalStoreProduct;
class DiscoveryPackLocalStoreProduct;
class GemsLocalStoreProduct;
class SharkOfferLocalStoreProduct;
}  // namespace Tarvo::IAP

/// The real-money products as the rest of the game reaches them. Only the ads-free offers are set here, and this
/// edition leaves them empty; every other list is read anew from the regional product settings on each call.
class Content_IAP : public Asset {
public:
    template <class T>
    using List = std::vector<Ref<T>>;

    List<Tarvo::IAP::CoinsLocalStoreProduct> m_coinsIAP() const;
    List<Tarvo::IAP::GemsLocalStoreProduct> m_gemsIAP() const;
    List<Tarvo::IAP::BattlePassLocalStoreProduct> m_battlePassIAP() const;
    List<QRV::TierPackLocalStoreProduct> m_tierPacksIAP() const;
    /// This edition sells no shark on its own.
    List<Tarvo::IAP::SharkOfferLocalStoreProduct> m_sharkOffersIAP() const { return {}; }
    /// Nor discovery packs.
    List<Tarvo::IAP::DiscoveryPackLocalStoreProduct> m_discoveryPacksIAP() const { return {}; }
    /// The product ids of the coin and gem packs, in their order.
    std::vector<std::string> m_coinsProducts() const;
    std::vector<std::string> m_gemsProducts() const;

    List<AdsFreeOfferLocalStoreProduct> m_adsFreeOfferIAP;

    REGISTERED(Content_IAP, Asset);
};
