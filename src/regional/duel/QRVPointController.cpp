/*
 * Fetches the duel balance from the server and keeps the last number it named. Replies pass
 * through OnPointAnswered into parsePoint, which stores the balance and raises a change flag; the
 * menus' counter later takes that flag through makeClean to decide whether to animate.
 */
#include "regional/duel/QRVPointController.h"

#include "engine/core/Format.h"
#include "regional/duel/DuelProtocols.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/identity/QRVProtocolManager.h"
#include "regional/shell/celebrations/CelebrationDataReportManager.h"

namespace QRV {

void QRVPointController::requestPoint(Action<bool> callBack) {
    if (isRequesting) {
        if (callBack) callBack(false);
        return;
    }
    isRequesting = true;
    QRVProtocolManager::Instance()->point->request(
        QRVPVPManager::Instance()->UserID(), {this, [this, callBack](const Value& request, const Value& response) {
                                                  OnPointAnswered(request, response, callBack);
                                              }});
}

void QRVPointController::OnPointAnswered(const Value& request, const Value& response, const Action<bool>& callBack) {
    // Request and reply both null counts as no answer at all.
    const bool answered = !request.IsNull() || !response.IsNull();
    bool success = answered && response.IsMap() && response.Contains("data") && !response.Contains("err");
    if (success && !parsePoint(response["data"], "pvppoint")) {
        // A reply without a usable number makes the balance unknown again, so hasPoint() turns
        // false and the next checkPoint asks the server anew.
        point = INVALID_POINT;
        success = false;
    }
    // The request still counts as under way here, so a requestPoint made from inside the callback
    // is answered false at once.
    if (callBack) callBack(success);
    isRequesting = false;
}

bool QRVPointController::parsePoint(const Value& node, std::string_view key) {
    const Value* number = node.IsMap() ? node.Find(key) : nullptr;
    if (!number || !number->IsNumber()) return false;
    const double balance = number->ToDouble();
    if (balance == point) return true;
    // A fall from 500 to 380 reports 120 spent. The first balance replaces -1, so 0 or more is
    // never taken for spending.
    if (balance < point) {
        CelebrationDataReportManager::Instance()->reportedData(ReportedSummerCelebrationType::ExpendMatchScore,
                                                               static_cast<int>(point - balance));
    }
    isDirty = true;
    point = balance;
    return true;
}

bool QRVPointController::makeClean() { return std::exchange(isDirty, false); }

std::string QRVPointController::Point() const { return Format("{0:N0}", point); }

}  // namespace QRV
