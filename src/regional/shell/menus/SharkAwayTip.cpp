/*
 * Swaps the away mark with the buttons it replaces: check asks the derived kind's isAway about the
 * shark on show, then switches root and the listed buttons in opposite directions.
 */
#include "regional/shell/menus/SharkAwayTip.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "engine/ui/RectTransform.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/shell/widgets/RectTransformEx.h"

namespace QRV {

REGISTER(SharkAwayTip) { FIELD(root); }

SharkType SharkAwayTip::shownShark() {
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    return carousel ? carousel->ActiveShark : Rozu::_Instance->_SharkStats->currentShark;
}

void SharkAwayTip::setOffset(std::optional<float> x, std::optional<float> y) {
    if (!x && !y) return;
    RectTransformEx::setPos(RectTransform::Require(*root), x, y);
}

bool SharkAwayTip::check() {
    const bool away = isAway(shownShark());
    root->SetActive(away);
    for (const Handle<GameObject>& hidden : list) {
        // Handles are added untested, so an empty one is passed over.
        if (hidden) hidden->SetActive(!away);
    }
    return !away;
}

}  // namespace QRV
