/*
 * Checks the conditions for asking for a rating, cheapest refusal first being the saved "done"
 * flag, and reports a yes to tracking.
 */
#include "regional/shell/QRVLogic.h"

#include "analytics/tracking/QRVTracking.h"
#include "engine/core/Register.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/save/UserDataKey.h"
#include "run/state/GameLogic.h"

namespace QRV {

REGISTER(QRVLogic) {}

bool QRVLogic::RateMe(Action<> /*rateMePopupClosed*/) {
    if (QRVTool::getUserDataByKey(UserDataKey::RATE_ME_DONE, false)) return false;
    // With no saved time the default is MinValue, so the wait counts as over; exactly 24 hours,
    // like exactly 25000 points, is enough.
    const DateTime lastAsked = QRVTool::getUserDataByKey(UserDataKey::RATE_ME_TIME, DateTime::MinValue());
    if (DateTime::UtcNow() - lastAsked < RATE_ME_LATER) return false;
    if (GameLogic::playerScore() < RATE_ME_POINTS_NEED) return false;
    QRVTracking::Instance()->rateMeShown();
    return true;
}

}  // namespace QRV
