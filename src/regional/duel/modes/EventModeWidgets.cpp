/*
 * Small helpers that the event-mode pages share for looking up packs and prices and for moving
 * parts of their layout; none of them keeps state of its own.
 */
#include "regional/duel/modes/EventModeWidgets.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "liveops/jam/QRVGGJManager.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"

namespace QRV::EventModeWidgets {

namespace {

constexpr Vector2 kCollapsedNamePlace{-5, -20};
constexpr int kNamePart = 3;

}  // namespace

DAZManager& RegionalJam() { return *QRVGGJManager::Instance()->DAZMgr; }

Ref<PackLocalStoreProduct> FindPack(std::string_view productId) {
    return Tarvo::InAppPurchase::Instance()->GetByProductId(productId).As<PackLocalStoreProduct>();
}

Decimal PackPrice(const Ref<PackLocalStoreProduct>& pack) {
    // Two steps can come up empty, the pack itself or its store info, and either gives a price of
    // 0.
    const auto info = pack ? pack->RemoteProductInfo() : nullptr;
    return info ? info->Price() : Decimal{};
}

void PlaceAtX(const Handle<Button>& button, float x) {
    const Handle<RectTransform> rect = RectTransform::Require(*button);
    rect->SetAnchoredPosition(Vector2(x, rect->AnchoredPosition().y));
}

void CollapsePassBlock(const Handle<Transform>& block) {
    // With six children, child 3 moves and children 4 and 5 are hidden; with three or fewer,
    // nothing changes.
    if (block->ChildCount() > kNamePart)
        RectTransform::Require(*block->GetChild(kNamePart)->GetGameObject())->SetAnchoredPosition(kCollapsedNamePlace);
    for (int i = kNamePart + 1; i < block->ChildCount(); ++i) block->GetChild(i)->GetGameObject()->SetActive(false);
}

}  // namespace QRV::EventModeWidgets
