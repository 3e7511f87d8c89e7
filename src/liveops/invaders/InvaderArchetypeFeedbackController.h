#pragma once

#include "foundation/Prelude.h"

/// Tints an invading shark by its archetype.
class InvaderArchetypeFeedbackController : public Component {
public:
    void SetTint() { PENDING(); }
};
