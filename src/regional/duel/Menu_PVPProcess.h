#pragma once

#include "ui/framework/UIMenu.h"

namespace QRV {
class QRVPvpSharkConfig;
}

/// Finds an opponent for a duel.
class Menu_PVPProcess : public UIMenu {
public:
    void Setup(bool /*isGems*/, const Ref<QRV::QRVPvpSharkConfig>& /*sharkConfig*/) { PENDING(); }
};
