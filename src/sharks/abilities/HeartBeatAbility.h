#pragma once

#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"

namespace engine {
class Animation;
class AudioSource;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine
class AnimControl;
class MineExplosion;
class UIMenu_Main;

namespace Tarvo {
class AtomicBreathAbility;
}

/// The luminite's power: it stops, charges for a moment and releases a blast round itself that kills the creatures it
/// reaches. On the carousel it beats over and over while the luminite is selected.
class HeartBeatAbility : public Tarvo::AbilityControl {
public:
    CLASS_ENUM(EStates, None, Loading, Explode);

    bool IsAbilityActive() const override { return IsInUse; }
    void OnActivateAbility() override { FireHeatBeat(); }
    void FireHeatBeat();

    float m_loadingTime = 2.8f;  // seconds of charge
    Handle<MineExplosion> m_explosionPrefab;
    Handle<ParticleSystem> m_explosionParticle;
    Handle<ParticleSystem> m_chargeParticle;
    Handle<MineExplosion> m_currentExplosion;
    Handle<AnimControl> m_animControl;
    Handle<Animation> m_anim;
    std::vector<Handle<AudioSource>> m_audioSources;
    bool IsMainMenu = false;
    EStates m_state = EStates::None;
    float m_currentTime = 0;
    bool IsInUse = false;
    Handle<UIMenu_Main> mMenuMain;
    bool mIsSelected = false;
    RoutineHandle mDemoCoroutine;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void MakeBlast();
    void Charge();
    void WaitForBlast();
    void UpdateDemo();
    Routine Demo(float wait);
    Routine BurstAfterCharge();

    REGISTERED(HeartBeatAbility, Tarvo::AbilityControl);
};

/// Three beams that sweep up and down in front of the shark while the power lasts, killing what they touch.
class RaysOfExtintion : public Tarvo::AbilityControl {
public:
    bool SetAbility(bool turnOn) override;
    bool IsAbilityActive() const override { return IsActive; }
    void OnActivateAbility() override { ActivateRaysOfExtintion(true); }
    void ActivateRaysOfExtintion(bool on);

    std::vector<Handle<Tarvo::AtomicBreathAbility>> m_raysVfx;
    float m_moveTimer = 1;    // seconds of one sweep
    float m_minAngle = 8.2f;  // degrees
    float m_maxAngle = -8.2f;
    float m_maxRayDistance = 10;
    float m_rayRadius = 0.5f;
    Handle<ParticleSystem> m_hornShine;
    Handle<Renderer> m_renderer;
    Ref<Material> m_material;
    std::vector<float> m_currentTime;
    std::vector<bool> m_moveDown{true, true, false};
    int m_raysCount = 3;
    bool IsActive = false;
    Handle<AnimControl> m_animControl;
    int ID_EMISSION_VALUE = 0;

private:
    void Awake() override;
    void Update() override;
    void LoopShooting();

    REGISTERED(RaysOfExtintion, Tarvo::AbilityControl);
};
