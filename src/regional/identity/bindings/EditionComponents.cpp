/*
 * Registers the edition's small components and gives the two that act as singletons an object that
 * outlives scene changes. The game centre object exists once Initialise has run, while the message
 * receiver is made on the first call of Instance. Messages then arrive by the names registered
 * here and end in a callback, a tracking call or a stored product ID.
 */
#include "analytics/tracking/QRVTracking.h"
#include "engine/core/Register.h"
#include "regional/identity/bindings/EditionStubs.h"
#include "regional/identity/bindings/MorvSHAVantorMsgReceiver.h"
#include "regional/identity/bindings/TarvoGameCenterManager.h"

namespace {

// Makes a new object on each call and looks for no existing one, so the caller decides whether one
// is needed.
template <class T>
Handle<T> MakeLasting(std::string name) {
    const Handle<GameObject> object = GameObject::Create(std::move(name));
    KeepAcrossScenes(object);
    return object->AddComponent<T>();
}

}  // namespace

REGISTER(DontDestroyOnLoadComponent) {}
REGISTER(TranslateSliceSprite) {}
REGISTER(TarvoGameCenterManager) {}

void TarvoGameCenterManager::Initialise() { s_instance = MakeLasting<TarvoGameCenterManager>("QRVGameCenter"); }

REGISTER(MorvSHAVantorMsgReceiver) {
    MESSAGE(weiboAuthMsg);
    MESSAGE(wechatShareMsg);
    MESSAGE(wechatShareSharkPhotoMsg);
    MESSAGE(pushProductIDFromIASP);
}

Handle<MorvSHAVantorMsgReceiver> MorvSHAVantorMsgReceiver::Instance() {
    if (!m_instance) m_instance = MakeLasting<MorvSHAVantorMsgReceiver>("MorvSHAVantorMsgReceiver");
    return m_instance;
}

void MorvSHAVantorMsgReceiver::wechatShareMsg(std::string isOK) {
    wechatShareCallback(sToB(isOK));
    if (sToB(isOK)) QRV::QRVTracking::Instance()->WechatShare();
}

void MorvSHAVantorMsgReceiver::wechatShareSharkPhotoMsg(std::string isOK) {
    if (sToB(isOK)) QRV::QRVTracking::Instance()->WechatSharePhotoOK();
}

// An empty ID is dropped, so it can't wipe one that still waits to be popped.
void MorvSHAVantorMsgReceiver::pushProductIDFromIASP(std::string productID) {
    if (!productID.empty()) productIDFromIASP = std::move(productID);
}
