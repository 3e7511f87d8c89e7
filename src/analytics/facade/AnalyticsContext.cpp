/*
 * Derives what reports say about the player from the shared values of this namespace and from
 * SharkStats: days, open time, spending and shark progress. The shark progression functions all
 * pass through Progression, which logs an exception and answers 0 so that the caller can carry on.
 * ComputeDayCounters and ReportFirstTimeFunnelStage also write the shared values, so when and how
 * often they are called matters.
 */
#include <algorithm>

#include "analytics/facade/AnalyticsSenders.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/BizLogic.h"
#include "foundation/logging/ZQ.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "services/platform/FirebaseManager.h"

namespace TarvoAnalytics {
namespace {

constexpr int kDolphinDollars = 5;
constexpr int kWhaleDollars = 20;
constexpr uint32_t kProgressPerGem = 100;
constexpr int kLastSizeLevel = 10;

// Size level 1 gives 0 and level 10 gives 9 until growth reaches 1, then 10. For shark 2 bandStart
// is 42, so level 4 gives 45; a locked shark gives 0 without bandStart.
int Progression(SharkType sharkType, int bandStart) {
    try {
        const SharkProgress& progress = SharkStats::OfRoot()->GetStats(sharkType)->m_progress;
        if (progress.playLocked) return 0;
        const bool fullyGrown = progress.sizeLevel == kLastSizeLevel && progress.growth() == 1;
        return bandStart + (fullyGrown ? kLastSizeLevel : progress.sizeLevel - 1);
    } catch (const std::exception& error) {
        ZQ::Analytics.Error(Concat("Detected Exception while calculating GetProgressForShark ", error));
        return 0;
    }
}

SharkType OrActive(SharkType type) { return type == SharkType::none ? ActiveShark() : type; }

}  // namespace

// Calendar dates are compared, so 23:59 to 00:01 the next day counts as 1. A past that lies ahead
// of recent gives 0.
int GetDaysSince(DateTime recent, DateTime past) { return std::max((recent.Date() - past.Date()).Days(), 0); }
int GetDaysSince(DateTime past) { return GetDaysSince(QRV::ServerTimeManager::Now(), past); }
int GetDaysSinceTarvo(DateTime past) { return GetDaysSince(DateTime::Now(), past); }

void ComputeDayCounters() {
    using GameProgress::BizLogic::m_firstGame, GameProgress::BizLogic::m_lastPlayed;
    m_DaysSinceLastPlayed = GetDaysSince(m_lastPlayed);
    m_RealDay = GetDaysSince(m_firstGame);
    m_LastRealDay = GetDaysSince(m_lastPlayed, m_firstGame);
    // m_lastPlayed must still hold the previous play here: once it is today, the function stops at
    // this line.
    if (m_DaysSinceLastPlayed < 1 || m_RealDay < 1) return;

    ++m_GameDay;
    m_DaysInARow = m_DaysSinceLastPlayed == 1 ? m_DaysInARow + 1 : 0;
    const int newDays = std::min<int>(m_RealDay - m_LastRealDay, m_sessionsPerDay.size());
    for (int day = m_RealDay; day < m_RealDay + newDays; ++day) m_sessionsPerDay[day % m_sessionsPerDay.size()] = 0;
}

int64_t GetAppOpenTime() {
    // Adds the time since the last save to the saved total: 100, with a save at 30.0 and a clock
    // at 45.7, gives 115. The two saved values must move together or time is counted twice.
    return m_TotalAppOpenTime + static_cast<int64_t>(Time::RealSinceStartup() - m_AppOpenTimeAtLastSave);
}

std::string GetSpenderType() {
    if (m_TotalDollarsPurchased >= kWhaleDollars) return "Whale";
    if (m_TotalDollarsPurchased >= kDolphinDollars) return "Dolphin";
    return HasEverSpentMoney() ? "Minnow" : "Krill";
}

uint32_t CalculateGameProgress() {
    const uint32_t gems = static_cast<uint32_t>(m_TotalGemsPurchased) + m_GemsCollectedTotal;
    // Three gems and 250 coins, bought or collected, give 300 + 250, and having spent money adds
    // 1, so 551.
    return gems * kProgressPerGem + m_TotalCoinsPurchased + m_CoinsCollectedTotal + (HasEverSpentMoney() ? 1 : 0);
}

SharkType ActiveShark() { return SharkStats::OfRoot()->currentShark; }

// Keeps an index into the PerShark arrays in range; -1 lands on row 0.
size_t RowOf(SharkType shark) { return std::clamp(static_cast<int>(shark), 0, NUM_SHARKS - 1); }

int SharkGrowthLevel() {
    try {
        return SharkStats::OfRoot()->CurrentStats()->m_progress.sizeLevel;
    } catch (const std::exception& error) {
        ZQ::Analytics.Error(Concat("Detected Exception while calculating SharkGrowthLevel: ", error));
        return 0;
    }
}

int GetProgressForSharkAbsolute(SharkType sharkType) { return Progression(sharkType, 0); }
int GetProgressForShark(SharkType sharkType) {
    return Progression(sharkType, static_cast<int>(sharkType) * NUM_LEVELS);
}
int GetSharkProgressionInt(SharkType type) { return GetProgressForShark(OrActive(type)); }
int GetSharkProgressionAbsoluteInt(SharkType type) { return GetProgressForSharkAbsolute(OrActive(type)); }
std::string GetSharkProgression() { return ToText(GetSharkProgressionInt()); }

int GetMaxSharkProgression() {
    int highest = 0;
    // Bands start 21 apart, so a higher-numbered unlocked shark wins: shark 3 at its start gives
    // 63, a fully grown shark 2 only 52.
    for (const SharkType type : SharkStats::basicTypes()) highest = std::max(highest, GetProgressForShark(type));
    return highest;
}

int GetTotalSharkProgression() {
    int total = 0;
    for (const SharkType type : SharkStats::basicTypes()) total += GetProgressForShark(type);
    return total;
}

void ReportFirstTimeFunnelStage(FUNNEL_STEPS step) {
    if (!m_IsUserInFirstTimeFunnel) return;
    // Steps count only forwards; a repeated or earlier one sends no funnel report.
    if (static_cast<int>(step) > mLastFirstFunnelStep) {
        mLastFirstFunnelStep = static_cast<int>(step);
        // exchange stores the new time and returns the old one, so the report carries the seconds
        // between: 120 then 165 sends 45.
        const int64_t previous = std::exchange(m_LastFunnelEventTime, GetAppOpenTime());
        Send(&Sender::ReportFirstTimeFunnelStage, EnumName(step), static_cast<int>(m_LastFunnelEventTime - previous));
    }
    if (step == FUNNEL_STEPS::StartGame) FirebaseManager::SendEventTutorialBegin();
    if (step == FUNNEL_STEPS::GameOver) FirebaseManager::SendEventTutorialCompleted();
}

}  // namespace TarvoAnalytics
