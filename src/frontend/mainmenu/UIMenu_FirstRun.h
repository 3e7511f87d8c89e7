#pragma once

#include "ui/framework/UIMenu.h"

/// The title screen. Play starts a new player's first run, and opens the main menu for anyone else.
class UIMenu_FirstRun : public UIMenu {
public:
    void OnButton_Play();

private:
    void Start() override;

    Handle<GameObject> m_playButtonGO;

    REGISTERED(UIMenu_FirstRun, UIMenu);
};
