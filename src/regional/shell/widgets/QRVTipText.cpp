/*
 * Shows a short notice that rises to a fixed height and then removes itself. The static show
 * creates it and calls startShow, which needs the label and transform that Awake has looked up.
 * The notices share lastTrans, from which a new one works out its starting place.
 */
#include "regional/shell/widgets/QRVTipText.h"

#include "engine/core/Math.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/UILocalizePro.h"

namespace QRV {

REGISTER(QRVTipText) {}

Handle<QRVTipText> QRVTipText::show(const std::string& key) {
    const Handle<GameObject> notice =
        GUIRoot::Instance()->instantiateOnMenuLayer(Resources::Load<GameObject>("Prefabs/QRVTipText"));
    const Handle<QRVTipText> tip = notice->GetComponent<QRVTipText>();
    tip->startShow(key);
    return tip;
}

void QRVTipText::Awake() {
    trans = GetTransform();
    label = GetComponentInChildren<UILocalizePro>(Inactive::Include);
}

void QRVTipText::startShow(const std::string& key) {
    label->SetKey(key);
    // A new notice starts 70 below the last if that is no higher than the origin. With the last at
    // 50 it starts at -20; with the last at 90 there is room, and it starts at 0.
    const bool stacks = lastTrans && lastTrans->LocalPosition().y + localPositionInterval.y <= localPositionOrigin.y;
    trans->SetLocalPosition(stacks ? lastTrans->LocalPosition() + localPositionInterval : localPositionOrigin);
    lastTrans = trans;
}

void QRVTipText::Update() {
    const Vector3 position = MoveTowards(trans->LocalPosition(), localPositionTarget, speed * Time::Delta());
    trans->SetLocalPosition(position);
    if (position != localPositionTarget) return;
    // A newer notice keeps its place as the one to stack under.
    if (lastTrans == trans) lastTrans = nullptr;
    DestroyImmediate(GetGameObject());
}

}  // namespace QRV
