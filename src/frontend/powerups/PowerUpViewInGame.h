#pragma once

#include "foundation/Prelude.h"

class PowerUpTransaction;

/// One chosen power-up's icon during a run.
class PowerUpViewInGame : public Component {
public:
    void Setup(const Ref<PowerUpTransaction>& /*offer*/) { PENDING(); }
};
