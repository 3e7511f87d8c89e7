#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

class Accessory;

/// Hangs the equipped accessories on a shark's attach points.
class AttachPointController : public Component {
public:
    void AttachAccessories(SharkType /*sharkType*/) { PENDING(); }

    Handle<Transform> m_attachPointHat;
    void SpawnAccessory(const Handle<Accessory>& /*source*/, SharkType /*sharkType*/) { PENDING(); }
};
