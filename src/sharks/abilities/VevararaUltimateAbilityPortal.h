#pragma once

#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

/// An otherworldly portal that opens at a point, swirls the creatures round it into itself for a few seconds, and
/// kills them as they reach it or when it closes.
class VevararaUltimateAbilityPortal : public Tarvo::AbilityControl {
public:
    CLASS_ENUM(EState, None, Open, Loop, Close);

    bool IsAbilityActive() const override { return m_state != EState::None; }
    void OnActivateAbility() override { OnPlayPortal(); }

    void OnPlayPortal(Vector3 position, float scale);
    void OnPlayPortal();
    /// Turns the portal by `rotation.z` degrees and its face by `rotation.y`.
    void RotatePortal(Vector3 rotation);

    EState m_state = EState::None;
    Handle<ParticleSystem> m_portalVFX_Open;
    Handle<ParticleSystem> m_portalVFX_Loop;
    Handle<ParticleSystem> m_portalVFX_Close;
    Handle<AudioSource> m_portalLoopSfx;
    float m_ZDepth = 2;           // where every portal stands in depth
    float m_effectDuration = 5;   // seconds of the swirl; callers change it
    float m_vortexDistance = 20;  // the capture radius; callers change it
    std::vector<Handle<GameObject>> m_fishes;
    float m_stateTime = 0;
    bool m_giantCrabHitDone = false;
    Handle<GameObject> m_portalInstance;
    Handle<Transform> m_portalFacing;

protected:
    virtual void CreatePortal();
    virtual void StepFrame();
    virtual void UpdateStateClose();
    virtual void UpdateFishesMovement();

private:
    void Awake() override { CreatePortal(); }
    void Update() override { StepFrame(); }
    void Capture();
    void KillCaptured(const Handle<GameObject>& captured);
    void PauseCurrentEffect(bool pause);

    EState m_pausedPhase = EState::None;
    bool m_effectPaused = false;

    REGISTERED(VevararaUltimateAbilityPortal, Tarvo::AbilityControl);
};
