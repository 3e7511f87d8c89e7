#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

class UIColorFX;
namespace engine {
class Button;
}

namespace QRV {

/// The main menu's button of the exploration missions: locked, naming the shark that opens them, until the player has
/// it, and with a badge while an explorer is back or a seat is free.
class MissionDiscoveryEnter : public ButtonOnMenu {
public:
    static constexpr float intervalTime = 2.0f;  // seconds of real time between two looks at the state

    /// None while exploration is switched off.
    static Handle<MissionDiscoveryEnter> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu);

    void clicked();

    Handle<GameObject> lockGO;
    Handle<Button> button;
    Handle<UIColorFX> buttonFX;
    Handle<GameObject> tip;
    float lastTickTime = 0;

private:
    void Start() override;
    void Update() override;
    void updateState();

    REGISTERED(MissionDiscoveryEnter, ButtonOnMenu);
};

}  // namespace QRV
