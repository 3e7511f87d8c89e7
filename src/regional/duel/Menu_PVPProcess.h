#pragma once

#include "ui/framework/UIMenu.h"

class QRVPvpSharkConfig;

/// Finds an opponent for a duel.
class Menu_PVPProcess : public UIMenu {
public:
    void Setup(bool /*isGems*/, const Ref<QRVPvpSharkConfig>& /*sharkConfig*/) { PENDING(); }
};
