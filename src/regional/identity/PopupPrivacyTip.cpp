/*
 * Awake finds the accept button under this object's parent and locks it, and each later change of
 * consent sets whether it can be clicked and its contrast together, so the two do not drift apart.
 */
#include "regional/identity/PopupPrivacyTip.h"

#include "engine/core/Register.h"
#include "engine/ui/controls/Button.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TemplatePath.h"
#include "ui/widgets/UIColorFX.h"

REGISTER_AS(QRV::PopupPrivacyTip, "PopupPrivacyTip") {
    MESSAGE(OnConsentChanged);
    MESSAGE(OnPrivacyLinkClick);
}

namespace QRV {

void PopupPrivacyTip::Awake() {
    const Handle<Transform> accept = GetTransform()->Parent()->Find(kAcceptButtonPath);
    m_acceptButton = accept->GetComponent<Button>();
    m_acceptColorFx = accept->GetGameObject()->GetOrAddComponent<UIColorFX>();
    // Starts without consent; both fields must be filled by now, as the call uses them.
    OnConsentChanged(false);
}

void PopupPrivacyTip::OnConsentChanged(bool consented) {
    m_acceptButton->SetInteractable(consented);
    m_acceptColorFx->SetContrast(consented ? kPlain : kGreyed);
}

void PopupPrivacyTip::OnPrivacyLinkClick() {
    ZQEAPI::showOnPopup(TemplatePath::popupPrivacyPolicy, "FE_MAINMENU_BTN_POLICY", nullptr, true);
}

}  // namespace QRV
