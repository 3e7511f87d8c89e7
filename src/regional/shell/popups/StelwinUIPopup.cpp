/*
 * Opens and closes regional popups through the popup manager's separate list, and turns the back
 * key into a click on the popup's own button.
 */
#include "regional/shell/popups/StelwinUIPopup.h"

#include "app/boot/Rozu.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Register.h"
#include "engine/ui/controls/Button.h"

REGISTER(StelwinUIPopup) {}

void StelwinUIPopup::ShowPopup() {
    PopupManager::Instance()->OnShowStelwinPopup(this);
    // The popup is already registered by now; without a sound player it just opens silently.
    if (Rozu::_Instance && Rozu::_Instance->_SoundPlayer) {
        Rozu::_Instance->_SoundPlayer->PlaySoundEffectAtPos(SoundEffect::sfx_GUI_popup_on, GetTransform()->Position());
    }
}

void StelwinUIPopup::ClosePopup() { PopupManager::Instance()->OnCloseStelwinPopup(this); }

void StelwinUIPopup::Update() {
    UIJoystickLayer::Update();
    const PopupManager& popups = *PopupManager::Instance();
    // Each open regional popup runs this every frame, so without the top check one key press would
    // close several at once. An ordinary popup that is showing also keeps the key from this one.
    if (popups.TopStelwinPopup() != this || popups.IsPopupShowing() || !Rozu::IsBackButtonPressed()) return;
    const Handle<Button> close = BackKeyButton();
    if (close && close->IsActiveAndEnabled()) close->Click();
}
