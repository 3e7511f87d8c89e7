/*
 * Keeps cards parented under one canvas, and switches the game object and its camera on with the
 * first card and off when the last one is deleted.
 */
#include "regional/duel/UIUnderShark.h"

#include "engine/core/Register.h"
#include "engine/render/Camera.h"

namespace QRV {

REGISTER(UIUnderShark) {
    FIELD(canvas);
    FIELD(cameraUI);
}

void UIUnderShark::init(const Handle<Transform>& parent) {
    GetTransform()->SetParent(parent, false);
    Show(false);
}

void UIUnderShark::add(const Handle<Transform>& child) {
    child->SetParent(canvas, false);
    if (!GetGameObject()->ActiveSelf()) Show(true);
}

void UIUnderShark::Delete(const Handle<Transform>& child) {
    if (child) {
        // Detached before being destroyed, so that the emptiness test below cannot still count
        // this card.
        child->SetParent(nullptr, false);
        Destroy(child->GetGameObject());
    }
    if (GetGameObject()->ActiveSelf() && canvas->Children().empty()) Show(false);
}

void UIUnderShark::Show(bool shown) {
    GetGameObject()->SetActive(shown);
    cameraUI->SetEnabled(shown);
}

}  // namespace QRV
