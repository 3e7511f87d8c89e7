/*
 * Shows how many batteries wait and the countdown to the next one, or a full notice, for the
 * current GameEventManager2024. Start fills the labels or scales the bubble to zero; Update then
 * polls the manager, reveals the bubble once it is wanted and rewrites both texts. The
 * localization listener added in Start is dropped in OnDestroy.
 */
#include "liveops/gameevents/DAZ2024BubbleView.h"

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "liveops/gameevents/GameEventManager2024.h"
#include "liveops/gameevents/GameEventsManagersController.h"

REGISTER(DAZ2024BubbleView) {
    FIELD(m_amount);
    FIELD(m_time);
}

namespace {
constexpr Color kBubbleFullColor{1, 0, 0, 1};
constexpr Color kBubbleTimeColor{0, 0, 0, 1};  // on the label's white outline
constexpr int kBatteriesPerInterval = 1;
}  // namespace

// Dereferences m_gameEvent, so both callers test it for null first.
bool DAZ2024BubbleView::WantsBatteries() const {
    return m_gameEvent->IsActive() && !m_gameEvent->IsPlayButtonAvailable();
}

void DAZ2024BubbleView::Start() {
    m_gameEvent = GameEventsManagersController::Instance()->GameEventManager.As<GameEventManager2024>();
    if (m_gameEvent) {
        if (m_gameEvent->GameEventEnded()) return GetGameObject()->SetActive(false);
        if (WantsBatteries()) {
            const int available = m_gameEvent->GetCurrentBatteriesAvailable();
            m_amount->SetText(ToText(available));
            if (available == m_gameEvent->mMaxBatteriesStorage()) {
                m_time->SetColor(kBubbleFullColor);
                m_time->SetText(Localization::instance()->Get("TID_BATTLEPASS_BUBBLE_FULL"));
            }
            Localization::instance()->LocalizationChanged += {this, &DAZ2024BubbleView::OnLocalize};
            return;
        }
    }
    // Zero scale hides the bubble but leaves the object active, because Update must keep running
    // to find the manager and reveal the bubble later.
    GetTransform()->SetLocalScale(kZero3);
    m_isInvisible = true;
}

void DAZ2024BubbleView::Update() {
    if (!m_gameEvent)
        m_gameEvent = GameEventsManagersController::Instance()->GameEventManager.As<GameEventManager2024>();
    if (!m_gameEvent) return;
    if (m_gameEvent->GameEventEnded()) return GetGameObject()->SetActive(false);
    if (m_isInvisible && WantsBatteries()) {
        m_isInvisible = false;
        GetTransform()->SetLocalScale({1, 1, 1});
    }
    const int available = m_gameEvent->GetCurrentBatteriesAvailable();
    m_amount->SetText(ToText(available));
    // Worked out again on each Update, so ShowTime goes back to the timer as soon as the stock is
    // no longer at its maximum.
    m_isMax = available == m_gameEvent->mMaxBatteriesStorage();
    ShowTime();
}

void DAZ2024BubbleView::ShowTime() {
    const Ref<Localization> texts = Localization::instance();
    if (m_isMax) {
        m_time->SetColor(kBubbleFullColor);
        m_time->SetText(texts->Get("TID_BATTLEPASS_BUBBLE_FULL"));
        return;
    }
    m_time->SetColor(kBubbleTimeColor);
    m_time->SetText(Format(texts->Get("TID_BATTLEPASS_BUBBLE_TIMER"), kBatteriesPerInterval,
                           m_gameEvent->GetTimeLeftToGetBattery()));
}

void DAZ2024BubbleView::OnLocalize(Localization& localization) {
    // The timer text needs nothing here, since ShowTime fetches and formats it again on the next
    // Update.
    if (m_isMax) m_time->SetText(localization.Get("TID_BATTLEPASS_BUBBLE_FULL"));
}

void DAZ2024BubbleView::OnDestroy() { Localization::instance()->LocalizationChanged.RemoveAll(this); }
