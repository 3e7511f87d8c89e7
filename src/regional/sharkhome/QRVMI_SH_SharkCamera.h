#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}  // namespace engine

namespace QRV {

/// The camera's page of the shark home: the profile's head, name and carried property, and the ways to the head lists.
class QRVMI_SH_SharkCamera : public Component {
public:
    void Init() { PENDING(); }
    /// Leaves the head screen that covers the page.
    void CloseMenu() {
        PENDING();
        if (onSharkCameraCloseMenu) onSharkCameraCloseMenu();
    }

    Handle<Label> m_textTitle;
    Action<> onSharkCameraShowMenu;
    Action<> onSharkCameraCloseMenu;

    REGISTERED(QRVMI_SH_SharkCamera, Component);
};

}  // namespace QRV
