#pragma once

#include "ui/framework/UIMenu.h"

namespace engine {
class Label;
class TweenAnimation;
}  // namespace engine

/// The title screen. Play starts a new player's first run, and opens the main menu for anyone else.
class UIMenu_FirstRun : public UIMenu {
public:
    void OnButton_Play();
    void OnButton_Options();
    void OnButton_CloudSave();
    void OnPrivacyButtonClick();
    void OnCustomerServiceButtonClick();
    void OnRecordLinkClick();
    void OnParentButtonClick();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void AwakeTarvo();
    void ShowFilings();

    Handle<GameObject> m_optionsButtonGO;
    Handle<GameObject> m_playButtonGO;
    Handle<TweenAnimation> m_playButtonTween;
    Handle<Label> filingsText;
    bool m_leaving = false;

    REGISTERED(UIMenu_FirstRun, UIMenu);
};
