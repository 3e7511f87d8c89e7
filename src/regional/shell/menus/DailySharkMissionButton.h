#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace QRV {

/// The main menu's button of the daily shark tasks, shown once the player has played a run. Its offline face explains
/// that the tasks need the network; its badge says that a reward waits.
class DailySharkMissionButton : public ButtonOnMenu {
public:
    /// Becomes the parent's first child.
    static Handle<DailySharkMissionButton> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu);

    void clicked();
    void clickedNetUnreachable();

    Handle<GameObject> enableGO;
    Handle<GameObject> netGO;
    Handle<GameObject> tipGO;

private:
    void Start() override;
    void Update() override;

    REGISTERED(DailySharkMissionButton, ButtonOnMenu);
};

}  // namespace QRV
