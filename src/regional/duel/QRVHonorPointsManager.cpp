#include "regional/duel/QRVHonorPointsManager.h"

#include "engine/core/Pending.h"

namespace QRV {

void QRVHonorPointsManager::AddHonorPoints(int /*points*/) {
    PENDING();  // the hegemony road comes with the duel mode
}

}  // namespace QRV
