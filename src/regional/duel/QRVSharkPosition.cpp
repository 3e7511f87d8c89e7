/*
 * Computes where a shark preview stands, from the lookup tables of the duel manager, and finds or
 * resets the camera that films it. The two duel sides build on the centre position, so a change to
 * that moves all three.
 */
#include "regional/duel/QRVSharkPosition.h"

#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "frontend/sharks/SharkPositionLookup.h"
#include "regional/duel/QRVPVPManager.h"

namespace {

constexpr const char* kSharksCamera = "SharksCamera";
const Vector3 kDuelSideDistance{4, 0, 0};

}  // namespace

REGISTER(QRVSharkPosition) {}

Vector3 QRVSharkPosition::center(SharkType shark) {
    const Handle<QRV::QRVPVPManager> tables = QRV::QRVPVPManager::Instance();
    // The difference is relative to the camera, which suits SharkLoader: it adds its own stage
    // camera's position to the one it is given.
    return tables->sharkPositionLookUp()->GetPosition(shark) - tables->cameraPositionLookUp()->GetPosition(shark);
}

Vector3 QRVSharkPosition::left(SharkType shark) {
    // With a centre at x = 1 and an offset of 0.5, the left side stands at 1 - 4 + 0.5 = -2.5, and
    // the right side, given the same offset, at 5.5.
    return center(shark) - kDuelSideDistance + QRV::QRVPVPManager::Instance()->offsetLeft()->GetPosition(shark);
}

Vector3 QRVSharkPosition::right(SharkType shark) {
    return center(shark) + kDuelSideDistance + QRV::QRVPVPManager::Instance()->offsetRight()->GetPosition(shark);
}

Handle<Camera> QRVSharkPosition::getSharkCamera() {
    const Handle<GameObject> camera = GameObject::Find(kSharksCamera);
    return camera ? camera->GetComponent<Camera>() : nullptr;
}

void QRVSharkPosition::resetSharkCameraPosition() {
    if (const Handle<GameObject> camera = GameObject::Find(kSharksCamera))
        camera->GetTransform()->SetLocalPosition(Vector3(0));
}
