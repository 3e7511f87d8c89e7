/*
 * Runs a restore of several purchase records in a started game and compares the player's balances,
 * the analytics counters and the returned alert text with their values before the call. The checks
 * use differences, so the starting balance does not matter. The helpers build the records and the
 * expected text from localization keys, which keeps the test independent of the wording.
 */
#include <gtest/gtest.h>

#include "analytics/facade/AnalyticsContext.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "sharks/SharkType.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/iap/ReconcilableRestorer.h"
#include "support/Game.h"

namespace {

using Tarvo::IAP::ReconcilableIAP;
using Tarvo::IAP::ReconcilableRestorer;
using Kind = ReconcilableIAP::EType;

std::string T(std::string_view key) { return Localization::instance()->Get(key); }

Ref<ReconcilableIAP> Record(int coins, int gems, SharkType shark, std::optional<ReconcilableIAP::Counts> rewards = {}) {
    return New<ReconcilableIAP>(Kind::PurchaseReconcilableData, "T", coins, gems, shark, std::nullopt,
                                std::move(rewards), "", "");
}

// An empty middle still leaves both line breaks, so the two messages are then separated by a blank
// line.
std::string Message(std::string_view middle) {
    return T("FE_CLOUDSAVE_RECONCILED_PURCHASES_ALERT_MESSAGE1") + "\n" + std::string(middle) + "\n" +
           T("FE_CLOUDSAVE_RECONCILED_PURCHASES_ALERT_MESSAGE2");
}

}  // namespace

TEST(ReconcilableRestorer, GrantsEveryRecordAgainAndNamesWhatCameBackOnce) {
    Game game;
    game.GoToMainMenu();
    SharkStats& stats = *SharkStats::OfRoot();
    const int coins = stats.Currency;
    const int gems = stats.PremiumCurrency;
    const Ref<SharkRecord> hammerhead = stats.GetStats(SharkType::hammerhead);
    // Locked by hand, so the later check shows that the restore itself unlocked the shark.
    hammerhead->m_progress.playLocked = true;
    const int purchases = TarvoAnalytics::m_TotalPurchaseCount;
    const int coinsBought = TarvoAnalytics::m_TotalCoinsPurchased;

    // The coins are 100 bought plus 50 from the rewards, so 150 in all. Two records name the
    // hammerhead, but the message lists it once.
    const std::string message =
        ReconcilableRestorer::RestoreAll({Record(100, 0, SharkType::none, ReconcilableIAP::Counts{{"Coins", 50}}),
                                          Record(0, 1200, SharkType::hammerhead), Record(0, 0, SharkType::hammerhead)});
    EXPECT_EQ(stats.Currency, coins + 150);
    EXPECT_EQ(stats.PremiumCurrency, gems + 1200);
    EXPECT_EQ(TarvoAnalytics::m_TotalCoinsPurchased, coinsBought + 100);  // the promo's coins are no purchase
    // The third record carries no currency and still counts as a purchase.
    EXPECT_EQ(TarvoAnalytics::m_TotalPurchaseCount, purchases + 3);
    EXPECT_FALSE(hammerhead->m_progress.playLocked);
    EXPECT_EQ(message, Message("1,200 " + T("FE_POPUP_IAP_GEMS") + ", 150 " + T("FE_POPUP_IAP_COINS") + ", " +
                               hammerhead->LocalisedName()));

    EXPECT_EQ(ReconcilableRestorer::RestoreAll({}), Message(""));
    EXPECT_EQ(TarvoAnalytics::m_TotalPurchaseCount, purchases + 3);
}
