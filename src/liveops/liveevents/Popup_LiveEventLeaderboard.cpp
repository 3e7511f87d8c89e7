/*
 * Fills a scrolling leaderboard from a template row and centres it on the player. Setup clones one
 * row per entry and remembers the player's index in m_scrollIndex, and CalculatePosition uses it
 * after a short wait, once the rows have been laid out.
 */
#include "liveops/liveevents/Popup_LiveEventLeaderboard.h"

#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "liveops/liveevents/LiveEventScreenTexts.h"
#include "liveops/liveevents/LiveEventViews.h"
#include "liveops/liveevents/LiveEventsManager.h"

namespace {

constexpr float kCentringDelay = 0.1f;  // seconds, for the rows to be laid out

}  // namespace

REGISTER(Popup_FakePVP_ShareImage) {}

REGISTER(Popup_LiveEventLeaderboard) {
    FIELD(m_leaderboardGO);
    FIELD(m_leaderboardEntryTemplateGO);
    FIELD(m_leaderboardButtonGO);
    FIELD(m_endedLabel);
    FIELD(m_noEntriesLabel);
    FIELD(m_scrollView);
    FIELD(m_scrollContent);
    FIELD(m_ShowPrizesButtonGO);
    MESSAGE(OnButton_ViewPrizes);
}

void Popup_LiveEventLeaderboard::ShowViewPrizesButton(bool show) { m_ShowPrizesButtonGO->SetActive(show); }

void Popup_LiveEventLeaderboard::Setup(bool ended, const std::vector<Ref<Tarvo::Leaderboard::Entry>>& entries) {
    // The leaderboard button and the ended label exclude each other.
    m_leaderboardButtonGO->SetActive(!ended);
    m_endedLabel->SetActive(ended);
    if (entries.empty()) {
        m_leaderboardGO->SetActive(false);
        m_noEntriesLabel->SetActive(true);
        return;
    }
    m_noEntriesLabel->SetActive(false);
    for (size_t index = 0; index < entries.size(); ++index) {
        const Tarvo::Leaderboard::Entry& entry = *entries[index];
        const Handle<LiveEventLeaderboardEntry> row =
            Instantiate(m_leaderboardEntryTemplateGO, m_scrollContent->GetTransform());
        row->GetGameObject()->SetActive(true);
        row->m_nameLabel->SetText(entry.Name());
        const bool isPlayer = LiveEventScreenTexts::IsPlayer(entry);
        row->m_positionLabel->SetText(LiveEventScreenTexts::PositionText(entry, isPlayer));
        if (isPlayer) {
            row->m_nameLabel->SetText(LiveEventScreenTexts::PlayerName());
            row->m_bgImage->SetColor(row->m_myPlayerColor);
            // Set only when the player is among the entries; otherwise the index keeps its earlier
            // value.
            m_scrollIndex = static_cast<int>(index);
        } else {
            row->m_bgImage->SetColor(row->m_nonPlayerColor);
        }
        row->m_scoreLabel->SetText(LiveEventScreenTexts::ScoreText(entry));
    }
    // The template must outlive the loop that clones it, and once it is gone no further rows can
    // be made.
    DestroyImmediate(m_leaderboardEntryTemplateGO->GetGameObject());
    Rozu::Wait(kCentringDelay, {this, &Popup_LiveEventLeaderboard::CalculatePosition});
}

void Popup_LiveEventLeaderboard::CalculatePosition() {
    // Stops any scrolling still under way, which could otherwise carry the content off the
    // position set below.
    m_scrollView->StopMovement();
    const float viewHeight = m_scrollView->Viewport()->Height();
    const float x = m_scrollContent->AnchoredPosition().x;
    // Puts the middle of the player's row at the middle of the view. With rows 100 high, a view of
    // 500 and index 10, the offset is 1000 - 200 = 800: the view then covers 800 to 1300, and the
    // row, from 1000 to 1100, sits at its centre. The result isn't clamped here, so index 0 gives
    // -200.
    m_scrollContent->SetAnchoredPosition(
        {x, static_cast<float>(m_scrollIndex) * kRowHeight + (viewHeight - kRowHeight) * -0.5f});
}

void Popup_LiveEventLeaderboard::OnButton_ViewPrizes() {
    Tarvo::LiveEventsManager::Instance()->OpenLiveEventInfoPopup(false, "LeaderboardsButton");
}
