/*
 * Plays the count from the level and tokens last remembered in UIMenu_Main up to those of the
 * current event. Start hides the view; Play compares the two, shows the view and starts Animate,
 * which adds one token per step and redraws through UpdateView. Only when the count is over does
 * Animate wake the results screen's buttons and store the new values, from which the next Play
 * starts.
 */
#include "liveops/battlepass/BattlePassResultsView.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "ui/hud/Popup_ResultsScreen.h"

namespace {
constexpr float kSettleSeconds = 0.1f;
}

REGISTER(BattlePassResultsView) {
    FIELD(m_tokenIcon);
    FIELD(m_txtLevel);
    FIELD(m_txtTokensAmount);
    FIELD(m_barFill);
    FIELD(m_resultsScreen);
    FIELD(m_timePerToken);
    FIELD(m_timeToGoDown);
}

void BattlePassResultsView::Start() {
    m_liveEvent = BattlePassManager::Instance()->GetCurrentEvent();
    if (m_liveEvent) {
        if (const Ref<Sprite> icon = Resources::Load<Sprite>(BattlePassManager::Instance()->GetIconPath()))
            m_tokenIcon->SetSprite(icon);
    }
    GetGameObject()->SetActive(false);
}

bool BattlePassResultsView::Play() {
    // Start may have found no event, so the lookup is tried once more before giving up.
    if (!m_liveEvent) m_liveEvent = BattlePassManager::Instance()->GetCurrentEvent();
    if (!m_liveEvent) return false;
    if (UIMenu_Main::PreviousBPLevel >= m_liveEvent->m_level &&
        UIMenu_Main::PreviousBPTokensAmount >= m_liveEvent->m_totalTokensCollected)
        return false;
    // The fill's width at this point is taken as the full bar, so it must be read before
    // UpdateView overwrites it.
    m_barSizeMax = m_barFill->SizeDelta().x;
    m_currentTokensAmount = UIMenu_Main::PreviousBPTokensAmount;
    m_currentLevel = UIMenu_Main::PreviousBPLevel;
    UpdateView();
    GetGameObject()->SetActive(true);
    m_animation = StartRoutine(Animate());
    return true;
}

void BattlePassResultsView::UpdateView() {
    const int perLevel = m_liveEvent->m_tokensPerLevel;
    // With 3 of 5 tokens and a full width of 200 the fill is 120 wide; a per-level count of zero
    // gives an empty bar instead of a division by zero.
    m_size = perLevel > 0 ? m_barSizeMax * static_cast<float>(m_currentTokensAmount) / static_cast<float>(perLevel) : 0;
    m_barFill->SetSizeDelta({m_size, m_barFill->SizeDelta().y});
    m_txtLevel->SetText(ToText(m_currentLevel + 1));
    m_txtTokensAmount->SetText(Concat(m_currentTokensAmount, "/", perLevel));
}

Routine BattlePassResultsView::Animate() {
    co_await Seconds(kSettleSeconds);
    co_await Seconds(m_timePerToken);
    const BattlePassEvent& event = *m_liveEvent;
    bool counting = true;
    while (counting) {
        // Going from level 2 with 3 of 5 tokens to level 3 with 1, the steps show 4/5, then 0/5 on
        // the next level, then 1/5, and the count stops.
        ++m_currentTokensAmount;
        if (m_currentLevel < event.m_level && m_currentTokensAmount >= event.m_tokensPerLevel) {
            m_currentTokensAmount = 0;
            ++m_currentLevel;
        }
        // Counting also stops once it has passed the season's own level, which only a debug reset brings about.
        if ((m_currentTokensAmount == event.m_totalTokensCollected && m_currentLevel == event.m_level) ||
            m_currentLevel > event.m_level ||
            (m_currentLevel == event.m_level && m_currentTokensAmount > event.m_totalTokensCollected))
            counting = false;
        UpdateView();
        if (counting) co_await Seconds(m_timePerToken);
    }
    co_await Seconds(m_timeToGoDown);
    co_await Seconds(kSettleSeconds);
    if (m_resultsScreen) m_resultsScreen->ActivateButtons();
    UIMenu_Main::PreviousBPLevel = event.m_level;
    UIMenu_Main::PreviousBPTokensAmount = event.m_totalTokensCollected;
}
