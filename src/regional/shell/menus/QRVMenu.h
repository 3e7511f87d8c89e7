#pragma once

#include "foundation/Prelude.h"

class UIMenu;

namespace QRV {

/// A regional overlay that belongs to one of the base menus.
class QRVMenu : public Component {
public:
    /// Places a copy of the template on the menu layer, above the menu.
    static Handle<GameObject> createOnMenu(std::string_view templatePath, const Handle<UIMenu>& menu);

    bool IsMenuTouchBlocked() const;

    Handle<UIMenu> menu;

    REGISTERED(QRVMenu, Component);
};

}  // namespace QRV
