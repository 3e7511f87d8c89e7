/*
 * Creates the badge from its prefab and ties its press to the popup with the age notice. createOn
 * uses btnAgeHint as soon as the prefab is made, so the prefab must have that field filled in.
 */
#include "regional/identity/ButtonAgeHint.h"

#include "engine/core/Register.h"
#include "engine/ui/controls/Button.h"
#include "regional/shell/ZQEAPI.h"

REGISTER_AS(QRV::ButtonAgeHint, "ButtonAgeHint") { FIELD(btnAgeHint); }

namespace QRV {

Handle<ButtonAgeHint> ButtonAgeHint::createOn(const Handle<Transform>& parent, const Handle<UIMenu>& uIMenu) {
    const Handle<ButtonAgeHint> button = doCreateOn<ButtonAgeHint>(parent, uIMenu, "prefabs/ButtonAgeHint");
    button->GetTransform()->SetAsFirstSibling();
    button->btnAgeHint->onClick += {button.Get(), &ButtonAgeHint::OnBtnAgeHintClick};
    return button;
}

void ButtonAgeHint::OnBtnAgeHintClick() {
    ZQEAPI::showOnPopup("prefabs/Popup_AgeHint", "QRV_AGE_WARNING_TITLE", nullptr, true);
}

}  // namespace QRV
