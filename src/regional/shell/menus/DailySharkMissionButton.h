#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace QRV {

/// Opens the daily shark tasks.
class DailySharkMissionButton : public ButtonOnMenu {
public:
    static Handle<DailySharkMissionButton> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        PENDING();
        return doCreateOn<DailySharkMissionButton>(parent, menu, "prefabs/dailySharkMission");
    }

    REGISTERED(DailySharkMissionButton, ButtonOnMenu);
};

}  // namespace QRV
