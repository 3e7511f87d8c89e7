/*
 * Runs the choice of power-ups before a run. Setup makes a row for each offer up to the limit. The
 * rows call back when they are bought or clicked, and the popup keeps the selected ones in order
 * of selection, updates the count and moves the gamepad focus. Nothing reaches the run until
 * OnButtonClose, which hands over the whole selection once and then closes.
 */
#include "frontend/powerups/Popup_PowerUps.h"

#include <array>

#include "analytics/facade/TarvoAnalytics.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "frontend/powerups/PowerUpView.h"
#include "run/input/InputManager.h"
#include "services/device/PlatformUtils.h"
#include "sharks/powerups/PowerUpsManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr size_t kReportedPowerUps = 4;

}  // namespace

REGISTER(Popup_PowerUps) {
    FIELD(m_powerUpViewPrefab);
    FIELD(m_powerUpsCountLabel);
    FIELD(m_maxSelections);
    FIELD(m_continueButton);
}

void Popup_PowerUps::Awake() {
    UIPopup::Awake();
    // The back key would close the popup past the selection, and lose what the player paid for.
    m_ignoreDeviceBackButton = true;
}

bool Popup_PowerUps::GamepadFocusWanted() {
    const Handle<InputManager> input = InputManager::Instance();
    // An Android PC counts as having a gamepad even with none connected. Elsewhere the input
    // manager may not exist yet, hence the null check.
    return PlatformUtils::Instance().IsAndroidPC || (input && input->HasJoypadConnected());
}

void Popup_PowerUps::Setup(const std::vector<Ref<Transaction>>& data) {
    m_powerUpData = data;
    if (!data.empty()) {
        const Handle<Transform> parent = m_powerUpViewPrefab->GetTransform()->Parent();
        for (const Ref<Transaction>& offer : data) {
            // The selection limit also limits the rows: with a limit of 4, six offers give the
            // first four rows and the label "0/4".
            if (std::ssize(m_powerUpsViews) >= m_maxSelections) break;
            const Handle<PowerUpView> row = Instantiate(m_powerUpViewPrefab, parent);
            row->Setup(offer, this);
            m_powerUpsViews.push_back(row);
        }
        if (GamepadFocusWanted() && !m_powerUpsViews.empty()) {
            SetButtonSelectedForJoystick(m_powerUpsViews.front()->DefaultButtonForGamepad());
        }
        // The template goes once its copies exist, so that it does not show as an extra row. Rows
        // can therefore be built only once per popup.
        DestroyImmediate(m_powerUpViewPrefab->GetGameObject());
    }
    m_powerUpsCountLabel->SetText("0/" + std::to_string(m_powerUpsViews.size()));
}

void Popup_PowerUps::RefreshCount() {
    m_powerUpsCountLabel->SetText(std::to_string(m_powerUpsViewsSelected.size()) + "/" +
                                  std::to_string(m_powerUpsViews.size()));
}

void Popup_PowerUps::OnClick_Pill(const Handle<PowerUpView>& row) {
    if (row->IsSelected) {
        row->Unselect();
        std::erase(m_powerUpsViewsSelected, row);
    } else if (std::ssize(m_powerUpsViewsSelected) < m_maxSelections && row->IsBought) {
        row->Select();
        m_powerUpsViewsSelected.push_back(row);
        SetNextButton();
    }
    RefreshCount();
}

void Popup_PowerUps::OnPowerUpBought(const Handle<PowerUpView>& row) {
    // Setup makes no more rows than may be selected, so a newly bought row normally finds a place.
    // When it does not, it stays bought but unselected.
    if (std::ssize(m_powerUpsViewsSelected) >= m_maxSelections) return;
    row->Select();
    m_powerUpsViewsSelected.push_back(row);
    SetNextButton();
    RefreshCount();
}

void Popup_PowerUps::SetNextButton() {
    if (!GamepadFocusWanted()) return;
    // Focus goes to the first unselected row in list order, bought or not, and to the continue
    // button once all are selected.
    for (const Handle<PowerUpView>& row : m_powerUpsViews) {
        if (row->IsSelected) continue;
        SetButtonSelectedForJoystick(row->DefaultButtonForGamepad());
        return;
    }
    SetButtonSelectedForJoystick(m_continueButton);
}

void Popup_PowerUps::OnButtonClose() {
    // Only the first press that the base lets close the popup applies the choice: a second press, or one while a
    // reward interstitial is open, would add the power-ups again without their being paid for.
    if (PopupManager::Instance()->RewardInterstitialOpened || mButtonCloseClicked) return;
    // Applied before the base class closes the popup, while the rows still exist.
    if (!m_powerUpsViewsSelected.empty()) ApplySelection();
    UIPopup::OnButtonClose();
}

void Popup_PowerUps::ApplySelection() {
    std::vector<Ref<Transaction>> chosen;
    std::array<std::string, 2 * kReportedPowerUps> pairs;
    for (const Handle<PowerUpView>& row : m_powerUpsViewsSelected) {
        const Ref<Transaction> offer = row->GetPowerUpTransaction();
        const size_t pair = chosen.size();
        // Each choice fills two neighbouring slots, key then type: the third one, pair 2, goes to
        // slots 4 and 5. Unused slots stay empty. A choice past the fourth would still be applied,
        // but not reported.
        if (pair < kReportedPowerUps) {
            pairs[2 * pair] = offer->m_transactionKey;
            pairs[2 * pair + 1] = offer->m_powerUp ? offer->m_powerUp->m_powerUpType : "";
        }
        chosen.push_back(offer);
    }
    // The power-ups are applied first, so that the HUD is filled from the new selection.
    if (const auto& powerUps = PowerUpsManager::Instance()) powerUps->ApplySelectedPowerUps(chosen);
    if (const auto hud = UIHudManager::Instance()) hud->PopulatePowerUps();
    TarvoAnalytics::ReportPowerUpsEquipped(pairs[0], pairs[1], pairs[2], pairs[3], pairs[4], pairs[5], pairs[6],
                                           pairs[7]);
}
