#pragma once

#include "app/content/Content_PowerUps.h"
#include "foundation/Prelude.h"

/// One chosen power-up's icon during a run.
class PowerUpViewInGame : public Component {
public:
    void Setup(const Ref<Content_PowerUps::PowerUpTransactions>& /*offer*/) { PENDING(); }
};
