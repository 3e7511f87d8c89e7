#include "regional/duel/QRVSharkPosition.h"

#include "engine/core/Register.h"
#include "frontend/sharks/SharkPositionLookup.h"
#include "regional/duel/QRVPVPManager.h"

REGISTER(QRVSharkPosition) {}

Vector3 QRVSharkPosition::center(SharkType shark) {
    const Handle<QRV::QRVPVPManager> tables = QRV::QRVPVPManager::Instance();
    return tables->sharkPositionLookUp()->GetPosition(shark) - tables->cameraPositionLookUp()->GetPosition(shark);
}

void QRVSharkPosition::resetSharkCameraPosition() {
    if (const Handle<GameObject> camera = GameObject::Find("SharksCamera"))
        camera->GetTransform()->SetLocalPosition(Vector3(0));
}
