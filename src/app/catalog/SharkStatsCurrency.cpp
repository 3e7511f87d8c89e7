/*
 * Changes the player's two balances and books the result of a run. The two add methods share Add,
 * which updates the balance first and then decides how the currency display learns of it. The two
 * methods that end a run share BookRun for money and growth, and differ in the condition under
 * which the next shark's buy lock is removed.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/catalog/SharkStats.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "services/device/DevicePerformanceManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"

namespace {

using Mode = SharkStats::EAddCurrencyMode;

// The sum is formed in a double, which holds it exactly where int addition would overflow:
// 2147483647 plus 1 is 2147483648 before ToInt converts it back.
void AddSaturating(int& balance, int amount) { balance = ToInt(static_cast<double>(balance) + amount); }

void Add(int& balance, int amount, Mode mode, ECurrencyType type) {
    AddSaturating(balance, amount);
    const auto display = CurrencyManager::Instance();
    // A silent addition is followed by flying coins that count themselves in, which weak devices do not draw.
    const bool weakDevice = Tarvo::DevicePerformanceManager::Instance().DeviceQuality() == Tarvo::DeviceQuality::Low;
    // Set sends the display the new total, while the other branch sends just the amount added. A
    // silent addition on a stronger device reaches neither.
    if (mode == Mode::Set) {
        display->SetCurrency(balance, type);
    } else if (mode == Mode::Animated || weakDevice) {
        display->AddCurrency(amount, type);
    }
}

}  // namespace

void SharkStats::AddCurrency(int amount, Mode mode) { Add(Currency, amount, mode, ECurrencyType::Coins); }

void SharkStats::AddPremiumCurrency(int amount, Mode mode) { Add(PremiumCurrency, amount, mode, ECurrencyType::Gems); }

void SharkStats::SetCurrency(int amount, ECurrencyType currencyType) {
    // A negative amount becomes 0 before it is stored or shown, so balance and display agree. Any
    // type other than Coins selects the premium balance.
    amount = std::max(amount, 0);
    (currencyType == ECurrencyType::Coins ? Currency : PremiumCurrency) = amount;
    CurrencyManager::Instance()->SetCurrency(amount, currencyType);
}

void SharkStats::AddToSharkStats(int coins, int gems, float growth) {
    // The run has to be booked first, because the growth it adds can raise the size level that the
    // unlock condition reads.
    BookRun(coins, gems, growth);
    if (canUnlockBuyNextShark(CurrentStats()->m_progress)) RemoveBuyLockFromNextShark(currentShark);
}

// Full growth is enough here and upgrade levels are not looked at. The provider argument is
// accepted but not used.
void SharkStats::AddToSharkStatsTarvo(int coins, int gems, float growth, SharkProvider) {
    BookRun(coins, gems, growth);
    if (CurrentStats()->m_progress.growth() >= 1) RemoveBuyLockFromNextShark(currentShark);
}

void SharkStats::BookRun(int coins, int gems, float growth) {
    const auto events = GameEventsManagersController::Instance();
    // Chosen once, so the coins and gems of one run are reported under the same source.
    const auto source =
        events->IsPlayingGameEvent ? events->GetCurrencyResource() : TarvoAnalytics::CURRENCY_SOURCES::GameRun;
    AddSaturating(Currency, coins);
    TarvoAnalytics::ReportCoinsCollected(coins, source);
    AddSaturating(PremiumCurrency, gems);
    TarvoAnalytics::ReportGemsCollected(gems, source);

    const Ref<Stats> stats = CurrentStats();
    stats->GrowTo(stats->m_progress.growth() + growth);
    // Being on the top level counts as fully grown, however much of that level remains: with 10
    // levels, a shark on level 10 at growth 0.93 is set to 1.
    if (stats->m_progress.sizeLevel == stats->maxNumLevels()) stats->m_progress.SetGrowth(1);
}
