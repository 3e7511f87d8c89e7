#pragma once

#include "ui/framework/UIMenu.h"

namespace QRV {

/// The base of the regional full-screen menus: it brings a back button and the currency bar, and answers the back key.
class Menu : public UIMenu {
public:
    virtual void OnBackButtonClicked() = 0;
    void hideCurrencies();

protected:
    void Awake() override;
    void Update() override;

    REGISTERED(Menu, UIMenu);
};

/// The frame that every such menu gets, with its back button.
class MenuBase : public Component {
public:
    static Handle<MenuBase> createOn(const Handle<Menu>& menu);

    void hideBackButton();
    void OnBack() { menuRoot->OnBackButtonClicked(); }

    Handle<Menu> menuRoot;

    REGISTERED(MenuBase, Component);
};

}  // namespace QRV
