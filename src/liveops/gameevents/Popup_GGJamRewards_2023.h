#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
class RectTransform;
class Sprite;
}  // namespace engine
class GameEventsManager2023;

/// The rewards popup of a scripted yearly event: its bar of segments, each goal with its mission, picture and reward
/// tile, the time left, a badge of the tips waiting to be claimed, and Play, Info, Tips and Logo buttons. The 2023 jam
/// and Halloween kinds share it.
class Popup_GGJamRewards_2023 : public UIPopup {
public:
    void Setup();
    std::vector<std::string> LocalizeTexts() const;
    void UpdateTimer();

private:
    void OnButton_Play();
    void OnButton_Info();
    void OnButton_Tips();
    void OnButton_Logo();
    void ShowTipsToClaim();
    void PlaceGoals(const Handle<GameObject>& rewardTemplate);

    Handle<RectTransform> m_fillBar;
    float m_maxWidth = 0;
    Handle<Label> m_timerLabel;
    Handle<GameObject> m_acceptButton;
    Handle<GameObject> m_goalPrefab;
    Handle<GameObject> m_rewardPrefab, m_rewardPrefab_4_3;
    Handle<GameObject> m_tipsNotificationGlobe;
    Handle<Label> m_tipsNotificationText;
    std::vector<Ref<Sprite>> m_goalSprite;  // one a segment
    Handle<RectTransform> m_panelLeft, m_panelRight;
    std::vector<std::string> m_tidsMissions, m_tidsNames;
    std::string m_tidMenuInfoTitle, m_tidMenuInfoBody;
    std::string m_analyticsButtonClick, m_analyticsButtonTrivia, m_analyticsButtonSignIn;
    std::string m_popupType;
    Ref<GameEventsManager2023> m_gameEvent;

    REGISTERED(Popup_GGJamRewards_2023, UIPopup);
};
