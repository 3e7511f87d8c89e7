#pragma once

#include "run/abilities/AbilityControl.h"
#include "sharks/companions/CompanionShark.h"

namespace engine {
class TweenAnimation;
}

/// The cookie cutter's brother: a baby shark that keeps its place beside the player, follows a point on the player's
/// body while it boosts, plays its own boost clip and grows with the player. It neither shoots nor converts, and makes
/// no sound.
class Brother : public CompanionShark {
public:
    using State = CompanionShark::State;
    using BreachState = CompanionShark::BreachState;

    std::string m_pointToFollowName;
    float m_angleToPosition = 45;  // degrees round the player's forward axis

private:
    static constexpr float kWanderRadius = 2;
    static constexpr float kWanderRotSpeed = 50;  // degrees a second

    void Awake() override;
    void Start() override;

    void PlaySwim() override;
    void NewWanderStats() override;
    Vector3 WanderOffset(float radius) const override;
    std::array<float, 2> WanderKeepRange() const override { return {1, 4}; }
    std::array<float, 2> WanderStepRange() const override { return {3, 30}; }
    bool WanderSetsSmoothing() const override { return false; }
    bool IsPrey(Edible& creature) override;
    void OnAttackFinished() override;
    void EnterChasePlayer() override;
    void UpdateChasePlayer() override;
    void LateFrame() override;

    Handle<Transform> m_transform;
    Handle<Transform> m_pointToFollow;
    Handle<TweenAnimation> m_followTween;
    int m_playerLevel = 0;

    REGISTERED(Brother, CompanionShark);
};

/// Shows the cookie cutter's whirl while it boosts under water.
class BrothersWhirlAbility : public Tarvo::AbilityControl {
public:
    /// Answers false whatever happens: turning on does nothing above the water.
    bool SetAbility(bool turnOn) override;
    bool IsAbilityActive() const override { return m_isPlaying; }
    void OnActivateAbility() override;

    bool m_isPlaying = false;

private:
    void Update() override;

    REGISTERED(BrothersWhirlAbility, AbilityControl);
};
