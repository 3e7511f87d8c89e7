/*
 * Implements the regional popup base, which can slip content under the frame's close button, and a
 * variant that turns that button on when it wakes.
 */
#include "regional/shell/popups/QRVUIPopup.h"

#include "engine/core/Register.h"

namespace QRV {

REGISTER(QRVUIPopup) {}

void QRVUIPopup::showBehindCloseButton(const Handle<Transform>& transform) {
    const Handle<Transform> closeButton = GetTransform()->FindDescendant("CloseButton");
    transform->SetParent(closeButton->Parent());
    // The index counts among the new parent's children, so the parent is set first. Taking the
    // close button's own place, say 3, pushes that button to 4, where it draws on top.
    transform->SetSiblingIndex(closeButton->SiblingIndex());
}

REGISTER(PopupAcceptX) { MESSAGE(onClickUpgrade); }

void PopupAcceptX::Awake() {
    QRVUIPopup::Awake();
    SetShowClosePopupButton(true);
}

}  // namespace QRV
