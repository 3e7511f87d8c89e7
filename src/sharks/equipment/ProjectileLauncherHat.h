#pragma once

#include "foundation/Prelude.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

/// A hat with a little turret that swivels about and launches a homing missile at regular intervals. In the menus it
/// only swivels.
class ProjectileLauncherHat : public Component {
public:
    CLASS_ENUM(State, disabled, active, shopDemo);

    /// How it fires for one size of shark.
    struct ShotStats {
        float m_boltBaseSpeed = 20;
        int m_burstSize = 1;
        float m_burstRateOfFire = 10;  // a second, within a burst
        float m_burstDelay = 1;        // seconds between bursts

        REGISTERED_STRUCT(ShotStats);
    };

    void SetStateActive();
    void SetStateShopDemo();
    void AttemptPlayMoveSound();
    void AttemptPlayStunSound();
    State state() const { return m_state; }

    std::string m_baseName;
    std::string m_muzzlePointName;
    Handle<GameObject> m_projectilePrefab;
    ShotStats m_shotStatsReef;
    ShotStats m_shotStatsMako;
    ShotStats m_shotStatsHammerhead;
    ShotStats m_shotStatsTiger;
    ShotStats m_shotStatsGreatWhite;
    ShotStats m_shotStatsMegalodon;
    Handle<ParticleSystem> m_launchingFlush;

private:
    void Start() override;
    void Update() override;
    void Swivel();
    void UpdateShooting();
    void Launch();

    Handle<Transform> m_transRoot;
    Handle<Transform> m_transBase;
    Handle<Transform> m_transMuzzlePoint;
    State m_state = State::disabled;
    float m_stateTime = 0;
    float m_shotTimer = 0;
    float m_shotRateTime = 0.1f;
    float m_oldYaw = 0;
    float m_oldPitch = 0;
    ShotStats m_shotStats;
    int m_numBurstShotsDone = 0;
    float m_lockMoveSoundTime = 0;
    float m_demoTimer = 0;
    float m_demoDestPitch = 0;
    float m_demoDestYaw = 180;
    Handle<AudioSource> m_sfxLaserShoot;
    Handle<AudioSource> m_sfxLaserMove;
    Handle<AudioSource> m_sfxLaserStun;

    REGISTERED(ProjectileLauncherHat, Component);
};
