#pragma once

#include "foundation/Prelude.h"

/// The gift bag that a baby shark carries at Christmas: every few kills it throws a present.
class GrinchBag : public Component {
public:
    void OnEnemyBitten() { PENDING(); }

    REGISTERED(GrinchBag, Component);
};
