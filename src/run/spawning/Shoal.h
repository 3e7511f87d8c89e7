#pragma once

#include <array>
#include <span>

#include "foundation/Prelude.h"
#include "foundation/tickables/ITickable.h"

class Spawner;

/// The school of fish of one spawner. Its centre sways round the spawner, it draws together as its fish are eaten, and
/// it keeps the tally from which the shoal bonus is paid.
class Shoal : public Component, public Tarvo::ITickable {
public:
    void Tick() override;

    Vector3 centrePos() const { return m_centrePos; }
    /// The share of the batch that is still alive.
    float shoalScale() const { return m_shoalScale; }
    float radiusX() const { return m_shoalRadiusX * m_shoalScale; }
    float radiusY() const { return m_shoalRadiusY * m_shoalScale; }
    float evadeRadiusX() const { return m_evadeRadiusX; }
    float evadeRadiusY() const { return m_evadeRadiusY; }
    // Radians a second.
    float shoalRotRate() const { return m_shoalRotRate * kDegToRad; }
    float shoalRadiusRate() const { return m_shoalRadiusRate * kDegToRad; }
    float evadeRotRate() const { return m_evadeRotRate * kDegToRad; }
    float evadeRadiusRate() const { return m_evadeRadiusRate * kDegToRad; }
    /// The fish near the centre, found once for all the members.
    std::span<const Handle<Collider>> evadeList() const { return std::span(m_evadeList).first(m_evadeListCount); }
    int evadeListCount() const { return m_evadeListCount; }
    const Handle<Spawner>& spawner() const { return m_spawner; }

    // Since the spawner last woke.
    int numKilled() const { return m_numKilled; }
    void SetNumKilled(int count) { m_numKilled = count; }
    int cashEarned() const { return m_cashEarned; }
    void SetCashEarned(int coins) { m_cashEarned = coins; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float m_centreMoveRangeX = 20;
    float m_centreMoveRangeY = 5;
    float m_centreMoveSpeedX = 10;
    float m_centreMoveSpeedY = 7.1f;
    float m_shoalRadiusX = 12;
    float m_shoalRadiusY = 9;
    float m_shoalRotRate = 32;  // degrees a second, like the other three rates
    float m_shoalRadiusRate = 7;
    float m_evadeRadiusX = 20;
    float m_evadeRadiusY = 9;
    float m_evadeRotRate = 256;
    float m_evadeRadiusRate = 56;
    bool m_evadeCheck = false;
    float m_evadeCheckDistance = 5;

    Handle<Transform> m_transform;
    Handle<Spawner> m_spawner;
    Vector3 m_centrePos{};
    float m_shoalScale = 1;
    std::array<Handle<Collider>, 10> m_evadeList;
    int m_evadeListCount = 0;
    float m_centreMovePhaseX = 0;
    float m_centreMovePhaseY = 0;
    float m_centreMoveRateX = 0;
    float m_centreMoveRateY = 0;
    int m_numKilled = 0;
    int m_cashEarned = 0;

    REGISTERED(Shoal, Component);
};

/// One fish's place in its shoal: a point that circles the centre, or the threat that the fish is fleeing.
class ShoalObject : public Component, public Tarvo::ITickable {
public:
    void Init(const Handle<Shoal>& shoal);
    void Tick() override;

    const Handle<Shoal>& shoal() const { return m_shoal; }
    Vector3 shoalPos() const { return m_shoalPos; }
    const Handle<Transform>& avoidObject() const { return m_avoidObject; }
    void SetAvoidObject(const Handle<Transform>& threat) { m_avoidObject = threat; }
    std::span<const Handle<Collider>> evadeList() const;
    int evadeListCount() const { return static_cast<int>(evadeList().size()); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Aim();

    Handle<Shoal> m_shoal;
    Vector3 m_shoalPos{};
    Handle<Transform> m_avoidObject;
    float m_rotPhase = 0;
    float m_radiusPhase = 0;

    REGISTERED(ShoalObject, Component);
};
