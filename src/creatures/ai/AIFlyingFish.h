#pragma once

#include "creatures/ai/AIGenericFish.h"
#include "run/eating/Edible.h"

/// Flees by leaping out of the water, where it shows its second model, with spread wings.
class AIFlyingFish : public AIGenericFish {
public:
    CLASS_ENUM(Mode, none, swim, fly);

    void Tick() override;
    void SetMode(Mode mode);

private:
    void Start() override;
    void UpdateEvade() override;

    std::string m_modelNameSwim;
    std::string m_modelNameFly;
    Handle<ParticleSystem> m_bubbleEmitter;
    Handle<ParticleSystem> m_emitter;  // the same, on devices that can afford the bubbles
    Handle<GameObject> m_objSwim;
    Handle<GameObject> m_objFly;
    Mode m_mode = Mode::none;

    REGISTERED(AIFlyingFish, AIGenericFish);
};

/// Worth more when it is caught in the air.
class FlyingFishEdible : public Edible {
public:
    int GetPointsForKillingInCurrentState() override;

    int m_pointsForKillingAboveWater = 100;

    REGISTERED(FlyingFishEdible, Edible);
};
