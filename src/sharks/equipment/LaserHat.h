#pragma once

#include "foundation/Prelude.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Renderer;
class RigidBody;
}  // namespace engine

/// A hat with a little laser turret. Worn in a run, it swivels towards the nearest creature that a laser can stun,
/// leads it and fires bursts of stunning bolts. In the shop and the menus it only swivels at random.
class LaserHat : public Component {
public:
    CLASS_ENUM(State, disabled, active, shopDemo);

    /// How it fires for one size of shark.
    struct ShotStats {
        float m_boltBaseSpeed = 20;
        int m_burstSize = 3;
        float m_burstRateOfFire = 10;  // shots a second within a burst
        float m_burstDelay = 1;        // seconds between bursts
        float m_stunTime = 3;          // seconds

        REGISTERED_STRUCT(ShotStats);
    };

    static inline const std::string Tint = "_Tint";
    static inline const std::string TintIntensity = "_TintIntensity";

    void SetStateActive();
    void SetStateShopDemo();
    void AttemptPlayStunSound();
    /// The player's velocity along `direction`.
    Vector3 GetInheritedPlayerVelocity(Vector3 direction) const;
    State state() const { return m_state; }
    const Handle<Transform>& aimTarget() const { return m_aimTarget; }

    std::string m_baseName;
    std::string m_barrelName;
    std::string m_muzzlePointName;
    std::string m_lightName;
    Handle<GameObject> m_boltPrefab;
    ShotStats m_shotStatsReef;
    ShotStats m_shotStatsMako;
    ShotStats m_shotStatsHammerhead;
    ShotStats m_shotStatsTiger;
    ShotStats m_shotStatsGreatWhite;
    ShotStats m_shotStatsMegalodon;
    Handle<ParticleSystem> m_laseFlash;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void UpdateTarget();
    Handle<Transform> FindBestTarget() const;
    Vector3 GetInterceptDirection() const;
    void UpdateGlow();
    void RefreshLight();
    void UpdateShopDemo();
    void UpdateStateActive();
    void AttemptPlayMoveSound();
    void TurnGun(Vector3 direction);
    void SetAngles();
    void FireBolt();

    Handle<Transform> m_transRoot;
    Handle<Transform> m_transBase;
    Handle<Transform> m_transBarrel;
    Handle<Transform> m_transMuzzlePoint;
    Handle<Renderer> m_lightRenderer;
    State m_state = State::disabled;
    float m_stateTime = 0;
    float m_shotTimer = 0;
    float m_shotRateTime = 0;
    float m_oldYaw = 0;    // degrees
    float m_oldPitch = 0;  // degrees
    ShotStats m_shotStats;
    int m_numBurstShotsDone = 0;
    float m_boltSpeed = 20;  // units a second
    float m_glowValue = 0;
    float m_lockMoveSoundTime = 0;
    float m_demoTimer = 0;
    float m_demoDestPitch = 0;
    float m_demoDestYaw = 0;
    Handle<AudioSource> m_sfxLaserShoot;
    Handle<AudioSource> m_sfxLaserMove;
    Handle<AudioSource> m_sfxLaserStun;
    Handle<Transform> m_aimTarget;
    Handle<RigidBody> m_cachedAimTargetRigidbody;

    REGISTERED(LaserHat, Component);
};
