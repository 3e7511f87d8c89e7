#pragma once

#include <optional>

#include "regional/shell/menus/ButtonOnMenu.h"

enum class SharkType : int;

namespace QRV {

/// A mark that stands in the play button's place while the shark on show is away, and hides what must not be used
/// meanwhile. Its kinds differ only in where the shark may be.
class SharkAwayTip : public ButtonOnMenu {
public:
    /// The shark that the carousel shows, or the current one outside the front end.
    static SharkType shownShark();

    void addHidden(const Handle<GameObject>& button) { list.push_back(button); }
    /// Moves the mark to the coordinates given, keeping the others.
    void setOffset(std::optional<float> x, std::optional<float> y);
    /// True when the shark on show is at home.
    bool check();

    Handle<GameObject> root;
    std::vector<Handle<GameObject>> list;

protected:
    virtual bool isAway(SharkType shark) const = 0;

    REGISTERED(SharkAwayTip, ButtonOnMenu);
};

}  // namespace QRV
