#pragma once

#include "foundation/Prelude.h"

/// The map's layer that names the zones of the jam event.
class UIHUDMapDAZAreas : public Component {
public:
    void Setup();

private:
    Handle<GameObject> m_zoneLabelTemplate;

    REGISTERED(UIHUDMapDAZAreas, Component);
};
