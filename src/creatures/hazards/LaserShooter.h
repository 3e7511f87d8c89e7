#pragma once

#include "creatures/hazards/ShotStats.h"
#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}
class BulletSpawner;
namespace Tarvo {
class Player;
}

/// An enemy turret that fires bursts of laser bolts ahead of the shark. Its subclasses turn the gun.
class LaserShooter : public Component {
public:
    Vector3 GetInterceptDirection() const;
    /// False when a body at rest is in the line of fire.
    bool CollisionFree() const;
    /// The player's velocity along `direction`.
    Vector3 GetInheritedPlayerVelocity(Vector3 direction) const;

protected:
    void Start() override;
    void Update() override;
    virtual void UpdateStateActive();
    virtual bool CalculateCanAttackTarget();
    virtual void FireBolt();
    void FireBurstShot();

    ShotStats m_shotStats;
    Handle<RigidBody> m_aimTargetRigid;
    Handle<Tarvo::Player> m_aimTargetPlayerOptional;
    Vector3 m_directionToTarget{};
    float m_shotTimer = 0;
    float m_shotRateTime = 0;
    float m_lockMoveSoundTime = 0;
    bool m_canAttackTarget = true;

private:
    std::vector<Handle<Transform>> m_shotPoints;
    Handle<BulletSpawner> m_bulletSpawner;
    ShotStats m_shotStatsReef;
    ShotStats m_shotStatsMako;
    ShotStats m_shotStatsHammerhead;
    ShotStats m_shotStatsTiger;
    ShotStats m_shotStatsGreatWhite;
    ShotStats m_shotStatsMegalodon;
    float m_attackRangeMax = 50;
    Handle<Transform> m_transMuzzlePoint;

    float m_boltSpeed = 20;
    int m_numBurstShotsDone = 0;

    REGISTERED(LaserShooter, Component);
};

/// A ball turret that covers the half of the sea that it faces, and looks about when the shark is not there.
class RotatingLaserShooter : public LaserShooter {
private:
    void Start() override;
    void Update() override;
    bool CalculateCanAttackTarget() override;

    Handle<Transform> m_toRatate;

    bool upwards = false;
    Quaternion m_targetRotation = kIdentity;
    float m_randChangeTimer = 5;
    float m_nextRandChange = 0;

    REGISTERED(RotatingLaserShooter, LaserShooter);
};

/// A turret whose base turns and whose barrel pitches.
class TwoAxisRotatingLaserShooter : public LaserShooter {
public:
    static constexpr float turretRotationSpeed = 200;  // degrees a second

private:
    void Update() override;
    void Attack();
    void AimGun();
    void Standby();
    void TurnBase(float yaw);

    Handle<Transform> m_transBase;
    Handle<Transform> m_transBarrel;

    float m_oldYaw = 0;
    float m_oldPitch = 0;
    float m_inactiveTimer = 0;
    float m_inactiveDestPitch = 0;
    float m_inactiveDestYaw = 0;

    REGISTERED(TwoAxisRotatingLaserShooter, LaserShooter);
};
