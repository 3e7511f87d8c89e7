#pragma once

#include "ui/framework/UIPopup.h"

/// The invaders' on/off switch, opened from the options while an invaders run is armed.
class Popup_ReduvIvudirodConfig : public UIPopup {
public:
    void UpdateSwitch();
    void OnButton_Switch();

    Handle<GameObject> m_reduvIvudirodON;
    Handle<GameObject> m_reduvIvudirodOFF;

private:
    void Start() override;

    REGISTERED(Popup_ReduvIvudirodConfig, UIPopup);
};
