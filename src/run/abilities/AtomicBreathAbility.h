#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"
#include "run/eating/DeathCause.h"
#include "run/effects/ParticleID.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine
class AnimControl;
class VevararaWrath;

namespace Tarvo {

/// What both atomic breaths share: a beam from the mouth that grows to its full length, stops at rock, breaks the
/// breakable walls it reaches, and burns or collects what lies in a capsule round it until its time is up.
class AtomicBreathBeam : public AbilityControl {
public:
    bool SetAbility(bool turnOn) override;
    bool IsAbilityActive() const override { return m_isFiring; }

    void SetMaxDistance(float max) { m_MaxFlameDistance = max; }
    void SetRadius(float value) { m_MaxRadius = value; }
    float GetIgniteTime() const;

    float m_FlameDuration = 3;  // seconds
    Handle<Transform> m_vfx;    // scaled along its length axis
    Handle<ParticleSystem> m_impact;
    Handle<AudioSource> m_flamingSfx;
    float m_igniteTimeMin = 0.2f;
    float m_igniteTimeMax = 3;
    float m_MaxFlameDistance = 5;  // at scale 1
    float m_MaxRadius = 1;         // at scale 1
    float m_increaseFlameTime = 0.2f;
    float m_currentFlameTime = 0;
    std::optional<RaycastHit> m_hit;
    Handle<AnimControl> m_animControl;
    bool m_giantCrabHitDone = false;
    bool m_isFiring = false;
    bool m_wasBeached = false;
    float m_dist = 0;
    DeathCause m_deathCause = DeathCause::AtomicBreath;
    float m_initScale = 1;
    float m_totalMaxDistance = 0;

protected:
    AtomicBreathBeam();

    void Awake() override;
    void Start() override;
    void Update() override;

    virtual bool UsesXAxis() const { return true; }
    virtual void OnSwitchOn() {}
    /// The animation after the beam when the shark swims; true when it took care of it.
    virtual bool PlayClosingAnimation() { return false; }
    virtual void OnSwitchedOff() {}
    virtual void Shoot() = 0;
    virtual void Ignite(const Handle<Collider>& collider) = 0;

    /// Steps 2 to 4 of the treatment shared by both beams; false when it ended early.
    bool BurnOrCollect(const Handle<Collider>& collider, bool endAtBarrelOrCage, ParticleID burnParticle,
                       DeathCause burnCause);
    void ShowVevararaQuip() const;
    Routine SwitchOnAtFrameEnd();
    Routine WhileTransforming(Action<> then);
    bool IsTransforming() const;

private:
    void SwitchOn();
    void SwitchOff();
    void PlayAfterBeam();
    void CastBeam();
    void ScaleVisual();
    void BurnInCapsule();

    REGISTERED(AtomicBreathBeam, AbilityControl);
};

/// The ultimate breath of the sharkjiras: with an optional transformation before and after, the wrath look of the
/// vevarara, and a beam that stands up when the shark lies on land.
class AtomicBreathAbility : public AtomicBreathBeam {
public:
    AtomicBreathAbility() = default;

    void OnActivateAbility() override { OnFireAtomicBreath(); }
    void OnFireAtomicBreath();

    bool m_isEvolved = false;
    Handle<VevararaWrath> m_wrath;
    bool m_playTransformAnimation = false;
    bool m_showQuips = true;
    bool m_vfxUseXAxis = false;
    bool m_hasToRotate = true;
    float m_standUpAngle = 29;           // degrees
    float m_beamAngleOrientation = 180;  // degrees
    float m_originalAngle = 0;

private:
    void Start() override;
    bool UsesXAxis() const override { return m_vfxUseXAxis; }
    void OnSwitchOn() override { m_currentFlameTime = 0; }
    bool PlayClosingAnimation() override;
    void OnSwitchedOff() override;
    void Shoot() override;
    void Ignite(const Handle<Collider>& collider) override;
    void SwitchWrathLater(bool value);

    REGISTERED(AtomicBreathAbility, AtomicBreathBeam);
};

}  // namespace Tarvo
