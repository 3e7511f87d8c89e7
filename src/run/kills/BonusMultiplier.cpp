/*
 * Keeps a set of the bonus object types eaten, and turns its size and the survival time into
 * points. The set lives in the shared instance until Reset, so finds carry over without that call.
 */
#include "run/kills/BonusMultiplier.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/content/GameplayEffects.h"
#include "run/state/GameLogic.h"

namespace {

constexpr std::array BonusObjectMultiplier{25,  50,   100,  175,  275,  400,  550, 725,
                                           925, 1150, 1400, 1675, 1975, 2300, 2650};

// Survival pays by the period: more in each minute, up to a last one.
constexpr float kSecondsPerPeriod = 10;
constexpr int kPeriodsPerMinute = 6;
constexpr int kLastRisingMinute = 10;

}  // namespace

Ref<BonusMultiplier> BonusMultiplier::Instance() {
    static const Ref<BonusMultiplier> instance = New<BonusMultiplier>();
    return instance;
}

void BonusMultiplier::IncreaseTimesEaten(const std::string& eaten, const std::optional<std::string>& objectName) {
    if (collectedBonusObjects.insert(eaten).second) TarvoAnalytics::ReportFoundObject(objectName.value_or(eaten));
}

int BonusMultiplier::GetBonusObjectPoints() const {
    const size_t found = std::min(collectedBonusObjects.size(), BonusObjectMultiplier.size());
    // Entry n - 1 is the whole bonus for n types, not an addition: 3 types give 100, and 15 or
    // more give 2650.
    return found == 0 ? 0 : BonusObjectMultiplier[found - 1];
}

int BonusMultiplier::GetSurvivalBonus(float time) const {
    const int minutes = ToInt(ConvertSecondsToMinutes(time));
    const int rising = std::min(minutes, kLastRisingMinute);
    // After 130 seconds, minutes is 2 and base is 6 * 3 = 18: six periods at rate 1 and six at
    // rate 2. The ten seconds left add one period at rate 3, which makes 21 before the accessory
    // factor.
    const int base = kPeriodsPerMinute * (rising * (rising + 1) / 2 + kLastRisingMinute * (minutes - rising));
    const int rate = minutes <= kLastRisingMinute ? minutes + 1 : kLastRisingMinute;
    const float periods = std::fmod(time, 60.0f) / kSecondsPerPeriod;
    return ToInt((periods * rate + base) * GameLogic::accessoryEffects().m_survivalBonus);
}
