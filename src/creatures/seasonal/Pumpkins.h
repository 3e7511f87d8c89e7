#pragma once

#include "run/eating/Edible.h"
#include "run/state/GameCamera.h"

// The Halloween hunt: fifteen numbered pumpkins on spawners. The player's shark collects each for good, and the
// fifteenth shows off the reward with a pan of the camera and unlocks the death ball.

/// On a pumpkin's spawner: which pumpkin it holds, and what eating it pays.
class PumpkinSpawnerData : public Component {
public:
    int m_coins = 50;
    int m_pumkinNumber = 0;  // 0 to 14

    REGISTERED(PumpkinSpawnerData, Component);
};

class PumpkinManager;

/// A pumpkin: eaten by the player's shark it is collected, and any eater bursts it into pulp.
class PumpkinEdible : public Edible {
public:
    bool OnBitten(const Handle<Eater>& eater, KillStyle killStyle, const Ref<KillAccumulator>& killAccumulator,
                  DeathCause cause = DeathCause::None) override;
    void SpawnGibs() override;

    /// The run's manager, found once; it tests false once the run is over.
    static inline Handle<PumpkinManager> m_pumkpinManager;

    int m_pumpkinNumber = -1;

protected:
    void Start() override;

    REGISTERED(PumpkinEdible, Edible);
};

/// The run's pumpkin hunt, on the object named "PF_PumpkinManager" above the pumpkins' spawners. It keeps the count,
/// and once the last one is eaten holds the shark while the camera pans to the reward.
class PumpkinManager : public Component, public ICameraCustomControl {
public:
    CLASS_ENUM(RewardState, Idle, CatchThemAll, PanCamera, Complete, Inactive);
    using PumpkminCollected = Callback<void(int)>;

    static constexpr float kCheerTime = 1.5f;  // seconds before the pan
    static constexpr float kPanTime = 3.5f;
    static constexpr float kPanDolly = 3;  // units a second towards the target's depth

    /// One listener at a time: the markers.
    static inline PumpkminCollected HandlePumpkinCollected;

    static bool HasAllPumpkins();
    void OnPumpkinCollected(int pumpkinNumber);
    void MakeCameraTrip() { m_rewardsState = RewardState::CatchThemAll; }
    void OnUpdate() override;

    RewardState rewardsState() const { return m_rewardsState; }
    int pumkinsCollected() const { return m_pumkinsCollected; }

    Handle<Transform> m_cameraTarget;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetUpSpawners();
    void Cheer();
    void Pan();
    void Finish();

    RewardState m_rewardsState = RewardState::Idle;
    int m_pumkinsCollected = 0;  // earlier runs' too
    float m_stateChangeTimer = 0;
    Vector3 m_cameraPos{};

    REGISTERED(PumpkinManager, Component);
};

/// Hides the marker of each pumpkin that has been collected.
class PumpkinMapManager : public Component {
public:
    void OnPumpkinCollected(int pumpkinNumber);

    std::vector<Handle<GameObject>> m_Pumpkins;  // one for each pumpkin number

private:
    void Start() override;
    void OnDestroy() override;

    REGISTERED(PumpkinMapManager, Component);
};
