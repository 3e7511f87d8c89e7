/*
 * Shows the bonus event's title and a time text that is renewed each frame while the event counts
 * down or runs. Start decides whether the tag appears at all, and Update hides it once neither
 * state holds.
 */
#include "frontend/mainmenu/BonusTagView.h"

#include "engine/core/Register.h"
#include "engine/ui/Label.h"

REGISTER(BonusTagView) {
    FIELD(m_bonutType);
    FIELD(m_bonusLabel);
    FIELD(m_bonusTimeLabel);
    OPTIONAL_FIELD(m_bonusMultiplierLabel);
    MESSAGE(OnButton_Bonus);
}

void BonusTagView::Start() {
    const BonusEventManager& bonus = *BonusEventManager::Instance();
    if (!bonus.IsEnabled()) {
        GetGameObject()->SetActive(false);
        SetEnabled(false);  // for good: an event that starts later is never announced by this tag
        return;
    }
    const bool shown = bonus.IsEventInCountDown() || bonus.IsEventRunning();
    // The labels are filled only when there is an event to describe.
    if (shown) {
        m_bonusLabel->SetText(bonus.LocalizedTitle());
        m_bonusTimeLabel->SetText(bonus.GetLocalised_CountdownTime_Or_EndTime());
    }
    GetGameObject()->SetActive(shown);
}

void BonusTagView::Update() {
    const BonusEventManager& bonus = *BonusEventManager::Instance();
    if (!bonus.IsEventInCountDown() && !bonus.IsEventRunning()) return GetGameObject()->SetActive(false);
    // The title was written once in Start; the time text is what changes between frames.
    m_bonusTimeLabel->SetText(bonus.GetLocalised_CountdownTime_Or_EndTime());
}

void BonusTagView::OnButton_Bonus() { BonusEventManager::Instance()->ShowInfoPopup(); }
