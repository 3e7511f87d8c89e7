#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

class Accessory;

/// Hangs the equipped accessories on a shark's attach points.
class AttachPointController : public Component {
public:
    void AttachAccessories(SharkType /*sharkType*/) { PENDING(); }

    Handle<Transform> m_attachPointHat;
    Handle<Accessory> SpawnAttachment(SharkType /*sharkType*/, const Handle<Accessory>& /*source*/) {
        PENDING();
        return nullptr;
    }
};
