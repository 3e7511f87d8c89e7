#pragma once

#include "engine/core/Color.h"
#include "liveops/liveevents/Leaderboard.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine
class LiveEventInfoPrizeView;
class LiveEventLeaderboardEntry;
class ShopItem;

/// The current live event: what it asks for, its prize tiers, the time it has left and its leaderboard, with the
/// player's own row on top.
class Popup_LiveEventInfo : public UIPopup {
public:
    /// The event's texts and prizes.
    void Setup();
    /// The leaderboard: one row for each entry, and the player's own row.
    void Setup(bool ended, const std::vector<Ref<Tarvo::Leaderboard::Entry>>& entries);
    void DrawEmptyEntryMe();
    void OnButton_Details();
    void OnButton_ItemInfo();

    Handle<Label> m_messageLabel;
    std::vector<Handle<LiveEventInfoPrizeView>> m_Prizes;
    Handle<LiveEventLeaderboardEntry> m_youEntry;
    Handle<LiveEventLeaderboardEntry> m_leaderboarEntryPrefab;
    Handle<ScrollView> m_scrollRect;
    Handle<GameObject> m_noEntriesLabel;
    Handle<GameObject> m_clockPanel;
    Handle<GameObject> m_endLabel;
    Handle<GameObject> m_detailsPrefab;
    Handle<Label> m_timerLabel;
    Color m_topOneBGColor = Color::kWhite;
    Color m_topOneFontColor = Color::kWhite;

private:
    void Start() override;
    void LateUpdate() override;
    void ShowPrize(LiveEventInfoPrizeView& view, int index);
    void FillEntry(LiveEventLeaderboardEntry& row, const Tarvo::Leaderboard::Entry& entry);
    void ResetScroll();

    Ref<ShopItem> m_shopItem;
    float m_timer = 0;  // seconds since the timer was last written

    REGISTERED(Popup_LiveEventInfo, UIPopup);
};
