#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace QRV {
class Tween;
}
class ButtonAddOns;
class SharkRecord;

/// One row of the upgrade popup: the level of bite, speed or boost, and what the next one costs. It buys nothing
/// itself.
class EvolveAttribute : public Component {
public:
    /// Binds the row to a shark, and chooses between the pay button and the ad button.
    void Setup(Ref<SharkRecord> shark);
    void SetCost(int amount);
    void SetProgress(int level);
    /// Shows a level that was just reached. The row needs its percentage label for this.
    void SetNextUpgrade(int level);

    Handle<Label> m_txtProgress;
    Handle<Label> m_percentage;
    Handle<ButtonAddOns> m_btnPay;
    Handle<ButtonAddOns> m_btnAD;
    Handle<Label> m_priceLabel;
    Handle<Image> m_priceIcon;
    Handle<Image> m_imgCircleNormal;   // levels one to five
    Handle<Image> m_imgCircleEvolved;  // six to ten

private:
    void Awake() override;
    int LevelCount() const;

    Handle<QRV::Tween> m_posTween;
    Handle<QRV::Tween> m_colorTween;
    Ref<SharkRecord> m_currentSharkStats;

    REGISTERED(EvolveAttribute, Component);
};
