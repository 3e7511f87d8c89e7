#pragma once

#include "creatures/ai/AIGenericFish.h"

namespace engine {
class ParticleSystem;
}

/// A penguin that swims in a shoal, and bolts for the surface in a trail of bubbles.
class AIPenguinSwimmer : public AIGenericFish {
public:
    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;

    Handle<ParticleSystem> m_bubbleEmitter;

private:
    void Start() override;
    void UpdateIdle() override;
    void UpdateWander() override;
    void UpdateEvade() override;
    void CallNowAndThen() const;

    Handle<ParticleSystem> m_emitter;  // empty on a device that shows no bubbles

    REGISTERED(AIPenguinSwimmer, AIGenericFish);
};
