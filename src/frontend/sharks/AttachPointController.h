#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

/// Hangs the equipped accessories on a shark's attach points.
class AttachPointController : public Component {
public:
    void AttachAccessories(SharkType /*sharkType*/) { PENDING(); }

    Handle<Transform> m_attachPointHat;
};
