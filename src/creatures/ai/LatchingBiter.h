#pragma once

#include "creatures/ai/AIGenericFish.h"

/// A fish that hangs on to the shark when its attack lands, and drains it until it tires or is shaken off. Its `idle`
/// state is the latch.
class LatchingBiter : public AIGenericFish {
public:
    bool CanBeBitten() override { return !m_hanging && AIGenericFish::CanBeBitten(); }
    bool CanBeLaserStunned() override { return !m_hanging && AIGenericFish::CanBeLaserStunned(); }
    bool CanBeFrozen() override { return !m_hanging && AIGenericFish::CanBeFrozen(); }
    void SetStateIdle() override;

    float m_hangOnTime = 3;
    float m_totalDrainDamage = 20;
    float m_struggleEscapeSpeedUpRate = 2;  // extra seconds a second while the shark struggles

protected:
    void Start() override;
    void UpdateIdle() override;
    void UpdateAnimation() override;
    void OnDamagedPlayer() override;

private:
    void LetGo();

    bool m_hanging = false;
    Handle<Transform> m_mouthPoint;
    float m_damageDrainRate = 1;
    float m_hangOnTimer = 0;
    int m_bitesGiven = 0;  // in this latch

    REGISTERED(LatchingBiter, AIGenericFish);
};

/// Leaves alone a shark that has a seal for a pet.
class AIBabySeal : public LatchingBiter {
    void Start() override;
    void OnStartLungeAttack() override;

    bool m_ignoreBabySeal = false;

    REGISTERED(AIBabySeal, LatchingBiter);
};

/// Gobbles as it lunges.
class AITurkeyFish : public LatchingBiter {
    void OnStartLungeAttack() override;

    REGISTERED(AITurkeyFish, LatchingBiter);
};
