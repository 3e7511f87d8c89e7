/*
 * Fills the bubble's amount and time labels from the current battle pass event. Start takes the
 * event once and subscribes to language changes; Update then redraws each frame, as the count and
 * the time left move on by themselves. Full storage replaces the timer with a fixed text, and
 * m_isMax carries that state from Refresh to the language handler.
 */
#include "frontend/mainmenu/BattlePassBubbleView.h"

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/battlepass/BattlePassManager.h"

REGISTER(BattlePassBubbleView) {
    FIELD(m_icon);
    FIELD(m_amount);
    FIELD(m_time);
}

void BattlePassBubbleView::Start() {
    const auto pass = BattlePassManager::Instance();
    // Leaves before m_liveEvent is set and before subscribing, so Refresh, which uses the event
    // unchecked, is not reached without a pass.
    if (!pass->IsActive()) return GetGameObject()->SetActive(false);
    m_liveEvent = pass->GetCurrentEvent();
    m_icon->SetSprite(Resources::Load<Sprite>(pass->GetIconPath()));
    Refresh();
    Localization::instance()->LocalizationChanged += {this, &BattlePassBubbleView::OnLocalise};
}

void BattlePassBubbleView::Update() {
    if (m_liveEvent) Refresh();
}

void BattlePassBubbleView::OnDestroy() { Localization::instance()->LocalizationChanged.RemoveAll(this); }

void BattlePassBubbleView::OnLocalise(Localization& localization) {
    // The timer text needs nothing here, since the next Update formats it in the new language.
    if (m_isMax) m_time->SetText(localization.Get("TID_BATTLEPASS_BUBBLE_FULL"));
}

void BattlePassBubbleView::Refresh() {
    const int available = m_liveEvent->GetCurrentTokensAvailable();
    m_amount->SetText(ToText(available));
    m_isMax = available == m_liveEvent->m_maxTokensStorage;
    m_time->SetColor(m_isMax ? Color::kRed : Color::kBlack);
    if (m_isMax) return OnLocalise(*Localization::instance());
    m_time->SetText(Format(Localization::instance()->Get("TID_BATTLEPASS_BUBBLE_TIMER"),
                           m_liveEvent->m_tokensToCollectPerInterval, m_liveEvent->GetTimeIntervalLeftToGetToken()));
}

Ref<BattlePassEvent> BattlePassDebugEventBuilder::Build() {
    const Ref<BattlePassEvent> season = New<BattlePassEvent>();
    season->m_startDate = DateTime::Now();
    season->m_endDate = DateTime::MaxValue();
    return season;
}

REGISTER_AS(ProgressBar, "ProgressBarData") {
    FIELD(barBg);
    FIELD(cutPanel);
    FIELD(barOverImg);
    FIELD(value);
}
