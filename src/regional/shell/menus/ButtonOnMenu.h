#pragma once

#include "engine/resources/Resources.h"
#include "foundation/Prelude.h"

class UIMenu;

namespace QRV {

/// The base of the regional entry buttons that are placed on a base menu.
class ButtonOnMenu : public Component {
public:
    template <class T>
    static Handle<T> doCreateOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu,
                                std::string_view templatePath) {
        Handle<T> button = Instantiate(Resources::Load<GameObject>(templatePath), parent)->template GetComponent<T>();
        button->menu = menu;
        return button;
    }

    bool isMenuTouchBlocked() const;

    Handle<UIMenu> menu;

    REGISTERED(ButtonOnMenu, Component);
};

}  // namespace QRV
