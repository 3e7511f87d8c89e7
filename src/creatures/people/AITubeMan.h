/*
 * Declares the tube man and his clips; the public numbers are tuning values that the source file
 * registers as fields, so those given here are defaults.
 */
#pragma once

#include "creatures/ai/AnimControl.h"
#include "creatures/people/AISimpleFigure.h"

class Floater;

/// The tube man's two pastimes.
class TubeManAnimControl : public AnimControl {
public:
    void PlayIdleDrinkBeer() { PlaySimpleOneShot(State::idle, AnimID::idle); }
    void PlayIdleScratchBelly() { PlaySimpleOneShot(State::idle, AnimID::custom0); }
    // Deliberately empty, so a request for a death clip leaves the current one playing.
    void PlayDie(bool) override {}

    REGISTERED(TubeManAnimControl, AnimControl);
};

/// Lounges in a rubber ring that swings to and fro.
class AITubeMan : public AISimpleFigure {
public:
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnVortexStun() override;
    bool CanBeFrozen() override { return IsFit(); }
    bool CanBeVortexStunned() override { return IsFit(); }

    // Degrees to each side of the resting heading, so 180 sweeps a full turn from one extreme to
    // the other.
    float m_twistRange = 180;
    float m_twistRate = 123;  // degrees of phase a second
    float m_nonIdleTimeMin = 2;
    float m_nonIdleTimeMax = 5;

private:
    void Awake() override;
    void Start() override;
    void Act() override;

    Handle<Floater> m_floater;
    Handle<TubeManAnimControl> m_animControl;
    float m_twistPhase = 0;
    float m_randomExtraYaw = 0;
    // True from the start of a pastime until its clip finishes; holds back the wait timer.
    bool m_playingIdle = false;
    float m_idleWaitTimer = 0;

    REGISTERED(AITubeMan, AISimpleFigure);
};
