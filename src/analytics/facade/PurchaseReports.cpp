#include "analytics/facade/TarvoAnalytics.h"
#include "engine/core/Pending.h"

namespace TarvoAnalytics {

void ReportIAPPurchasedTarvo(const Tarvo::IAP::ILocalStoreProduct& product,
                             const Tarvo::IAP::IIAPTransaction& transaction) {
    PENDING();
}

void ReportCoinsPurchased(const Tarvo::IAP::CoinsLocalStoreProduct& product,
                          const Tarvo::IAP::IIAPTransaction& transaction) {
    PENDING();
}

void ReportGemsPurchased(const Tarvo::IAP::GemsLocalStoreProduct& product,
                         const Tarvo::IAP::IIAPTransaction& transaction) {
    PENDING();
}

void ReportReceiptVerificationSuccess(const Tarvo::IAP::IIAPTransaction& transaction) { PENDING(); }

TextMap GetPrePurchaseData(const Tarvo::IAP::ILocalStoreProduct& product) {
    PENDING();
    return {};
}

TextMap GetPrePurchaseDataTarvo(const Tarvo::IAP::ILocalStoreProduct& product) {
    PENDING();
    return {};
}

void ReportUpsellSetup(std::string_view source, std::string_view item) { PENDING(); }

void ReportUpsellSetup_BuyShark(SharkType shark) { PENDING(); }

void ReportUpsellSetup_Attribute(std::string_view attribute, int coins) { PENDING(); }

void ReportUpsellSetup_Item(std::string_view name) { PENDING(); }

void ReportUpsellSetup_SaveMe() { PENDING(); }

void ReportUpsellBegin(bool isPremium, int amount) { PENDING(); }

void ReportUpsellAction(EUpsellAction upsellAction) { PENDING(); }

void ReportOfferAction(const NewsOffer* offer, EOfferOrigin origin, EOfferAction action, bool firstImpresion,
                       int numOffersViewed, int maxOffers, int index, std::string_view popupid) {
    PENDING();
}

void ReportViewedItemPopUp(std::string_view itemName, std::string_view itemType, ViewedItemPopupAction popupAction,
                           float salesDiscount, std::string_view setSku) {
    PENDING();
}

void ReportVideoViewSuccess(std::string_view location, std::string_view provider, std::string_view currencyType,
                            int currencyAmount) {
    PENDING();
}

void ReportVideoViewFailure(std::string_view location, std::string_view provider, std::string_view currencyType,
                            int currencyAmount, std::string_view reason) {
    PENDING();
}

void ReportViewedInterstitial(std::string_view typeId, std::string_view contextId, std::string_view dismissResult) {
    PENDING();
}

void ReportNewGameButtonClicked(std::string_view promoName) { PENDING(); }

int ReportIAPTaskStart(EIAPTaskOrigin origin) {
    PENDING();
    return {};
}

void ReportIAPTaskResult(EIAPTaskOrigin origin, const Tarvo::IAPResult& iapResult, int retry) { PENDING(); }

void ReportTopUpFunnelStart(bool reset) { PENDING(); }

void ReportTopUpFunnel(ETopUpAction action, ETopUpOrigin origin, std::string_view recommendedIAP,
                       std::string_view purchasedIAP) {
    PENDING();
}

void ReportIAPStoreEntry(EIAPStoreOrigin origin, std::string_view tab) { PENDING(); }

void ReportIAPStoreProductAction(EIAPStoreAction action, EIAPStoreKey key, std::string_view productId) { PENDING(); }

void ReportItemsShopEntry(SharkType sharkType) { PENDING(); }

void ReportIAPShopTime(std::string_view prevScreen, std::string_view currentScreen, float timeSpent, int minFPS,
                       int maxFPS, int avgFPS) {
    PENDING();
}

void ReportIAPPackAction(EIAPPackAction action, std::string_view iapProductID) { PENDING(); }

void ReportBoughtPowerUpCurrency(std::string_view sku, int coins, std::string_view currency) { PENDING(); }

}  // namespace TarvoAnalytics
