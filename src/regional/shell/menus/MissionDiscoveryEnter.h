#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace QRV {

/// Opens the exploration missions.
class MissionDiscoveryEnter : public ButtonOnMenu {
public:
    static Handle<MissionDiscoveryEnter> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        PENDING();
        return doCreateOn<MissionDiscoveryEnter>(parent, menu, "prefabs/missionDiscoveryEnter");
    }

    REGISTERED(MissionDiscoveryEnter, ButtonOnMenu);
};

}  // namespace QRV
