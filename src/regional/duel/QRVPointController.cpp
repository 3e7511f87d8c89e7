#include "regional/duel/QRVPointController.h"

#include "regional/shell/CelebrationDataReportManager.h"

namespace QRV {

bool QRVPointController::parsePoint(const Value& node, std::string_view key) {
    const Value* number = node.IsMap() ? node.Find(key) : nullptr;
    if (!number || !number->IsNumber()) return false;
    const int balance = number->ToInt();
    if (balance < point) {
        CelebrationDataReportManager::Instance()->reportedData(ReportedSummerCelebrationType::ExpendMatchScore,
                                                               point - balance);
    }
    point = balance;
    return true;
}

}  // namespace QRV
