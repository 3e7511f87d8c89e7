#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace QRV {

/// An amount of coins or gems beside its icon.
class CurrencyView : public Component {
public:
    static constexpr const char* format = "N0";

    void setGems(int count) { Show(count, true); }
    void setCoins(int count) { Show(count, false); }

    Handle<Image> icon;
    Handle<Label> amount;

private:
    void Show(int count, bool isGems);

    REGISTERED(CurrencyView, Component);
};

/// Resizes its rectangle to fit its parent's, keeping its shape, each time it is enabled.
class ScaleInParent : public Component {
public:
    void fixScale();

    float max = 1;  // the most that it grows by

private:
    void Awake() override;
    void OnEnable() override { fixScale(); }

    Handle<RectTransform> rectTransform;
    Handle<RectTransform> rectTransformParent;

    REGISTERED(ScaleInParent, Component);
};

/// Opens the information popup of a shark.
class QRVShowSharkInfo : public Component {
public:
    static void showSharkInfo(SharkType shark);
    void onClick() { showSharkInfo(sharkType); }

    SharkType sharkType = SharkType::reef;

    REGISTERED(QRVShowSharkInfo, Component);
};

}  // namespace QRV
