#pragma once

#include "foundation/Prelude.h"
#include "run/player/Player.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

/// The alien shark, whose second mouth shoots out of the first to snatch prey and blow up submarines.
class PlayerAlien : public Tarvo::Player {
public:
    /// Empty when the shark has no second mouth.
    Handle<GameObject> alienMouthObject() const {
        return m_alienMouthPoint ? m_alienMouthPoint->GetGameObject() : nullptr;
    }
    void RequestAlienMouthAttackAnim();

    Handle<Transform> m_alienMouthPoint;
    Handle<Collider> m_alienMouthCollider;
    Handle<Animation> m_alienMouthAnim;
    Ref<AnimationState> m_alienMouthAnimState;
    static constexpr const char* m_alienMouthAnimNameAttack = "mouth attack";

protected:
    void StartTarvo() override;
    void UpdateAnimation() override;
    void CheckStartBiteAttempt() override;
    void OnTriggerEnter(Handle<Collider> other) override;

    REGISTERED(PlayerAlien, Player);
};
