/*
 * Grants, records and names the purchase that puts one shark's boost, speed and bite at level
 * five. All of it but the purchase sound depends on the `shark` field, which starts as reef, so
 * the field has to hold the right shark before the product is granted or finalised. The grant
 * alone changes progress; finalising plays sounds and builds the record.
 */
#include "regional/store/OneKeyFullLocalStoreProduct.h"

#include "app/boot/App.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundEffect.h"
#include "app/sound/SoundPlayer.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/shell/save/QRVTool.h"
#include "shop/iap/IIAPTransaction.h"
#include "shop/iap/ReconcilableIAP.h"

namespace QRV {

namespace {

constexpr const char* kOneKeyTag = "OneKeyFullLocalStoreProduct";

}  // namespace

void OneKeyFullLocalStoreProduct::addToInventory(TarvoAnalytics::CURRENCY_SOURCES /*source*/) {
    // An exception from the lookup or the unlock check ends here as a log entry, so the caller
    // carries on as after a normal grant.
    try {
        const Ref<SharkRecord> stats = QRVTool::sharkStats(shark);
        SharkProgress& progress = stats->m_progress;
        // Overwrites whatever levels were there: 2, 0 and 4 become 5, 5 and 5, and a repeated
        // grant changes nothing more.
        progress.boostLevel = progress.speedLevel = progress.biteLevel = kFullLevel;
        // Comes after the levels are written, so the check is handed a shark already at full
        // level.
        SharkStats::OfRoot()->checkUnlockBuyNextShark(stats);
    } catch (const std::exception& error) {
        tovi_test::SendLog(tovi_test::MsgLevel::Error, kOneKeyTag, "addToInventory", error.what());
    }
}

LocalStoreProduct::Record OneKeyFullLocalStoreProduct::doFinalise(const Transaction& transaction) {
    // Without a sound player the purchase is finalised silently.
    if (const Handle<SoundPlayer>& sounds = App::soundPlayer()) {
        for (const SoundEffect effect :
             {SoundEffect::sfx_chop_1, SoundEffect::sfx_BubblySurge, SoundEffect::sfx_turtle_boost})
            sounds->PlaySoundEffectAtPos(effect, Vector3(0, 0, 0));
    }
    tovi_test::SendLog(tovi_test::MsgLevel::Info, kOneKeyTag, "doFinalise",
                       "doFinalise: " + transaction->TransactionId());
    // The record ties the transaction to the shark and a count of one `oneKeyFull`; the levels
    // themselves are not in it.
    return New<Tarvo::IAP::ReconcilableIAP>(Tarvo::IAP::ReconcilableIAP::EType::PurchaseReconcilableData,
                                            transaction->TransactionId(), 0, 0, shark, std::nullopt,
                                            Tarvo::IAP::ReconcilableIAP::Counts{{"oneKeyFull", 1}}, "", "");
}

std::string OneKeyFullLocalStoreProduct::GetPackTitle() const {
    return QRVTool::sharkStats(shark)->LocalisedName() + Localization::instance()->Get("FE_UPGRADE_GET_MAX_LEVEL");
}

SoundEffect OneKeyFullLocalStoreProduct::SoundToPlayOnPurchase() const { return SoundEffect::sfx_BuyCoins; }

}  // namespace QRV
