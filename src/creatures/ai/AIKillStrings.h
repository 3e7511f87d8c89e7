#pragma once

#include "creatures/ai/AI.h"

/// A creature that does nothing but show a quip when the player eats it.
class AIKillStrings : public AI {
public:
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;

    REGISTERED(AIKillStrings, AI);
};
