/*
 * Declares a boss driven by a small state machine whose phases share one clock, one target x and a
 * set of flags. Tick advances the phase, while collisions, animation events and self-destructs
 * come in from outside and mostly leave flags for the phase to act on. Health runs from 1 down to
 * 0 and is copied to the spawner's data at each hit, so that a crab spawned later can go on from
 * there.
 */
#pragma once

#include "creatures/ai/AI.h"
#include "creatures/ai/AnimControl.h"
#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class AudioSource;
class Renderer;
class RigidBody;
class SphereCollider;
}  // namespace engine
class CrabAnimControl;
class CrabMovementControl;
class Emitter;
class GiantCrabSpawnerData;
class KillAccumulator;

/// The boss of the crab cave. It scuttles about its arena and swipes at the shark; when a round of swipes has missed it
/// staggers and bares a weak point, which a boosting shark can ram. With no health left it collapses, and one last ram
/// kills it. Its spawner keeps its health while it is culled.
class AIGiantCrab : public AI {
public:
    // From muckAbout the crab goes to attack or runAway. An attack ends in vulnerable or
    // muckAbout, and vulnerable in muckAbout, runAway or nearlyDead. A run ends in muckAbout, but
    // nothing leads back from nearlyDead.
    CLASS_ENUM(BossState, none, muckAbout, attack, vulnerable, runAway, nearlyDead, die);

    // Share of the collider's radius that is left after the collapse.
    static constexpr float m_deadCollScale = 0.7f;

    BossState bossState() const { return m_bossState; }
    float health() const { return m_health; }
    void Tick() override;
    bool CanBeLured() override { return false; }
    /// One hit, in any phase.
    void OnHitByPlayer();
    bool ShouldShowWeakPoint() const;
    /// From green through yellow to red as the health falls.
    Color GetWeakPointColor() const;
    // Counts only while the weak point shows, and doesn't ask where the blast was.
    void OnSelfDestruct(Ref<KillAccumulator> killAccumulator);
    void OnAnimEvent(const AnimControl::AnimEventData& event);

private:
    bool HasOwnTick() const override { return true; }
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    void ScaleTuning();
    void ReadSpawner();
    void UpdateTimers();
    void UpdateAnimation();
    void UpdateSound();
    void UpdateTint();
    void UpdateWeakPoint();
    void UpdateDust();

    void Enter(BossState state);
    void StartMuckAbout();
    void PickStep();
    void UpdateMuckAbout();
    void StartAttack();
    void UpdateAttack();
    float ChaseSpeed(float distance) const;
    void Swipe();
    void StartVulnerable();
    void UpdateVulnerable();
    void StartRunAway();
    void UpdateRunAway();
    void StartNearlyDead();
    void UpdateNearlyDead();
    void SaveDeathTransform();
    // Applies to wandering and chasing; StartRunAway sets its speed without it.
    float SpeedScale() const { return m_downToLastHit ? m_speedScaleOnLastHit : 1; }

    // Takes a share of full health, so 0.25 is a quarter of the bar.
    void TakeDamage(float damage);
    // Pass false when the shark has already been pushed for the same contact.
    void HitPlayer(bool push);
    void PushPlayer(float speed);
    void Die();
    void SpawnCorpse();

    int m_pointsForKilling = 4000;
    float m_healthForKilling = 250;
    int m_coinsForKilling = 100;
    int m_gemsForKilling = 0;
    float m_growthForKilling = 0.02f;
    float m_chanceOfGems = 1;
    float m_attackDamage = 10;
    float m_seeVictimRange = 10;  // this and the next lie beyond the collision radius
    float m_attackVictimRange = 6;
    std::string m_boneNameLeftHand;
    std::string m_boneNameRightHand;
    float m_damagePointRadius = 0.5f;
    float m_maxSlope = 20;  // degrees
    float m_damagePlayerJoltSpeed = 1;
    Handle<GameObject> m_corpsePrefab;
    float m_muckAboutDistanceMin = 10;
    float m_muckAboutDistanceMax = 40;
    float m_muckAboutFastDistance = 14;  // shorter steps are fast ones
    float m_speedMuckAboutFastMin = 32;
    float m_speedMuckAboutFastMax = 48;
    float m_speedMuckAboutNormalMin = 10;
    float m_speedMuckAboutNormalMax = 20;
    // Seconds of wandering before a shark in range can start an attack.
    float m_muckAboutNoAttackTime = 2;
    float m_muckAboutPauseTimeMin = 0.25f;
    float m_muckAboutPauseTimeMax = 1;
    // Seconds after which a crab that found nobody to attack runs instead.
    float m_muckAboutGoToRunAwayTime = 10;
    float m_attackTimeFirst = 1;
    float m_attackTimeAfterAttack = 0.25f;
    // Ends a round of swipes that the shark keeps out of; a swipe in progress is played out first.
    float m_attackStateMaxTime = 6;
    float m_speedAttackChase = 10;
    float m_speedAttackChaseFast = 30;
    // For the final attempt of a round, at any distance.
    float m_speedAttackChaseLastOne = 60;
    float m_attackChaseFastDist = 10;
    int m_maxAttackAttempts = 3;
    float m_runAwaySpeed = 40;
    float m_runAwayStateMaxTime = 5;
    float m_vulnerableStateTimeStart = 3;  // at full health
    // The limit as the health nears 0; between the two the time is interpolated.
    float m_vulnerableStateTimeEnd = 1.5f;
    float m_damageFromPlayerMin = 0.2f;  // shares of its health
    // Before any multipliers, three such hits empty the bar: 1, 0.66, 0.32, 0. The final ram comes
    // on top.
    float m_damageFromPlayerMax = 0.34f;
    float m_weakPointRadius = 2;
    float m_disablePlayerCollisionTime = 0.5f;
    float m_finalWeakPointAppearTime = 2;
    float m_speedScaleOnLastHit = 1.5f;
    float m_damageScaleOnLastHit = 1.5f;

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<CrabAnimControl> m_animControl;
    Handle<CrabMovementControl> m_movementControl;
    std::vector<Handle<Renderer>> m_modelRenderers;
    Handle<AudioSource> m_audioSource;
    Handle<SphereCollider> m_coll;
    Handle<Transform> m_leftHand;
    Handle<Transform> m_rightHand;
    Handle<Renderer> m_weakPointRenderer;
    Handle<Transform> m_weakPointTransform;
    // Null for a crab without a spawner; its health and death pose are then not kept.
    Handle<GiantCrabSpawnerData> m_spawnerData;
    Handle<Emitter> m_dustEmitterLeft;
    Handle<Emitter> m_dustEmitterRight;
    BossState m_bossState = BossState::none;
    float m_stateTime = 0;
    float m_scale = 1;
    float m_homeX = 0;
    // Limits for the crab's centre, not for its claws or shell.
    float m_arenaLeft = 0;
    float m_arenaRight = 0;
    float m_maxSlopeDot = 0;
    float m_targetX = 0;
    float m_pauseTimer = 0;
    // Must run out before the next swipe can start.
    float m_attackWaitTimer = 0;
    float m_damageFlashAlpha = 0;
    float m_health = 1;
    float m_weakPointWibblePhase = 0;  // degrees
    // Above 0 while the crab is on the temporary layer that PushPlayer gives it.
    float m_tempDisablePlayerCollisionTime = 0;
    float m_speedForWalkAnim = 0;
    int m_numAttacksAttempted = 0;
    int m_collisionLayerIndex = 0;
    // Whether the shark was hurt in this round of swipes; if not, a full round ends in a stagger.
    bool m_hitPlayer = false;
    bool m_isPlayingAttackAnim = false;
    bool m_isPlayingHitReactAnim = false;
    // Set when the health reaches 0, but acted on only once the hit reaction has played out.
    bool m_isAboutToDie = false;
    // True once the collapsed crab shows its weak point and can be finished off.
    bool m_waitingForDeathBlow = false;
    // Set when another hit as strong as the last would empty the health; the crab then moves
    // faster and hits harder.
    bool m_downToLastHit = false;
    bool m_restoreDeathFrame = false;
    bool m_isDead = false;

    REGISTERED(AIGiantCrab, AI);
};
