#pragma once

#include "ui/framework/UIMenu.h"

namespace QRV {

/// A menu that shows the player's duel points.
class MenuPoint : public UIMenu {
public:
    /// Where flying points land.
    Vector3 PointsTargetPosition() const {
        PENDING();
        return GetTransform()->Position();
    }
};

}  // namespace QRV
