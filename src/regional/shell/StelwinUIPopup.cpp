/*
 * Hands the popup itself to the popup manager for opening and closing; opening then plays a sound
 * at the popup's position if a sound player exists.
 */
#include "regional/shell/StelwinUIPopup.h"

#include "app/boot/Rozu.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Register.h"

REGISTER(StelwinUIPopup) {}

void StelwinUIPopup::ShowPopup() {
    PopupManager::Instance()->OnShowStelwinPopup(this);
    if (Rozu::_Instance && Rozu::_Instance->_SoundPlayer) {
        Rozu::_Instance->_SoundPlayer->PlaySoundEffectAtPos(SoundEffect::sfx_GUI_popup_on, GetTransform()->Position());
    }
}

void StelwinUIPopup::ClosePopup() { PopupManager::Instance()->OnCloseStelwinPopup(this); }
