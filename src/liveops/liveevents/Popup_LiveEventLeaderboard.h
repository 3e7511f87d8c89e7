#pragma once

#include "liveops/liveevents/Leaderboard.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
class RectTransform;
class ScrollView;
}  // namespace engine
class LiveEventLeaderboardEntry;

/// A live event's whole leaderboard, scrolled so that the player's row stands in the middle.
class Popup_LiveEventLeaderboard : public UIPopup {
public:
    static constexpr float kRowHeight = 132;

    void Setup(bool ended, const std::vector<Ref<Tarvo::Leaderboard::Entry>>& entries);
    void CalculatePosition();
    void OnButton_ViewPrizes();
    void ShowViewPrizesButton(bool show);

    Handle<GameObject> m_leaderboardGO;
    Handle<LiveEventLeaderboardEntry> m_leaderboardEntryTemplateGO;
    Handle<GameObject> m_leaderboardButtonGO;
    Handle<GameObject> m_endedLabel;
    Handle<GameObject> m_noEntriesLabel;
    Handle<ScrollView> m_scrollView;
    Handle<RectTransform> m_scrollContent;
    Handle<GameObject> m_ShowPrizesButtonGO;

private:
    int m_scrollIndex = 0;

    REGISTERED(Popup_LiveEventLeaderboard, UIPopup);
};

/// A popup with nothing of its own: its template decides what it shows.
class Popup_FakePVP_ShareImage : public UIPopup {
    REGISTERED(Popup_FakePVP_ShareImage, UIPopup);
};
