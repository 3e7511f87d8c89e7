#pragma once

#include "creatures/ai/AIGenericFish.h"
#include "foundation/Prelude.h"

namespace engine {
class AudioSource;
}

/// A heap of rubbish that swims like a fish and can only be hurt by boosted, head-on rams. Each ram shrinks it, a
/// little at a time, and the last one breaks it up for its edible reward.
class AITrashBoss : public AIGenericFish {
public:
    void Tick() override;
    bool CanBeBitten() override { return false; }
    bool CanBeLured() override { return false; }

    int m_hitsToKillIt = 5;             // remaining hits
    float m_minScaleMultiplier = 0.3f;  // of the first size, just before the last hit
    float m_hitWaitTimer = 0.5f;        // seconds between hits that count
    float m_totalScaleTime = 0.2f;

private:
    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void TakeRam(const Collision& collision);
    Routine ScaleDownBoss(Vector3 from, Vector3 to);

    float m_currentHitWait = 0;
    int mInitialHits = 0;
    Vector3 mInitialScale{1, 1, 1};
    float m_angleFacing = 0;
    float m_scaleTime = 0;
    Handle<AudioSource> m_audioSource;
    RoutineHandle m_scaling;

    REGISTERED(AITrashBoss, AIGenericFish);
};
