/*
 * Turns currency changes into entries of the game-information log. Changes arrive either through
 * the tracker's `currencyUpdate`, with a signed count, or through the nested sender's purchase
 * reports, with a plain cost. Both ways meet in `roleIncomeUpdate`, which builds the one record
 * layout and sends it. That method is static, so the nested sender needs no tracker object to
 * reach it.
 */
#include "analytics/tracking/QRVTrackerBrisak.h"

#include <cstdlib>

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/tracking/QRVTracking.h"
#include "engine/core/Format.h"
#include "regional/identity/IAPCNManager.h"
#include "regional/shell/currency/Currency.h"

namespace QRV {
namespace {

constexpr const char* kLogId = "91";
constexpr const char* kLogKey = "role-income-update";

}  // namespace

void QRVTrackerBrisak::init() { QRVTracking::Instance()->addTracker(New<QRVTrackerBrisak>()); }

void QRVTrackerBrisak::currencyUpdate(Currency::Type currency, int count, int remains, std::string_view source) {
    // The sign becomes the direction and the count its magnitude: -50 is logged as a decrease of
    // 50. A count of 0 is logged as a decrease of 0.
    roleIncomeUpdate(count > 0, currency, std::abs(count), remains, source);
}

std::string QRVTrackerBrisak::itemName(Currency::Type currency) {
    switch (currency) {
        case Currency::Type::Coins: return "金币";
        case Currency::Type::Gems: return "宝石";
        case Currency::Type::Points: return "珍珠";
    }
    // A type without a display name above falls back to its enumerator's name.
    return EnumName(currency);
}

void QRVTrackerBrisak::roleIncomeUpdate(bool isIncrease, Currency::Type currency, int count, int remains,
                                        std::string_view source) {
    // The two flags go out as the texts "1" and "0", while the counts stay numbers. Every currency
    // but coins is marked precious.
    const ValueMap record{{"roleLevel", TarvoAnalytics::GetMaxSharkProgression()},
                          {"roleVipLevel", 0},
                          {"updateType", isIncrease ? "1" : "0"},
                          {"itemId", EnumName(currency)},
                          {"itemName", itemName(currency)},
                          {"isPrecious", currency == Currency::Type::Coins ? "0" : "1"},
                          {"itemCount", count},
                          {"remains", remains},
                          {"custom", std::string(source)}};
    IAPCNManager::Instance().sendGameInfoLog(kLogId, kLogKey, record);
}

void QRVTrackerBrisak::QRVTarvoAnalyticsBrisak::ReportBoughtAttribute(std::string_view shark,
                                                                      std::string_view attribute, int level, int coins,
                                                                      std::string_view) {
    // The parts are joined without a separator, so "Hammer", "Bite" and 3 give "HammerBite3". The
    // balance is read at this moment, so it reflects the purchase only if the coins have already
    // been taken.
    roleIncomeUpdate(false, Currency::Type::Coins, coins, Currency::coins(), Concat(shark, attribute, level));
}

void QRVTrackerBrisak::QRVTarvoAnalyticsBrisak::ReportBoughtSharkWithCoins(std::string_view shark, int coins,
                                                                           std::string_view, int, std::string_view) {
    roleIncomeUpdate(false, Currency::Type::Coins, coins, Currency::coins(), shark);
}

void QRVTrackerBrisak::QRVTarvoAnalyticsBrisak::ReportBoughtSharkWithGems(std::string_view shark, int gems,
                                                                          std::string_view, int, std::string_view) {
    roleIncomeUpdate(false, Currency::Type::Gems, gems, Currency::gems(), shark);
}

void QRVTrackerBrisak::QRVTarvoAnalyticsBrisak::ReportCurrencyCollected(std::string_view source, bool isPremiumCurrency,
                                                                        int amount, int coinBalance, int gemBalance) {
    roleIncomeUpdate(true, isPremiumCurrency ? Currency::Type::Gems : Currency::Type::Coins, amount,
                     isPremiumCurrency ? gemBalance : coinBalance, source);
}

}  // namespace QRV
