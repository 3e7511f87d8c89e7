#pragma once

#include "foundation/Prelude.h"

/// Armour that pushes attackers back.
class SpikeMail : public Component {
public:
    /// True when the mail took the hit.
    bool UseMail(Handle<GameObject> /*attacker*/) {
        PENDING();
        return false;
    }
};
