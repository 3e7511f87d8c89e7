#pragma once

#include "creatures/ai/AIGenericFish.h"

/// Flees with one jet, behind a cloud of ink, and then slows down again.
class AIGifthulu : public AIGenericFish {
public:
    void SetStateWander() override;
    void SetStateEvade(Handle<Transform> target, bool isTargetChasingUs) override;

private:
    void UpdateEvade() override;
    Routine SquirtInk();

    Handle<GameObject> m_inkPrefab;
    bool m_shotDone = false;
    float m_shotTime = 0;
    float m_maxShotTime = 1.07f;

    REGISTERED(AIGifthulu, AIGenericFish);
};
