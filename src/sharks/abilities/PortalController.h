#pragma once

#include "foundation/Prelude.h"

/// Takes the shark through hyperspace.
class PortalController : public Component {
public:
    CLASS_ENUM(EState, None, OpenPortal, EnterPortal, MoveCamera, ExitHyperspace, OpenExitPortal, ExitPortal,
               ClosePortal);

    static Handle<PortalController> Instance() {
        PENDING();
        return nullptr;
    }

    EState m_state = EState::None;

    bool PortalIsInUse() const {
        PENDING();
        return false;
    }

    void OpenPortal() { PENDING(); }
};
