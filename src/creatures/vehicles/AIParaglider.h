/*
 * Ties three classes together: a glider that owns the seat and boat it spawns, an edible that
 * prices it by height, and a boat that tows it. The glider gives the edible its height limits and
 * the boat its seat, and later reports its own death to the boat. The boat in turn owns the rope.
 */
#pragma once

#include "creatures/ai/AI.h"
#include "foundation/Prelude.h"
#include "run/eating/Edible.h"

namespace engine {
class RigidBody;
}
class Eater;
class KillAccumulator;

/// Hangs under a parachute and loops through the air above its tow boat, or round its own place when it has none.
class AIParaglider : public AI {
public:
    // Shared by all gliders: raised in Awake and lowered in OnDestroy.
    static inline int m_parasInScene = 0;

    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnLaserStun(float stunTime) override;
    void OnFreeze(float freezeTime) override;
    void OnMedusaStun(float stunTime) override;
    void OnVortexStun() override;
    bool CanBeLaserStunned() override { return IsFit(); }
    bool CanBeFrozen() override { return IsFit(); }
    bool CanBeVortexStunned() override { return IsFit(); }
    bool CanBeLured() override { return false; }
    void OnSelfDestruct(Ref<KillAccumulator> killAccumulator);

private:
    bool HasOwnTick() const override { return true; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // A Medusa stun is not tested here, so it does not block the other stuns.
    bool IsFit() const { return !m_dying && !m_laserStunned && !m_frozen && !m_vortexStunned; }
    Handle<GameObject> SpawnPart(const Handle<GameObject>& prefab) const;
    void UpdateStun(bool& stunned, float& timer, void (Edible::*timeOut)());
    void UpdateMovement();

    Handle<GameObject> m_seatPrefab;
    // Optional; without it the glider loops round the place where it spawned.
    Handle<GameObject> m_boatPrefab;
    float m_wanderRangeX = 20;
    float m_minHeightAboveWater = 3;  // replaced by the water's height
    // The full height of the swing; half of it serves as the radius.
    float m_bobbingRangeY = 5;
    // At 40 degrees a second the sideways swing takes 9 seconds, and at 73 the upward one takes
    // about 4.9, so the path does not simply retrace one ellipse.
    float m_wanderRotSpeedX = 40;  // degrees of phase a second
    float m_wanderRotSpeedY = 73;

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<GameObject> m_objSeat;
    Handle<GameObject> m_objBoat;
    float m_wanderCentreX = 0;
    float m_wanderCentreY = 0;
    float m_wanderRadiusX = 0;
    float m_wanderRadiusY = 0;
    float m_wanderPhaseX = 0;
    float m_wanderPhaseY = 0;
    float m_laserStunTime = 0;
    float m_frozenTime = 0;
    float m_vortexStunTime = 0;
    bool m_dying = false;
    bool m_laserStunned = false;
    bool m_frozen = false;
    bool m_medusaStunned = false;
    bool m_vortexStunned = false;
    // Cleared by the first full Tick, which attaches the seat.
    bool m_firstTime = true;

    REGISTERED(AIParaglider, AI);
};

/// Worth more the higher it is caught.
class ParagliderEdible : public Edible {
public:
    // Takes the bottom first, despite the order in the name; swapping them would make low catches
    // worth the most.
    void SetTopAndBottomHeights(float bottom, float top);
    int GetPointsForKillingInCurrentState() override;

private:
    int m_pointsForKillingAtTop = 100;

    float m_bottomY = 0;
    float m_topY = 0;

    REGISTERED(ParagliderEdible, Edible);
};

/// Tows a paraglider to and fro behind the play plane, and stops when that has been eaten.
class AIParagliderBoat : public AI {
public:
    // Call this before the boat's Start, which hands the seat to the rope.
    void SetObjSeat(const Handle<GameObject>& seat) { m_objSeat = seat; }
    void OnBlokeDied();
    void Tick() override;
    bool CanBeLured() override { return false; }

private:
    bool HasOwnTick() const override { return true; }
    void Start() override;
    void OnDestroy() override;
    float Drive() const;
    void UpdateMovement();

    float m_zDepth = 20;
    float m_wanderRangeX = 20;
    Handle<GameObject> m_ropePrefab;
    // The horizontal gap between boat and seat at which the rope loses all its sag.
    float m_ropeTautDistance = 20;

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    // Spawned by the boat's Start and killed in its OnDestroy.
    Handle<GameObject> m_objRope;
    Handle<GameObject> m_objSeat;
    float m_wanderEdgeLeft = 0;
    float m_wanderEdgeRight = 0;
    bool m_wanderDirRight = false;
    // Set once the glider has been eaten; nothing here clears it.
    bool m_isDead = false;

    REGISTERED(AIParagliderBoat, AI);
};
