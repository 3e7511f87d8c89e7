/*
 * Shows and flips the invaders setting, which lives in the manager; the two objects are redrawn
 * from it at the start and after each press.
 */
#include "liveops/invaders/Popup_ReduvIvudirodConfig.h"

#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "liveops/invaders/ReduvIvudirodManager.h"

namespace {
constexpr float kInvaderSwitchSaveDelay = 0.2f;  // seconds
}

REGISTER(Popup_ReduvIvudirodConfig) {
    FIELD(m_reduvIvudirodON);
    FIELD(m_reduvIvudirodOFF);
    MESSAGE(OnButton_Switch);
}

void Popup_ReduvIvudirodConfig::Start() {
    UIPopup::Start();
    UpdateSwitch();
}

void Popup_ReduvIvudirodConfig::UpdateSwitch() {
    const bool on = ReduvIvudirodManager::Instance()->mEnabledInSettings;
    m_reduvIvudirodON->SetActive(on);
    m_reduvIvudirodOFF->SetActive(!on);
}

void Popup_ReduvIvudirodConfig::OnButton_Switch() {
    ReduvIvudirodManager& invaders = *ReduvIvudirodManager::Instance();
    invaders.mEnabledInSettings = !invaders.mEnabledInSettings;
    UpdateSwitch();
    // The save has no owner and uses nothing of the popup, so it doesn't depend on the popup
    // staying open.
    Rozu::Wait(kInvaderSwitchSaveDelay, {kNoOwner, [] { Rozu::SaveGame(); }});
}
