#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
}  // namespace engine
enum class EIAPTab;

namespace QRV {

/// Lays the main menu's offer buttons out, in order, skipping the hidden ones. The places are cells of `cell` units,
/// filled down from the top right corner of the screen, inside `inset` from its edges, one column after the other, at
/// most `columns` of them: so the first buttons stand at the right edge, the others further in. A place where a
/// button with its caption and badges would touch a shown control or text of the main menu or of the overlay (its
/// right column with the discounts, the real-name reward, the shark's arrows and prices, the links) is passed over.
/// When there are more buttons than places, as in a small window, `more` takes the first place and the buttons take
/// turns in the others, a page at a time: each press of `more` brings the next page, and after the last the first.
/// A button that waits for its turn is kept under an inactive holder, so that its own feature may still show or hide
/// it: only the buttons that their features show take part.
class QRVPackButtonsController : public Component {
public:
    static constexpr const char* kRechargeButtonName = "rechargPackageBtn";

    /// Brings the next page of buttons.
    void OnMoreOffersClick();

    std::vector<Handle<GameObject>> buttons;
    Handle<GameObject> more;
    Vector2 cell{190, 170};
    Vector4 inset{36, 150, 36, 20};  // from the right, the top, the left and the bottom edges
    int columns = 3;

private:
    void Start() override;
    void LateUpdate() override;
    /// The cells' centres, in the order they fill.
    std::vector<Vector2> Places(const Rect& screen) const;
    /// What the main menu and the overlay show, other than the offer buttons, in the canvas's units.
    std::vector<Rect> Obstacles() const;
    bool IsOurs(const Transform& transform) const;
    /// Moves a button to where it shows, or to the holder of those that wait.
    void Show(const Handle<GameObject>& button, bool shown) const;
    /// What a button draws, its caption and badges too, in the canvas's units from where the button stands.
    static Rect Footprint(const GameObject& button, const Transform& space);

    Handle<Transform> m_menu;
    Handle<GameObject> m_waiting;  // inactive: the buttons whose turn has not come
    size_t m_firstOnPage = 0;      // of the buttons that their features show
    size_t m_nextPage = 0;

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
