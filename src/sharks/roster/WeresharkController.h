#pragma once

#include "creatures/environment/DayState.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

class AnimControl;
class SharkRecord;
class SharkStats;

namespace engine {
class ParticleSystem;
}

namespace Tarvo {
class Player;
}

/// What one form of the wereshark makes of the shark: its size, health, speed, bite and boost, worked out from the
/// wereshark's progress as the catalogue does for other sharks.
class WeresharkData : public Component {
public:
    void ChangePlayerValues(bool setMaxHealth);
    void UpdateStats();
    /// Health a second, growing with the run's time.
    float HealthDrain() const;
    float GravityScale() const { return m_gravityScale; }

    Handle<Tarvo::Player> m_player;
    Handle<Transform> m_shakePointParent;
    Ref<SharkRecord> m_stats;
    Ref<SharkStats> m_sharkStats;
    SharkType m_gameplaySharktype = SharkType::greatWhite;  // what the rest of the game takes this form for
    float m_healthMin = 100;
    float m_healthMax = 100;
    float m_healthDrainPerSecond = 5.25f;
    float m_healtDrainAmp = 0.0016f;  // per second of the run
    float m_boostTimeMin = 3;         // seconds of full boost
    float m_boostTimeMax = 3;
    float m_speedMin = 10;
    float m_speedMax = 10;
    float m_bitePowerMin = 0.5f;
    float m_bitePowerMax = 0.5f;
    float m_biteRadiusFactor = 1;
    float m_sharkScale = 1;
    float m_sizeMetersMin = 6;
    float m_sizeMetersMax = 8.5f;
    float m_gravityScale = 1;

private:
    void Awake() override;

    REGISTERED(WeresharkData, Component);
};

/// Turns the wereshark into the wolf when night falls and back when it ends: each form has its own model, clips and
/// numbers.
class WeresharkController : public Component {
public:
    using DelegateOnFinishTransformation = Action<>;

    void ChangeTransformationData(bool toWolf, bool setMaxHealt);
    void DayPhaseChanged(DayState state);
    float HealthDrain() const;
    float GravityScale() const;
    bool IsWolf() const { return m_isWolf; }
    /// Applies the current form's numbers again, as after a growth.
    void UpdateStates();
    void StopSlowMotion();

    Handle<GameObject> m_wereshark_shark;
    Handle<GameObject> m_wereshark_wolf;
    Handle<ParticleSystem> m_morfParticle;
    Handle<Tarvo::Player> m_player;
    Handle<AnimControl> m_anim_shark;
    Handle<AnimControl> m_anim_wolf;
    Handle<WeresharkData> m_shark_data;
    Handle<WeresharkData> m_wolf_data;
    Handle<WeresharkData> m_currentWeresharkData;
    bool m_isWolf = false;
    /// After every change of form.
    Event<> OnFinishTransformation;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Routine FinishMorphAnimation(bool toWolf);

    REGISTERED(WeresharkController, Component);
};
