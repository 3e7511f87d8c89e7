/*
 * Keeps a running honour total in the user data, with 0 as the fallback; zero or negative
 * additions return before anything is saved.
 */
#include "regional/duel/QRVHonorPointsManager.h"

#include "app/boot/Rozu.h"
#include "regional/shell/save/QRVTool.h"

namespace QRV {

namespace {

constexpr const char* kAdditiveHonorKey = "INVADDITIVEHONORKEY";

}  // namespace

void QRVHonorPointsManager::AddHonorPoints(int points) {
    if (points <= 0) return;
    QRVTool::setUserDataByKey(kAdditiveHonorKey, QRVTool::getUserDataByKey(kAdditiveHonorKey, 0) + points);
    Rozu::SaveGame();
}

}  // namespace QRV
