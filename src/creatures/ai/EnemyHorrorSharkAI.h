#pragma once

#include "creatures/ai/AIGenericFish.h"

namespace Tarvo {
class ShockAbility;
}

/// An electric shark. While its field is on, only a shark that does not mind shocks can bite it.
class EnemyHorrorSharkAI : public AIGenericFish {
public:
    bool CanBeBitten() override;

private:
    Handle<Tarvo::ShockAbility> m_shockAbility;

    REGISTERED(EnemyHorrorSharkAI, AIGenericFish);
};
