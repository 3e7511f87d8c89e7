#pragma once

#include "creatures/ai/AIGenericFish.h"

/// Neither chases nor flees, but stabs a shark that gets in the way of its bill.
class AISailfish : public AIGenericFish {
public:
    void Tick() override;

    float m_stabPredictionTime = 0.5f;
    float m_timeToAttack = 2;  // between two stabs

private:
    void Awake() override;
    void CheckEvadeOrAttack() override;
    void CheckHit();
    bool IsAboutToStab() const;

    bool m_allowAttack = true;
    float m_currentTimeToAttack = 0;
    Handle<Collider> m_cachedPlayerCollider;

    REGISTERED(AISailfish, AIGenericFish);
};
