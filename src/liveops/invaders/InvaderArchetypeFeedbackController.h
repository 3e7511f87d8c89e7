#pragma once

#include "foundation/Prelude.h"
#include "liveops/invaders/Invader.h"

/// Tints an invading shark by its archetype.
class InvaderArchetypeFeedbackController : public Component {
public:
    void SetArchetypeColor(InvaderArchetype /*archetype*/) { PENDING(); }
    void SetTint() { PENDING(); }
};
