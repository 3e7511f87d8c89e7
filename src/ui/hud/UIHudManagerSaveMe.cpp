/*
 * Prices an offer to bring the shark back, shows it, and books the answer. `ShowSaveMe` takes the
 * price from the run's counters and the tuning values, and gives up at once when there is none.
 * Otherwise the panel's answer goes to `SaveMeOffer`, which charges gems, a free continue or a
 * video and tells the run. The counters it raises feed the price of the next offer.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/GameplayEffects.h"
#include "app/progress/BizLogic.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/SharkDeath.h"
#include "ui/hud/UIHudManager.h"

using namespace GameProgress::BizLogic;
using TarvoAnalytics::ESaveMeUsing;

namespace {

/// The price of the next save in gems; nothing when the run may have no more.
std::optional<int> NextSavePrice() {
    // Free and video saves move the price on only when their flags say so. After two gem saves and
    // one video save, with just the ads flag on, the slot is 2 + 1 = 3, the fourth price.
    const int slot = GameLogic::mNumSaveMeDoneWithGems +
                     (mSaveMe_AdsSavesAdvanceGemsSlots ? GameLogic::mNumSaveMeDoneWithVideoAds : 0) +
                     (mSaveMe_FreeSavesAdvanceGemsSlots ? GameLogic::mNumSaveMeDoneWithFreeContinue : 0);
    const int slots = static_cast<int>(mSaveMe_GemsSlotsCost.size());
    if (slots == 0 || GameLogic::mNumSaveMeDone >= mSaveMe_MaxTotalSaves) return std::nullopt;
    if (mSaveMe_LastSaveAtLastGemsSlot && slot >= slots) return std::nullopt;
    // An extra life makes the save free, but it is looked at after the limits, so it does not lift
    // them.
    if (GameLogic::player() && GameLogic::player()->ExtraLifes() > 0) return 0;
    // Past the end of the table the last price stays: with three prices, slot 5 reads index 2.
    return mSaveMe_GemsSlotsCost[slot >= 0 && slot < slots ? slot : slots - 1];
}

/// One offer, from the panel's answer to the run's callback.
struct SaveMeOffer {
    void Answer(SharkDeath::SaveMeResult result) const {
        if (result == SharkDeath::SaveMeResult::NotClicked) return callback(false, false);
        // Counted before the payment, because `Report` sends this total with the current save in
        // it.
        ++GameLogic::mNumSaveMeDone;
        if (result == SharkDeath::SaveMeResult::VideoAds) return SaveByVideo();
        gemsCost > 0 ? SaveByGems() : SaveForFree();
    }

    /// The gems found in this run go first.
    void SaveByGems() const {
        // With 3 gems from the run and a price of 5, the run pays 3 and the stored balance 2.
        const int fromRun = std::min(GameLogic::m_sessionPremiumCurrency, gemsCost);
        // A reference, so that the subtraction below changes the stored balance itself.
        int& balance = Rozu::_Instance->_SharkStats->PremiumCurrency;
        GameLogic::m_sessionPremiumCurrency -= fromRun;
        balance -= gemsCost - fromRun;
        UIHudManager::Instance()->SetGems(balance + GameLogic::m_sessionPremiumCurrency);
        ++GameLogic::mNumSaveMeDoneWithGems;
        Report(ESaveMeUsing::Gems, gemsCost);
        callback(true, false);
        TarvoAnalytics::ReportSpendGemsDuringGame(gemsCost);
        TarvoAnalytics::ReportBoughtItemWithGems("SaveMe", "SaveMe", gemsCost, true, false, "gameRun");
    }

    void SaveForFree() const {
        --GameLogic::accessoryEffects().m_freeContinues;
        ++GameLogic::mNumSaveMeDoneWithFreeContinue;
        Report(IsAdsFree() ? ESaveMeUsing::AdsFreePack : ESaveMeUsing::ExtraLifeItem, 0);
        callback(true, false);
    }

    void SaveByVideo() const {
        ++GameLogic::mNumSaveMeDoneWithVideoAds;
        callback(true, true);
        Report(ESaveMeUsing::VideoAd, 0);
        TarvoAnalytics::ReportBoughtItemWithVideoView("SaveMe", "SaveMe", false);
    }

    void Report(ESaveMeUsing means, int cost) const {
        TarvoAnalytics::ReportSaveMeUsed(GameLogic::mNumSaveMeDone, means, cost, sd->mIapDone, sd->mAdsButtonShown,
                                         sd->mAdsFailedToShown);
    }

    UIHudManager::SaveMeCallback callback;
    int gemsCost;
    Handle<SharkDeath> sd;
};

}  // namespace

void UIHudManager::ShowSaveMe(float seconds, SaveMeCallback callback) {
    const std::optional<int> price = NextSavePrice();
    if (!price) return callback(false, false);
    // The price is fixed here, and the lambda below holds its own copy of the offer, since this
    // local ends before a later answer comes.
    const SaveMeOffer offer{std::move(callback), *price, m_saveMe->GetComponent<SharkDeath>()};
    offer.sd->ShowSaveMeButtons(seconds, *price,
                                {this, [offer](SharkDeath::SaveMeResult result) { offer.Answer(result); }});
}
