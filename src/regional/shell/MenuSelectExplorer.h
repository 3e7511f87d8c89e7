#pragma once

#include "ui/framework/UIMenu.h"

namespace QRV {
class MissionData;
}

/// Chooses the shark to send on an exploration.
class MenuSelectExplorer : public UIMenu {
public:
    void setup(const Ref<QRV::MissionData>& /*mission*/, bool /*isAd*/) { PENDING(); }
};
