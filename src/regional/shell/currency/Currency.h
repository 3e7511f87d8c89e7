#pragma once

#include <string>

#include "app/catalog/SharkStats.h"

namespace TarvoAnalytics {
enum class CURRENCY_SOURCES : int;
}

/// How the regional features change the player's coins and gems, so that every change is also reported.
namespace QRV::Currency {

ENUM(Type, Coins, Gems, Points);

int coins();
int gems();
/// Duel points.
double points();

// The amount may be negative.
void addCoins(int amount, TarvoAnalytics::CURRENCY_SOURCES source, SharkStats::EAddCurrencyMode mode);
void addGems(int amount, TarvoAnalytics::CURRENCY_SOURCES source, SharkStats::EAddCurrencyMode mode);

void minusGems(int amount, TarvoAnalytics::CURRENCY_SOURCES sink, const std::string& virtualGood, int buyNumber,
               SharkStats::EAddCurrencyMode mode);

}  // namespace QRV::Currency
