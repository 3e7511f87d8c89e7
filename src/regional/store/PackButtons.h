#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}  // namespace engine
enum class EIAPTab;

namespace QRV {

/// Lays the main menu's offer buttons into fixed places, in order, skipping the hidden ones. A button with no place
/// left is hidden. In a window less wide for its height than `narrowAspect`, only the first `narrowSlots` places are
/// used: there the shark's arrows, its prices and the links crowd the rest.
class QRVPackButtonsController : public Component {
public:
    static constexpr const char* kRechargeButtonName = "rechargPackageBtn";

    std::vector<Handle<Transform>> slots;
    std::vector<Handle<GameObject>> buttons;
    float narrowAspect = 0;  // width over height; 0 never narrows
    int narrowSlots = 0;

private:
    void LateUpdate() override;

    std::vector<Handle<GameObject>> m_leftOut;

    REGISTERED(QRVPackButtonsController, Component);
};

/// The edition's part of the store popup: a tip beside the video tab.
class PopupIAP : public Component {
public:
    static Handle<PopupIAP> createOn(const Handle<Transform>& parent);
    const Handle<GameObject>& Tip() const { return tip; }

    Handle<GameObject> tip;

    REGISTERED(PopupIAP, Component);
};

/// The starter pack's popup, which shows how long the offer lasts.
class PopupStarterPack : public Component {
public:
    Handle<Label> timer;

    REGISTERED(PopupStarterPack, Component);
};

/// Asks the store to restore purchases.
class BtnRestore : public Component {
public:
    static Handle<BtnRestore> createOn(const Handle<Transform>& parent);
    void onClick();

    REGISTERED(BtnRestore, Component);
};

/// An amount of coins, or of gems on the gem tab.
class QRVItemAmountView : public Component {
public:
    void Step(EIAPTab tab, int amount);

    Handle<GameObject> m_iconCoins;
    Handle<GameObject> m_iconGems;
    Handle<Label> m_textAmount;

    REGISTERED(QRVItemAmountView, Component);
};

}  // namespace QRV
