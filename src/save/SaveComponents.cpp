/*
 * Drives two components from their per-frame updates: one counts play time and requests autosaves,
 * the other follows the cloud state and hides its icon while that is Disabled. Both keep just
 * enough state to act on a change rather than on every frame.
 */
#include "save/SaveComponents.h"

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"

constexpr int kAutosaveSeconds = 60;

REGISTER(KeepPlayGameManager) {}

void KeepPlayGameManager::Update() {
    timeCount += Time::Delta();
    if (timeCount < kAutosaveSeconds) return;
    // Exactly 60 is added however far the timer overshot: at 60.02 the 0.02 is dropped with the
    // reset. The sum is made in double, so it cannot overflow an int before ToInt.
    TarvoAnalytics::m_KeepPlayedTime = ToInt(static_cast<double>(TarvoAnalytics::m_KeepPlayedTime) + kAutosaveSeconds);
    timeCount = 0;
    Rozu::SaveGame(false);
}

REGISTER(CloudSaveIconView) {
    FIELD(m_place);
    OPTIONAL_FIELD(m_socialPlatform_Facebook);
    OPTIONAL_FIELD(m_socialPlatform_GooglePlay);
    OPTIONAL_FIELD(m_button_enableCloudSave);
    OPTIONAL_FIELD(m_button_enableCloudSave_recover);
    OPTIONAL_FIELD(m_button_enableCloudSave_sync);
    OPTIONAL_FIELD(m_button_synchronizing);
    OPTIONAL_FIELD(m_button_syncOk);
    OPTIONAL_FIELD(m_button_syncFailed);
    OPTIONAL_FIELD(m_button_syncConflict);
    OPTIONAL_FIELD(m_text_syncRetryOrReSign);
    FIELD(rectTransformParent);
}

void CloudSaveIconView::Update() {
    const Ref<PersistenceManager>& manager = Rozu::PersistenceManager();
    if (manager && manager->GetCloudState() != mLastState) Show(manager->GetCloudState());
}

void CloudSaveIconView::Show(PersistenceManager::ECloudState state) {
    mLastState = state;
    if (state != PersistenceManager::ECloudState::Disabled) return;
    GetGameObject()->SetActive(false);
    rectTransformParent->SetSizeDelta(kZero2);
}
