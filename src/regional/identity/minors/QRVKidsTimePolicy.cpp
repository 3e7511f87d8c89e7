/*
 * Starts one coroutine with the component: it waits for a logged-in, real-named profile, stops for
 * an adult, and for a minor books a minute and checks the hour once a minute. The first failed
 * check ends that loop for good, and a popup whose closing quits the game is kept up from then on.
 * The day's minutes decide when the reminder to rest appears; the coroutine does not end play over
 * them.
 */
#include "regional/identity/minors/QRVKidsTimePolicy.h"

#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Application.h"
#include "engine/core/Register.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/identity/minors/KidsPolicyHolidayUtil.h"
#include "regional/identity/minors/QRVKidsRecordManager.h"
#include "regional/identity/minors/QRVPlayerPrefHelper.h"
#include "regional/identity/minors/QRVPopupKidTime.h"
#include "ui/framework/Popup_Message.h"

namespace QRV {
namespace {

constexpr float kSecondsBetweenChecks = 60;

bool IsPlayHour() { return KidsPolicyHolidayUtil::isHoliday(KidsPolicyTimeUtil::serverTime()); }

int MinutesToday() { return QRVPlayerPrefHelper::getUserDataByKey(QRVKidsRecordManager::KIDS_ONE_DAY_RECORD, 0); }

}  // namespace

REGISTER(QRVKidsTimePolicy) {}

void QRVKidsTimePolicy::Awake() {
    profileInfo = GetComponent<QRVKidsValidate>();
    startCheckTask();
}

void QRVKidsTimePolicy::startCheckTask() { StartRoutine(Watch()); }

Routine QRVKidsTimePolicy::Watch() {
    while (!profileInfo || !profileInfo->brisakLogin || !profileInfo->isRealNamed()) co_await NextFrame();
    if (profileInfo->isAdult()) co_return;

    while (true) {
        // The minute is booked before the check and the wait, so a session of ten seconds already
        // counts as one.
        QRVKidsRecordManager::updateDayTimeRecord(1);
        if (doCheck() != TimePolicyType::OK) break;
        checkKidRewardTip();
        co_await Seconds(kSecondsBetweenChecks);
    }
    QRVTracking::Instance()->timeLimited(EnumName(TimePolicyType::CANT_PLAY));
    while (!Application::IsQuitRequested()) {  // a change of scene sweeps popups away
        // The handle turns false once the popup is gone; the outer loop then shows it again unless
        // quitting was requested.
        const Handle<Popup_Message> popup = QRVPopupKidTime::show("QRV_KIDS_TITLE_TIMELIMIT", "IG_POPUP_QUIT_TITLE",
                                                                  [](ECloseAction) { Rozu::quitGame(); });
        while (popup) co_await NextFrame();
    }
}

QRVKidsTimePolicy::TimePolicyType QRVKidsTimePolicy::doCheck() const {
    return IsPlayHour() ? TimePolicyType::OK : TimePolicyType::CANT_PLAY;
}

bool QRVKidsTimePolicy::checkOneDayTime() const {
    // 90 recorded minutes give true outside the play hour but false inside it, where 180 are
    // needed.
    return MinutesToday() >= (IsPlayHour() ? HOLIDAY_MAX_TIME : DAY_MAX_TIME);
}

void QRVKidsTimePolicy::checkKidRewardTip() {
    // Returning here leaves `tiped` false, so a threshold passed outside the front end is caught
    // at the first check back in it.
    if (tiped || !Rozu::_FlowManager || Rozu::_FlowManager->State != FlowManager::EState::InFrontEnd) return;
    if (MinutesToday() < (IsPlayHour() ? TimeToBonusHoliday : TimeToBonus)) return;
    tiped = true;
    QRVPopupKidTime::show("QRV_ANTIADD_POPUP_TITLE", "WX_CONFIRM", nullptr);
}

}  // namespace QRV
