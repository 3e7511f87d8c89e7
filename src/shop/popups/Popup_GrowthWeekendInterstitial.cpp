/*
 * Rewrites the event countdown on every update.
 */
#include "shop/popups/Popup_GrowthWeekendInterstitial.h"

#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "liveops/bonus/BonusEventManager.h"

REGISTER(Popup_GrowthWeekendInterstitial) { FIELD(m_clockLabel); }

void Popup_GrowthWeekendInterstitial::Update() {
    UIPopup::Update();
    // The base update may have destroyed the popup, so the label is not touched then.
    if (IsDestroyed()) return;
    m_clockLabel->SetText(BonusEventManager::Instance()->GetLocalised_CountdownTime_Or_EndTime());
}
