#pragma once

#include "creatures/ai/AIGenericFish.h"
#include "engine/core/Color.h"

/// Poisons a shark that touches its trigger, unless that shark is large enough to eat it.
class AIJellyfish : public AIGenericFish {
public:
    bool CanBeLured() override { return false; }

    float m_poisonRate = 8;  // health a second
    float m_poisonTime = 2.5f;
    Color m_poisonTint{0.1f, 1, 0.1f, 1};

private:
    void Awake() override;
    void OnTriggerStay(Handle<Collider> other) override;

    Handle<AudioSource> m_audioSource;

    REGISTERED(AIJellyfish, AIGenericFish);
};

/// A jellyfish never turns round: it has one clip for each way that it drifts.
class JellyfishAnimControl : public AnimControl {
public:
    static constexpr AnimID idLeft = AnimID::custom0;
    static constexpr AnimID idRight = AnimID::swim;

private:
    void Awake() override;
    void Update() override;

    Handle<RigidBody> m_cachedRigidbody;

    REGISTERED(JellyfishAnimControl, AnimControl);
};
