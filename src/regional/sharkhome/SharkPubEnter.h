#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace engine {
class Label;
}  // namespace engine
class QRVHomeButton;
class UIColorFX;

namespace QRV {

/// Opens the shark home on its pub page, once the home is open to the player.
class SharkPubEnter : public ButtonOnMenu {
public:
    static Handle<SharkPubEnter> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        return doCreateOn<SharkPubEnter>(parent, menu, "prefabs/sharkPubEnter");
    }
    void onClick();
    /// Opens the pub when the home is open, or says which shark opens it.
    static void OpenPubOrTellWhy();

    Handle<QRVHomeButton> m_QRVHomeButton;
    Handle<GameObject> locked;
    Handle<UIColorFX> colorFX;
    Handle<Label> tip;

private:
    void Start() override;
    void Update() override;

    REGISTERED(SharkPubEnter, ButtonOnMenu);
};

}  // namespace QRV
