#pragma once

#include "creatures/ai/AIGenericFish.h"
#include "creatures/ai/FishMovementControl.h"

/// The tanks of an eaten diver, which tumble up to the surface in a stream of bubbles.
class ScubaTank : public Component {
public:
    void AttachModelAndInit(const Handle<GameObject>& model, Vector3 diverVelocity);

    float m_floatSpeed = 3;

private:
    void Update() override;

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<Renderer> m_modelRenderer;
    Vector3 m_desiredVel{};
    float m_rotSpeed = 0;  // degrees a second
    Vector3 m_rotAxis{};

    REGISTERED(ScubaTank, Component);
};

/// A scuba diver: a fish that can be heard breathing, and loses its tanks when it is bitten.
class AIDiver : public AIGenericFish {
public:
    static constexpr float m_soundTimeout = 5;
    static constexpr float m_sounddistanceTrigger = 10;

    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void DetachTanks();

    std::string m_scubaTanksSubObjectName;
    Handle<GameObject> m_scubaTanksPrefab;
    float m_scubaTanksDetachTime = 0.5f;

private:
    float m_detachTimer = 0;
    bool m_timerActive = false;
    float m_soundTimer = 0;

    REGISTERED(AIDiver, AIGenericFish);
};

/// Turns the diver along its aim while it shoots.
class DiverSpearGunMovementControl : public FishMovementControl {
public:
    void RotateToPointInDirection(Vector3 direction, bool snap) override;
    Vector3 aimingDirection() const { return m_aimingDirection; }
    void SetAimingDirection(Vector3 direction) { m_aimingDirection = direction; }

private:
    Vector3 m_aimingDirection = kRight;

    REGISTERED(DiverSpearGunMovementControl, FishMovementControl);
};

/// A diver whose attack clip fires a spear.
class AIDiverSpearGun : public AIDiver {
public:
    void Tick() override;
    /// Takes the place of the fish's handler: the clip itself does no damage.
    void OnAnimEvent(const AnimControl::AnimEventData& event);
    void FireSpear();

    Handle<GameObject> m_spearPrefab;
    float m_spearSpeed = 10;

private:
    void Start() override;

    Handle<DiverSpearGunMovementControl> m_diverMovementControl;
    Handle<Transform> m_muzzlePoint;
    Handle<GameObject> m_gunSubObject;

    REGISTERED(AIDiverSpearGun, AIDiver);
};
