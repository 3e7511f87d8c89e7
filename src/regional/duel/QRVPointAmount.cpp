/*
 * Shows the duel balance by passing it from the shared point controller to a number label each
 * time the counter is enabled or told to update. It keeps no balance of its own.
 */
#include "regional/duel/QRVPointAmount.h"

#include <cmath>

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "regional/duel/QRVPointController.h"
#include "regional/duel/QRVQuantities.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/keys/TemplatePath.h"
#include "regional/shell/widgets/Tween.h"

namespace QRV {

REGISTER(QRVPointAmount) {
    FIELD(pointAmount);
    FIELD(tween);
}

Handle<QRVPointAmount> QRVPointAmount::createOn(const Handle<Transform>& parent) {
    const Handle<GameObject> counter =
        Instantiate(Resources::Load<GameObject>(TemplatePath::QRVPointAmountName), parent, false);
    return counter->GetComponent<QRVPointAmount>();
}

Vector3 QRVPointAmount::poinTargetPosition() const { return tween->GetTransform()->Position(); }

void QRVPointAmount::updateAmount() {
    QRVPointController& points = *QRVManager::Instance()->pointController;
    // Reading makeClean() also clears the change flag, so one change is counted up once; a second
    // counter updated afterwards jumps straight to the number. Fractions are dropped: 12.7 shows
    // as 12.
    pointAmount->setQuantities(static_cast<int>(std::floor(points.point)), points.makeClean());
}

void QRVPointAmount::OnEnable() { updateAmount(); }

}  // namespace QRV
