#pragma once

#include <set>

#include "foundation/Prelude.h"

/// Counts the distinct bonus objects found in a run, and works out the two bonuses that are paid at its end.
class BonusMultiplier : public Object {
public:
    static Ref<BonusMultiplier> Instance();

    /// Analytics hears of each type once, under `objectName` when there is one.
    void IncreaseTimesEaten(const std::string& eaten, const std::optional<std::string>& objectName);
    int AmountCollected() const { return static_cast<int>(collectedBonusObjects.size()); }
    void Reset() { collectedBonusObjects.clear(); }

    int GetBonusObjectPoints() const;
    /// For so many seconds survived.
    int GetSurvivalBonus(float time) const;
    static double ConvertSecondsToMinutes(double seconds) { return seconds / 60; }
    static double ConvertMillisecondsToMinutes(double milliseconds) { return milliseconds / 60'000; }

private:
    std::set<std::string> collectedBonusObjects;
};
