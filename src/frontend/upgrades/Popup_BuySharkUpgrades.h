#pragma once

#include "sharks/SharkType.h"
#include "ui/framework/UIPopup.h"

namespace QRV {
class OneKeyFullButton;
}
class EvolveAttribute;
class SharkRecord;

/// Raises a shark's bite, speed and boost a level at a time, for coins or a watched video. Every level is saved at
/// once.
class Popup_BuySharkUpgrades : public UIPopup {
public:
    static constexpr int UPGRADE_TYPE_BITE = 0;
    static constexpr int UPGRADE_TYPE_SPEED = 1;
    static constexpr int UPGRADE_TYPE_BOOST = 2;

    void Setup(SharkType sharkType);

    void OnBuyUpgrade(int type);
    void OnButton_WatchAD(int type) { WatchAd(type, /*reportsErrors=*/false); }
    /// Also tells the player of an ad that ended in an error. No button calls it.
    void OnButton_WatchADTarvo(int type) { WatchAd(type, /*reportsErrors=*/true); }
    /// Shows the attribute's new level, and saves.
    void ApplyUpgrade(int type);
    void hideOneKeyFullButton();

    Handle<EvolveAttribute> m_biteAttrib;
    Handle<EvolveAttribute> m_speedAttrib;
    Handle<EvolveAttribute> m_boostAttrib;

private:
    static constexpr Vector3 spacing{150, 0, 0};  // of the OK button and the one-key button from the middle

    /// `type` must be one of the three.
    int& LevelOf(int type) const;
    Handle<EvolveAttribute> RowOf(int type) const;
    bool IsAtMaximum(int type) const;

    void ShowCost(int type);
    void AddOneKeyFullButton();
    void OnOneKeyFullBought();
    void WatchAd(int type, bool reportsErrors);

    Ref<SharkRecord> m_currentSharkStats;
    SharkType m_currentShark = SharkType::reef;
    Handle<QRV::OneKeyFullButton> oneKeyFullButton;
    Handle<Transform> btnOK;

    REGISTERED(Popup_BuySharkUpgrades, UIPopup);
};
