#pragma once

#include "regional/shell/menus/Menu.h"

namespace QRV {

class QRVPointAmount;

/// A regional menu that shows the player's duel points, on which flying points land.
class MenuPoint : public Menu {
public:
    Vector3 poinTargetPosition() const;

    Handle<QRVPointAmount> pointAmount;

protected:
    void Awake() override;

    REGISTERED(MenuPoint, Menu);
};

}  // namespace QRV
