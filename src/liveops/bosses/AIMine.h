/*
 * Declares a hazard steered by a handful of flags. m_dead, m_inVortex and m_disableBob decide
 * whether and how it moves, m_edibleToPlayer decides whether a shark's touch sets it off, and
 * m_exploded limits it to one blast. Settings come first, followed by the values drawn or worked
 * out while it runs.
 */
#pragma once

#include "creatures/ai/AI.h"
#include "foundation/Prelude.h"

class Eater;
class KillAccumulator;
class MineExplosion;

/// A sea mine, which bobs and spins where it was placed. A shark that may eat mines bites it like food; any other sets
/// it off by touching it.
class AIMine : public AI {
public:
    /// Acts once.
    void Explode(bool damagePlayer, bool killEdibles);
    // Throws the pieces only, with no damage and no removal, so a bite can use it without a blast.
    void SpawnExplosionDebris();
    void UpdateVortexMovement();
    void OnFinishTransformation();

    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;
    void OnVortexStun() override;
    // m_inVortex is not cleared once set, so a mine can be caught only once.
    bool CanBeVortexStunned() override { return !m_dead && !m_inVortex && AI::CanBeVortexStunned(); }
    void OnIgnite(float igniteTime, Ref<KillAccumulator> killAccumulator) override;
    bool CanBeLured() override { return false; }
    void SetStateVevararaPortalStuned(bool value) override;

private:
    bool HasOwnTick() const override { return true; }
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Also set by OnVortexStun, so it doesn't always hold the configured value.
    bool m_disableBob = false;
    float m_bobbingRange = 1;
    float m_bobbingRateMin = 100;  // these four are degrees a second
    float m_bobbingRateMax = 130;
    float m_rotSpeedMin = 40;
    float m_rotSpeedMax = 80;
    int m_numDebris = 8;
    float m_debrisSpeedMin = 2;
    float m_debrisSpeedMax = 8;
    float m_debrisRotSpeedMin = 40;
    float m_debrisRotSpeedMax = 80;
    int m_maxDebrisBubbleTrails = 4;
    Handle<GameObject> m_debrisPrefab;
    float m_debrisExtraScale = 1;
    bool m_vanishWhenEaten = false;
    float m_maxBossCameraDistanceFromPlayer = 0;  // not read
    int m_inediblePointsForKilling = 125;
    Handle<MineExplosion> m_mineExplosionPrefab;

    Vector3 m_startPos{};
    // Worked out in Tick and applied in FixedUpdate; after Start only y changes.
    Vector3 m_bobbingPos{};
    float m_bobbingRate = 0;
    float m_bobbingPhase = 0;
    float m_rotAngle = 0;
    float m_rotSpeed = 0;
    float m_vortexStateTime = 0;
    int m_pointsForBlowingUp = 0;
    int m_originalLayer = 0;
    // Set by a bite, not by Explode.
    bool m_dead = false;
    bool m_inVortex = false;
    bool m_edibleToPlayer = false;
    bool m_exploded = false;
    bool m_isUltraMine = false;

    REGISTERED(AIMine, AI);
};
