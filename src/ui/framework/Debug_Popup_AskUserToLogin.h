#pragma once

#include "ui/framework/UIPopup.h"

/// Lets a developer pick the test user of the debug social platform.
class Debug_Popup_AskUserToLogin : public UIPopup {
public:
    void OnButtonClicked(Handle<GameObject> button);

    std::string mUserSelected;

private:
    std::vector<Handle<GameObject>> m_buttons;
    Handle<GameObject> m_currentButton;

    REGISTERED(Debug_Popup_AskUserToLogin, UIPopup);
};
