#pragma once

#include "creatures/people/AITreadingWater.h"

/// Floats at the surface after a wreck. Once it has seen the shark it dodges along the surface for good.
class AIShipwrecked : public AITreadingWater {
public:
    void Tick() override;

    float m_checkEvadeDistance = 20;

private:
    void Start() override;
    void UpdateIdle() override;
    void UpdateEvade() override;
    void Dodge();

    float m_anglePlayerFacing = -4.371139e-8f;  // the cosine of a right angle

    REGISTERED(AIShipwrecked, AITreadingWater);
};
