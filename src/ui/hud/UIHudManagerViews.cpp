// What the HUD manager passes straight on to its views.

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "regional/duel/QRVUIHud.h"
#include "run/input/MobileInput.h"
#include "run/map/MapManager.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHud.h"
#include "ui/hud/UIHudAbility.h"
#include "ui/hud/UIHudManager.h"
#include "ui/hud/UIHudReduvIvudirod.h"
#include "ui/widgets/UICurrency.h"
#include "ui/widgets/UIFillBar.h"

// Like the other plain forwarders here, this uses `m_hud` unchecked, so the handle must be set
// before the run reports any values.
void UIHudManager::SetScore(int64_t score) { m_hud->SetScore(score); }

void UIHudManager::SetHealth(float health) { m_hud->SetHealth(health); }

void UIHudManager::SetHealthSize(float maximum) { m_hud->SetHealthBarSize(maximum); }

void UIHudManager::SetBoostTime(float boost) { m_hud->SetBoost(boost); }

// The value is passed on despite the parameter's name.
void UIHudManager::SetBoostBarSize(float ignored) { m_hud->SetBoostBarSize(ignored); }

void UIHudManager::SetGoldRushFill(float fill) { m_hud->SetGoldRush(fill); }

void UIHudManager::SetPointsLabelBigFlashing(bool flashing) { m_hud->SetPointsLabelBigFlashing(flashing); }

// Switches the shield bar's whole object, while `SetShield` and `SetMaxShield` only change what it
// shows.
void UIHudManager::ActivateShield(bool active) { m_hud->m_shield->GetGameObject()->SetActive(active); }

void UIHudManager::SetShield(float shield) { m_hud->SetShield(shield); }

void UIHudManager::SetMaxShield(float maximum) { m_hud->SetShieldBarSize(maximum); }

// The count goes to the HUD in any case, and also to the separate label where there is one.
void UIHudManager::SetSuperSharksKilled(int killed) {
    SetSuperSharksKilledTarvo(killed);
    if (txtKilled) txtKilled->SetText(ToText(killed));
}

void UIHudManager::SetSuperSharksKilledTarvo(int killed) { m_hud->SetSuperSharksKilled(killed); }

// Zero and negative amounts take the second branch with their sign unchanged: -50 reaches
// `SubstractGold` as -50. `AddGems` splits in the same way.
void UIHudManager::AddGold(int amount) { amount >= 1 ? m_credits->AddGold(amount) : m_credits->SubstractGold(amount); }

void UIHudManager::AddGems(int amount) { amount >= 1 ? m_credits->AddGems(amount) : m_credits->SubstractGems(amount); }

void UIHudManager::SetGold(int amount) { m_credits->SetGold(amount); }

void UIHudManager::SetGems(int amount) { m_credits->SetGems(amount); }

void UIHudManager::UpdateBattlePassTokensCollected(int tokens) { m_hud->UpdateBPTokenCounter(tokens); }

Vector3 UIHudManager::GetBPTokenPos() const { return m_hud->GetBPTokenWorldPos(); }

void UIHudManager::PopulatePowerUps() { m_hud->PopuplatePowerUps(); }

void UIHudManager::StartTimeBlink() { m_hud->StartTimeBlink(); }

void UIHudManager::SetMissionButtonPulse(bool pulse) { m_hud->SetMissionButtonPulse(pulse); }

void UIHudManager::ShowMapButton(bool show) { m_hud->ShowMapButton(show); }

void UIHudManager::ShowMissionsButton(bool) { m_hud->ShowMissionsButton(false); }

void UIHudManager::ActivateMoonRushEffect(bool active) { m_moonRushEffect->SetActive(active); }

void UIHudManager::SetRecordButtonState(bool recording) {
    recording ? m_hud->StartRecording() : m_hud->ResetRecording();
}

// Needs `m_mapManager` to be set, as there is no check for a run without a map.
bool UIHudManager::IsMapOpened() const { return m_mapManager->m_isMapOpened; }

void UIHudManager::EnableTouch(bool enable) {
    // The pointer is reset before the input is switched off, so that the state of a touch in
    // progress is not left behind. Switching the input on resets nothing.
    if (!enable) m_mobileInput->ResetPointer();
    m_mobileInput->SetEnabled(enable);
}

// Shows or hides all that belongs to the run's display together. The HUD and the currency counter
// must exist; the duel HUD and the message view may be absent.
void UIHudManager::ShowHUD(bool show) {
    mHudShown = show;
    m_hud->GetGameObject()->SetActive(show);
    m_credits->GetGameObject()->SetActive(show);
    // A duel's clock would go on counting to its end over the results of a run that its shark's death ended.
    if (m_duelHud) m_duelHud->GetGameObject()->SetActive(show);
    // The run's last texts, a gold rush's banner among them, would otherwise stay on over the results.
    if (m_screenMessage) m_screenMessage->GetGameObject()->SetActive(show);
    // A request to pause that was raised before the HUD came up is dropped here, or it would still
    // be pending when play goes on. Hiding the HUD leaves the request alone.
    if (show) AppWasPaused = false;
}

void UIHudManager::ShowPlayerKillsInvader(const Ref<Invader>& invader) {
    // Runs as a routine because the panel may first have to wait for the feedback of an earlier
    // kill; the caller goes on at once.
    if (m_uiSharkInvader) StartRoutine(m_uiSharkInvader->SetupInvader(invader));
}

// `HasAbility` guards each use of the current ability from here on, so callers need not know
// whether this shark has one.
float UIHudManager::AbilityAmount() const { return HasAbility() ? m_currentHudAbility->AbilityAmount() : 0; }

void UIHudManager::SetAbilityAmount(float amount) {
    if (HasAbility()) m_currentHudAbility->SetAbilityAmount(amount);
}

bool UIHudManager::InstantAbilityReplenish() const {
    // The order matters: the ability is read only once it is known to exist.
    return HasAbility() && m_currentHudAbility->InstantAbilityReplenish;
}

void UIHudManager::SetInstantAbilityReplenish(bool instant) {
    if (HasAbility()) m_currentHudAbility->InstantAbilityReplenish = instant;
}

void UIHudManager::HideAbilityButton(bool hide) {
    if (HasAbility()) m_currentHudAbility->HideAbilityButton(hide);
}

bool UIHudManager::IsAbilityAvailable() const { return HasAbility() && m_currentHudAbility->IsAbilityAvailable(); }

void UIHudManager::SetAbilityEnabled(bool ignored) {
    if (HasAbility()) m_currentHudAbility->SetAbilityEnabled(ignored);
}

// Goes through the ability's own button handler. Availability is not tested here, so a caller that
// depends on it asks `IsAbilityAvailable` first.
void UIHudManager::ActivateAbility() {
    if (HasAbility()) m_currentHudAbility->OnButton_Ability();
}
