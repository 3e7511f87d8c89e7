/*
 * Lets a pack of goods be sold as a store product: grant, record, title, sound and restore are all
 * handed on to `goods`, which must be set before any of them is called. The second class first
 * pays back coins and gems, then makes the same grant.
 */
#include "regional/store/PackLocalStoreProduct.h"

#include "app/catalog/SharkStats.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/shell/currency/Currency.h"
#include "shop/iap/IIAPTransaction.h"
#include "shop/iap/ReconcilableIAP.h"

namespace QRV {

namespace {

constexpr const char* kPackTag = "PackLocalStoreProduct";

}  // namespace

void PackLocalStoreProduct::addToInventory(TarvoAnalytics::CURRENCY_SOURCES source) {
    tovi_test::SendLog(tovi_test::MsgLevel::Info, kPackTag, "addToInventory", "addToInventory: " + EnumName(source));
    try {
        // What the goods granted before throwing is not undone here.
        goods->addToInventory(source);
    } catch (const std::exception& error) {
        // The order is paid: it is still finalised and recorded.
        tovi_test::SendLog(tovi_test::MsgLevel::Error, kPackTag, "addToInventory", error.what());
    }
}

LocalStoreProduct::Record PackLocalStoreProduct::doFinalise(const Transaction& transaction) {
    // Kept before the record is built, so `lastTransaction` is set even if building it throws.
    lastTransaction = transaction;
    tovi_test::SendLog(tovi_test::MsgLevel::Info, kPackTag, "doFinalise",
                       "doFinalise: " + transaction->TransactionId());
    return goods->generateReconcilableIAP(Tarvo::IAP::ReconcilableIAP::EType::PurchaseReconcilableData,
                                          transaction->TransactionId());
}

std::string PackLocalStoreProduct::GetPackTitle() const { return goods->getTitle(); }

SoundEffect PackLocalStoreProduct::SoundToPlayOnPurchase() const { return goods->SoundToPlayOnPurchase(); }

// The goods restore themselves without being told which transaction it was.
std::string PackLocalStoreProduct::doRestore(const Transaction& /*transaction*/) { return goods->doRestore(); }

// If `back` sets 300 coins and leaves gems at 0, 300 coins are added, the gem call is skipped, and
// the goods follow.
void BackLocalStoreProduct::addToInventory(TarvoAnalytics::CURRENCY_SOURCES source) {
    int coinsBack = 0, gemsBack = 0;
    goods->back(coinsBack, gemsBack);  // from what the player holds before the grant
    // Paid back as a purchase, whatever the source of the grant.
    if (coinsBack > 0)
        Currency::addCoins(coinsBack, TarvoAnalytics::CURRENCY_SOURCES::IAP, SharkStats::EAddCurrencyMode::Animated);
    if (gemsBack > 0)
        Currency::addGems(gemsBack, TarvoAnalytics::CURRENCY_SOURCES::IAP, SharkStats::EAddCurrencyMode::Animated);
    PackLocalStoreProduct::addToInventory(source);
}

}  // namespace QRV
