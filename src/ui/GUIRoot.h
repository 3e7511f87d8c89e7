#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Camera;
}

/// Owns the user interface's screen space: its camera, and the layers into which every screen is placed.
class GUIRoot : public Component {
public:
    static Handle<GUIRoot> Instance();

    Handle<Camera> m_uiCamera;

    REGISTERED(GUIRoot, Component);
};
