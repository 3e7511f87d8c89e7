/*
 * Builds the point display under the menu's own transform in Awake, so poinTargetPosition must not
 * be called earlier.
 */
#include "regional/duel/MenuPoint.h"

#include "engine/core/Register.h"
#include "regional/duel/QRVPointAmount.h"

namespace QRV {

REGISTER(MenuPoint) {}

void MenuPoint::Awake() {
    Menu::Awake();
    pointAmount = QRVPointAmount::createOn(GetTransform());
}

Vector3 MenuPoint::poinTargetPosition() const { return pointAmount->poinTargetPosition(); }

}  // namespace QRV
