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
/// right column with the discounts, the real-name reward, the shark's arrows and prices, the links) or the shark that
/// the carousel shows, as far as it has swum since its camera came to rest, is passed over.
/// When there are more buttons than places, as in a small window, `more` takes the first place and the buttons take
/// turns in the others, a page at a time: each press of `more` brings the next page, and after the last the first.
/// Where the window leaves no room clear of the shark for `more` and a page, as at 640 x 480, the buttons stand as if
/// the shark were not there, so that every offer stays within reach.
/// A button that waits for its turn is kept under a holder that is unseen and takes no taps, where it still runs, so
/// that its own feature may still show or hide it: only the buttons that their features show take part.
class QRVPackButtonsController : public Component {
public:
    static constexpr const char* kRechargeButtonName = "rechargPackageBtn";

    /// Brings the next page of buttons.
    void OnMoreOffersClick();
    /// Whether the button stands in its place now, rather than hidden by its feature or waiting for its turn.
    bool IsShown(const GameObject& button) const;
    /// False while the window leaves the buttons no room clear of the shark, which they then stand over.
    bool ClearsTheShark() const { return m_clearsShark; }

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
    /// Grows the room of the shark in front by where it is now, or starts it anew for another shark or screen.
    void FollowShark();
    bool IsOurs(const Transform& transform) const;
    /// Moves a button to where it shows, or to the holder of those that wait.
    void Show(const Handle<GameObject>& button, bool shown) const;
    /// What a button draws, its caption and badges too, in the canvas's units from where the button stands.
    static Rect Footprint(const GameObject& button, const Transform& space);

    Handle<Transform> m_menu;
    Handle<GameObject> m_waiting;  // inactive: the buttons whose turn has not come
    size_t m_firstOnPage = 0;      // of the buttons that their features show
    size_t m_nextPage = 0;
    std::vector<Rect> m_sharkRoom;  // in the canvas's units, a box for each of its parts
    int m_roomShark = -1;
    Vector2 m_roomScreen{0};
    Vector3 m_roomCamera{0};
    bool m_clearsShark = true;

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
