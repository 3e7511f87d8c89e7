/*
 * Registers the components that tie scene objects to a collectable and runs two of them: one
 * destroys its object at start when the named collectable is inactive, the other shows or hides
 * its children by what the collectables manager says of an item.
 */
#include "liveops/collectables/CollectableItemToSpawn.h"

#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "liveops/collectables/CollectablesManager.h"

REGISTER(CollectableItemToSpawn) {
    FIELD(collectableName);
    FIELD(collectableItemSku);
}

REGISTER(IsCollectableEnabled) { FIELD(collectableName); }

REGISTER(IsCollectableItemEarned) {
    FIELD(collectableName);
    FIELD(collectableItemSku);
}

REGISTER(CollectableItemData) { FIELD(ID); }

void IsCollectableEnabled::Start() {
    if (!Rozu::_Instance->_CollectablesManager->IsCollectableActive(collectableName)) Destroy(GetGameObject());
}

void IsCollectableItemEarned::Start() {
    mEarned = Rozu::_Instance->_CollectablesManager->IsCollectableItemCollected(collectableName, collectableItemSku);
    ShowChildren(mEarned);
}

void IsCollectableItemEarned::Update() {
    // Counts frames, not time: the query runs on the 121st update, about two seconds at 60 frames
    // a second.
    if (++ticks < kFramesBetweenChecks) return;
    ticks = 0;
    const bool earned =
        Rozu::_Instance->_CollectablesManager->IsCollectableItemCollected(collectableName, collectableItemSku);
    if (earned == mEarned) return;
    mEarned = earned;
    ShowChildren(mEarned);
}

void IsCollectableItemEarned::ShowChildren(bool show) {
    for (const Handle<Transform>& child : GetTransform()->Children()) child->GetGameObject()->SetActive(show);
}
