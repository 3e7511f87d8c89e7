#pragma once

#include <array>

#include "creatures/ai/AI.h"
#include "foundation/Prelude.h"
#include "foundation/utilities/Range.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
class ElectricBeam;
class UIHudHealthBar;

/// The evil mermaid of the Halloween story. She idles, then attacks with a beam at the shark, electric stains thrown
/// around her or creatures she calls, by weights that depend on the health she has left. Any touch of the shark hits
/// her; each hit stuns her behind an aura that hurts the shark while she recovers.
class AIMermaidWitch : public AI {
public:
    CLASS_ENUM(EAttacks, ElectricBeam, ElectricStains, SpawnEnemies);
    CLASS_ENUM(AttackStates, Loading, Shooting);
    static constexpr int kMostHealth = 4;  // the attack tables go no further

    struct AttacksChance {
        EAttacks m_attackType = EAttacks::ElectricBeam;
        int m_chance = 0;      // weight out of 100
        float m_duration = 0;  // seconds

        REGISTERED_STRUCT(AttacksChance);
    };

    void Tick() override;
    bool CanBeBitten() override { return m_healthPoints <= 0; }
    bool OnHitDone() override;

    void SetStateIdle();
    void UpdateIdle();
    /// `draw` is from 0 to 99; by default a random one.
    void SetStateAttack(std::optional<int> draw = std::nullopt);
    void UpdateAttack();
    void SetStateStunned();
    void UpdateStunned();
    /// The table for 1 to 4 points of health; none for any other.
    const std::vector<AttacksChance>* GetAttackChanceDataByHealth(int health) const;
    /// Called by her animation when the aura should show.
    void EnableShield();

    int HealthPoints() const { return m_healthPoints; }
    EAttacks CurrentAttack() const { return m_currentAttack; }
    AttackStates AttackState() const { return m_attackState; }
    int NumSpawns() const { return m_numSpawns; }
    int SpawnIndex() const { return m_spawnIndex; }
    bool AuraShown() const;

    int m_healthPointsMax = kMostHealth;
    std::vector<AttacksChance> m_attackChance_HP4, m_attackChance_HP3, m_attackChance_HP2, m_attackChance_HP1;
    float m_idleTime = 3;
    float m_stunnedTime = 3;
    Handle<ParticleSystem> m_vfxElectricAura;
    Handle<ElectricBeam> m_electricBeam;
    Handle<GameObject> m_enemyPrefab, m_electricStainPrefab;
    Tarvo::Range m_numSpawnsRange{2, 4};
    Tarvo::Range m_spawnsDistance{3, 6};
    Handle<UIHudHealthBar> m_healthBar;
    Handle<ParticleSystem> m_smoke;  // none leaves her biteable at the end
    float m_bloodShieldDamage = 10;

private:
    bool HasOwnTick() const override { return true; }
    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void SpawnNext();
    void Defeated();
    void HideBeam();

    int m_healthPoints = 0;
    float m_stateTime = 0;
    int m_numSpawns = 0;
    int m_spawnIndex = 0;
    float m_spawnTimer = 0;
    Handle<GameObject> m_gameObjectToSpawn;
    float m_attackTime = 0;
    EAttacks m_currentAttack = EAttacks::ElectricBeam;
    AttackStates m_attackState = AttackStates::Loading;
    Handle<Animator> m_animator;
    int ANM_ID_HIT = 0;
    int ANM_ID_ATTACK = 0;

    REGISTERED(AIMermaidWitch, AI);
};

/// An electric stain that the witch throws: it flies to its place, hurts a shark that touches it, and bursts.
class ElectricStain : public Component {
public:
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kDamageCoolDown = 0.1f;

    void MoveTo(Vector3 target);

    float m_timeAlive = 2;  // seconds after it arrives
    float m_damage = 10;
    Handle<GameObject> m_explosionParticle;

private:
    void Update() override;
    void OnTriggerEnter(Handle<Collider> other) override;

    bool m_arrived = false;
    float m_timer = 0;
    float m_timerToDamage = 0;

    REGISTERED(ElectricStain, Component);
};
