#pragma once

#include "app/content/Content_PowerUps.h"
#include "foundation/Prelude.h"
#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
}
class PowerUpView;

/// Lets the player pick power-ups before a run: a row for each offer, bought with coins or gems or for an advert, of
/// which those bought can be selected. Leaving it applies the selection to the run.
class Popup_PowerUps : public UIPopup {
public:
    using Transaction = Content_PowerUps::PowerUpTransactions;

    void Setup(const std::vector<Ref<Transaction>>& data);
    void OnClick_Pill(const Handle<PowerUpView>& row);
    void OnPowerUpBought(const Handle<PowerUpView>& row);
    void SetNextButton();
    /// Every button that leaves the popup comes here.
    void OnButtonClose() override;

    const std::vector<Handle<PowerUpView>>& rows() const { return m_powerUpsViews; }
    const std::vector<Handle<PowerUpView>>& selectedRows() const { return m_powerUpsViewsSelected; }

    std::vector<Ref<Transaction>> m_powerUpData;
    Handle<PowerUpView> m_powerUpViewPrefab;
    Handle<Label> m_powerUpsCountLabel;
    std::vector<Handle<PowerUpView>> m_powerUpsViewsSelected;
    std::vector<Handle<PowerUpView>> m_powerUpsViews;
    int m_maxSelections = 4;  // no more than the analytics report's four pairs
    Handle<GameObject> m_continueButton;

private:
    void Awake() override;
    void RefreshCount();
    void ApplySelection();
    static bool GamepadFocusWanted();

    REGISTERED(Popup_PowerUps, UIPopup);
};
