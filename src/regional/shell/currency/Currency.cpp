/*
 * Reads and changes the player's coins and gems through the root SharkStats and reports what was
 * changed. Gains are reported to TarvoAnalytics and losses to QRVTracking, with the sign of the
 * amount choosing between them; zero is passed to the balance but reported to neither. Duel points
 * are read here from the point controller and are not changed here.
 */
#include "regional/shell/currency/Currency.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/tracking/QRVTracking.h"
#include "regional/duel/QRVPointController.h"
#include "regional/shell/QRVManager.h"

namespace QRV::Currency {

int coins() { return SharkStats::OfRoot()->Currency; }

int gems() { return SharkStats::OfRoot()->PremiumCurrency; }

double points() { return QRVManager::Instance()->pointController->point; }

void addCoins(int amount, TarvoAnalytics::CURRENCY_SOURCES source, SharkStats::EAddCurrencyMode mode) {
    SharkStats::OfRoot()->AddCurrency(amount, mode);
    if (amount > 0) TarvoAnalytics::ReportCoinsCollected(amount, source);
    if (amount < 0) QRVTracking::Instance()->currency(Type::Coins, amount, source);
}

void addGems(int amount, TarvoAnalytics::CURRENCY_SOURCES source, SharkStats::EAddCurrencyMode mode) {
    SharkStats::OfRoot()->AddPremiumCurrency(amount, mode);
    if (amount > 0) TarvoAnalytics::ReportGemsCollected(amount, source);
    if (amount < 0) QRVTracking::Instance()->currency(Type::Gems, amount, source);
}

// Takes the price as a positive number: for 30 gems the balance gets -30, the sink report 30 and
// the currency report -30. Unlike addGems with -30, it also reports what was bought.
void minusGems(int amount, TarvoAnalytics::CURRENCY_SOURCES sink, const std::string& virtualGood, int buyNumber,
               SharkStats::EAddCurrencyMode mode) {
    SharkStats::OfRoot()->AddPremiumCurrency(-amount, mode);
    QRVTracking::Instance()->economiesSink(EnumName(sink), virtualGood, "Gems", buyNumber, amount);
    QRVTracking::Instance()->currency(Type::Gems, -amount, sink);  // the sign is what marks it as spent
}

}  // namespace QRV::Currency
