#pragma once

#include "foundation/Prelude.h"

namespace QRV {

class QRVKidsValidate;

/// Watches a real-named minor: counts each minute of play, and outside the allowed hour leaves only the way out.
class QRVKidsTimePolicy : public Component {
public:
    CLASS_ENUM(TimePolicyType, OK, CANT_PLAY);

    // Minutes.
    static constexpr double DAY_MAX_TIME = 90;
    static constexpr double HOLIDAY_MAX_TIME = 180;
    static constexpr double TimeToBonus = 60;
    static constexpr double TimeToBonusHoliday = 150;

    void startCheckTask();
    TimePolicyType doCheck() const;
    /// Whether the day's minutes are used up.
    bool checkOneDayTime() const;
    /// Suggests a rest, once, in the menus.
    void checkKidRewardTip();

private:
    void Awake() override;
    Routine Watch();

    Handle<QRVKidsValidate> profileInfo;
    bool tiped = false;

    REGISTERED(QRVKidsTimePolicy, Component);
};

}  // namespace QRV
