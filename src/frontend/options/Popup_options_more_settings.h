#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Button;
class Label;
class ScrollView;
}  // namespace engine

/// Shows the statistics, the tips or the credits. Each page is a template of its own, loaded when it is asked for.
class Popup_options_more_settings : public UIPopup {
public:
    static constexpr int ID_BUTTON_STATS = 0;
    static constexpr int ID_BUTTON_TIPS = 1;
    static constexpr int ID_BUTTON_CREDITS = 2;

    void OnButtonPressed(int page) { OnButtonPressedTarvo(page); }
    void OnButton_LeaderBoard();
    void OnButtonViewAchievementsClicked();
    void InitScroll();

private:
    void Start() override;
    void Update() override;
    void OnButtonPressedTarvo(int page);

    std::vector<Handle<Button>> m_buttons;  // by page
    Handle<Transform> m_contentParent;
    Handle<Transform> m_viewPort;
    Handle<Transform> m_btnLeaderboardAnchor;
    Handle<Label> m_ovrixId;
    Handle<ScrollView> m_scrollRect;
    Handle<RectTransform> m_viewPortRectTransform;
    int m_currentButton = -1;
    Handle<GameObject> m_content;

    REGISTERED(Popup_options_more_settings, UIPopup);
};
