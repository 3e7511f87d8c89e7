/*
 * Shows a banner's text and closes it on a tap or when its time runs out, both through
 * OnNotification_Clicked, which runs the close callback.
 */
#include "ui/framework/UINotification.h"

#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/PopupManager.h"

REGISTER(UINotification) {
    FIELD(m_timeAlive);
    FIELD(m_message);
    MESSAGE(OnNotification_Clicked);
}

void UINotification::SetMessage(std::string text, Action<> callback) {
    m_message->SetText(std::move(text));
    OnCloseCallback = std::move(callback);
}

void UINotification::Update() {
    m_currentTime += Time::Delta();
    if (m_timeAlive <= m_currentTime) OnNotification_Clicked();
}

void UINotification::OnNotification_Clicked() {
    // A tap, the timer and a popup's back button can all arrive here; the first one counts.
    if (std::exchange(m_dismissed, true)) return;
    PopupManager* popups = PopupManager::Instance();
    if (popups->m_notification == this) popups->m_notification = nullptr;  // the callback may want a new banner
    Destroy(GetGameObject());
    OnCloseCallback();
    // Checked after the callback, so a popup that the callback opens keeps the bar from being
    // shown.
    if (!popups->IsPopupShowing() && !popups->RewardInterstitialOpened) CurrencyManager::Instance()->ShowCurrencyBar();
}
