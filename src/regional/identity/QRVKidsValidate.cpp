#include "regional/identity/QRVKidsValidate.h"

#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"

namespace QRV {

REGISTER(QRVKidsValidate) {}

Handle<GameObject> QRVKidsValidate::initPolicyObjects() {
    PENDING();
    const Handle<GameObject> policyObject = Instantiate(Resources::Load<GameObject>("prefabs/KidsPolicyGameObject"));
    policyObject->SetName("KidsPolicyGameObject");
    KeepAcrossScenes(policyObject);
    s_instance = policyObject->GetComponent<QRVKidsValidate>();
    return policyObject;
}

void QRVKidsValidate::StartFlow(bool /*silent*/) {
    PENDING();
    Rozu::_Instance->StartGame();
}

}  // namespace QRV
