#pragma once

#include "foundation/Prelude.h"
#include "run/eating/DeathCause.h"

class Eater;
class KillAccumulator;

/// Hovers over the sea and drops bombs.
class AIHelicopter : public Component {
public:
    void Kill(const Handle<Eater>& /*eater*/, const Ref<KillAccumulator>& /*killAccumulator*/, DeathCause /*cause*/) {
        PENDING();
    }
};
