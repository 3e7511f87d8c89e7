/*
 * Runs a boss fight as a loop of three states: idle, attack and stunned. Tick advances one shared
 * clock, m_stateTime, which goes back to zero at each change of state, so the time limits count
 * from the start of the current state or phase. Hits arrive through OnCollisionEnter or OnHitDone,
 * interrupt an attack in progress, take a point and end the fight at zero. The health left selects
 * the table of attacks, and an attack waits for its animation loop before it does anything. Stains
 * run on their own timers once thrown.
 */
#include "liveops/bosses/AIMermaidWitch.h"

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "creatures/hazards/ElectricBeam.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tweens.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudHealthBar.h"

REGISTER(AIMermaidWitch::AttacksChance) {
    FIELD(m_attackType);
    FIELD(m_chance);
    FIELD(m_duration);
}

REGISTER(AIMermaidWitch) {
    FIELD(m_healthPointsMax);
    FIELD(m_attackChance_HP4);
    FIELD(m_attackChance_HP3);
    FIELD(m_attackChance_HP2);
    FIELD(m_attackChance_HP1);
    FIELD(m_idleTime);
    FIELD(m_stunnedTime);
    FIELD(m_vfxElectricAura);
    FIELD(m_electricBeam);
    OPTIONAL_FIELD(m_enemyPrefab);
    OPTIONAL_FIELD(m_electricStainPrefab);
    FIELD(m_numSpawnsRange);
    FIELD(m_spawnsDistance);
    OPTIONAL_FIELD(m_healthBar);
    OPTIONAL_FIELD(m_smoke);
    FIELD(m_bloodShieldDamage);
    MESSAGE(EnableShield);
}

namespace {
constexpr std::string_view kWitchBarTitle = "HALLOWEEN_EVILMERMAID_NAME";
constexpr std::string_view kAttackLoopState = "Attack Loop";
constexpr float kAuraAfterSeconds = 1;
constexpr float kSmokeSeconds = 2;
constexpr int kChanceDraws = 100;
}  // namespace

void AIMermaidWitch::Awake() {
    // There are tables for one to four points only. A higher setting would give her early attacks
    // no table to choose from.
    m_healthPointsMax = std::min(m_healthPointsMax, kMostHealth);
    m_animator = GetComponentInChildren<Animator>(Inactive::Include);
    ANM_ID_HIT = Animator::StringToHash("Hit");
    ANM_ID_ATTACK = Animator::StringToHash("Attack");
    HideBeam();
    if (m_healthBar) m_healthBar->SetTitle(Localization::instance()->Get(kWitchBarTitle));
}

void AIMermaidWitch::Start() {
    m_stateTime = 0;
    m_state = State::idle;
    m_healthPoints = m_healthPointsMax;
    // The bar counts damage taken, not health left, so full health is 0 out of the maximum.
    if (m_healthBar) m_healthBar->SetHealth(0, static_cast<float>(m_healthPointsMax));
    if (m_vfxElectricAura) m_vfxElectricAura->GetGameObject()->SetActive(false);
}

bool AIMermaidWitch::AuraShown() const { return m_vfxElectricAura && m_vfxElectricAura->GetGameObject()->ActiveSelf(); }

void AIMermaidWitch::HideBeam() {
    if (m_electricBeam && m_electricBeam->GetGameObject()->ActiveSelf())
        m_electricBeam->GetGameObject()->SetActive(false);
}

void AIMermaidWitch::Tick() {
    if (App::paused()) return;
    m_stateTime += Time::Delta();
    if (m_state == State::idle)
        UpdateIdle();
    else if (m_state == State::attack)
        UpdateAttack();
    else if (m_state == State::stunned)
        UpdateStunned();
}

void AIMermaidWitch::SetStateIdle() {
    m_stateTime = 0;
    m_state = State::idle;
}

void AIMermaidWitch::UpdateIdle() {
    // Zero health blocks the attack. After a defeat the stun still runs out and brings her back to
    // idle, where she then stays.
    if (m_healthPoints != 0 && m_stateTime >= m_idleTime) SetStateAttack();
}

const std::vector<AIMermaidWitch::AttacksChance>* AIMermaidWitch::GetAttackChanceDataByHealth(int health) const {
    switch (health) {
        case 4: return &m_attackChance_HP4;
        case 3: return &m_attackChance_HP3;
        case 2: return &m_attackChance_HP2;
        case 1: return &m_attackChance_HP1;
        default: return nullptr;
    }
}

// Chooses by running sum: the first entry whose total reaches the roll wins. With weights 50, 30
// and 20, a roll of 65 passes the first (50) and takes the second (80). With no table, or weights
// that never reach the roll, the previous attack and duration are kept.
void AIMermaidWitch::SetStateAttack(std::optional<int> draw) {
    m_stateTime = 0;
    m_state = State::attack;
    // The argument of value_or is evaluated either way, so a random number is used up even when a
    // draw is passed in.
    const int roll = draw.value_or(Random::Range(0, kChanceDraws));
    if (const std::vector<AttacksChance>* table = GetAttackChanceDataByHealth(m_healthPoints)) {
        int sum = 0;
        for (const AttacksChance& entry : *table) {
            sum += entry.m_chance;
            if (sum < roll) continue;
            m_attackTime = entry.m_duration;
            m_currentAttack = entry.m_attackType;
            break;
        }
    }
    if (m_animator) m_animator->SetBool(ANM_ID_ATTACK, true);
    m_attackState = AttackStates::Loading;
    if (m_currentAttack == EAttacks::ElectricBeam) {
        // A spawning attack cut short by a hit left its count behind; the beam has nothing to spawn.
        m_numSpawns = 0;
        return;
    }
    // The fraction is dropped: a draw of 3.7 gives three spawns.
    m_numSpawns = static_cast<int>(std::trunc(m_numSpawnsRange.GetRandom()));
    m_gameObjectToSpawn = m_currentAttack == EAttacks::SpawnEnemies ? m_enemyPrefab : m_electricStainPrefab;
    m_spawnIndex = 0;
    // Half of an even spacing, so the spawns are over by the middle of the attack. With 4 seconds
    // and 4 spawns the step is 0.5, and SpawnNext adds it again each time: 0.5, 1.0, 1.5, 2.0. The
    // check avoids a division by zero.
    m_spawnTimer = m_numSpawns > 0 ? m_attackTime / static_cast<float>(m_numSpawns) * 0.5f : 0;
}

void AIMermaidWitch::UpdateAttack() {
    if (m_attackState == AttackStates::Loading) {
        // Nothing fires until the animator has fully blended into the loop. Without an animator
        // the attack starts on the first tick.
        const bool looping =
            !m_animator || (m_animator->CurrentState().IsName(kAttackLoopState) && !m_animator->IsInTransition());
        if (!looping) return;
        const Handle<Tarvo::Player>& shark = GameLogic::player();
        if (m_currentAttack == EAttacks::ElectricBeam && m_electricBeam && shark) {
            m_electricBeam->GetGameObject()->SetActive(true);
            m_electricBeam->Shoot(shark->position(), m_attackTime);
        }
        m_attackState = AttackStates::Shooting;
        // Restarts the clock so that the loading time doesn't count towards the attack's duration
        // or the spawn times.
        m_stateTime = 0;
        return;
    }
    if (m_stateTime >= m_attackTime) {
        if (m_currentAttack == EAttacks::ElectricBeam) HideBeam();
        m_stateTime = 0;
        m_state = State::idle;
        if (m_animator) m_animator->SetBool(ANM_ID_ATTACK, false);
        return;
    }
    // At most one spawn a tick. After a long frame the overdue ones follow on the next ticks, as
    // long as the attack hasn't ended.
    if (m_spawnIndex < m_numSpawns && m_stateTime >= m_spawnTimer) SpawnNext();
}

void AIMermaidWitch::SpawnNext() {
    // Counted before the prefab check, so a missing prefab uses up its turns instead of being
    // retried every tick.
    ++m_spawnIndex;
    m_spawnTimer += m_attackTime / static_cast<float>(m_numSpawns) * 0.5f;
    if (!m_gameObjectToSpawn) return;
    const Vector3 at = GetTransform()->Position();
    const Handle<GameObject> spawned = Instantiate(m_gameObjectToSpawn, at, kIdentity);
    const Handle<ElectricStain> stain = spawned ? spawned->GetComponent<ElectricStain>() : nullptr;
    // Anything without this component is left where it was created, at her position.
    if (!stain) return;
    // Size and sign are drawn separately for each axis. With the default range of 3 to 6, a stain
    // lands at least 3 units off both sideways and vertically, for example 4 left and 5 up.
    const float dx = m_spawnsDistance.GetRandom() * (Random::Value() < 0.5f ? -1.0f : 1.0f);
    const float dy = m_spawnsDistance.GetRandom() * (Random::Value() < 0.5f ? -1.0f : 1.0f);
    stain->MoveTo(at + Vector3(dx, dy, 0));
}

void AIMermaidWitch::SetStateStunned() {
    m_stateTime = 0;
    m_state = State::stunned;
    if (m_animator) m_animator->SetTrigger(ANM_ID_HIT);
}

void AIMermaidWitch::UpdateStunned() {
    // Raises the aura after one second if the animation hasn't done so, unless her last point is
    // gone. In the default stun of 3 seconds that leaves about two with the aura up.
    if (m_stateTime > kAuraAfterSeconds && !AuraShown() && m_healthPoints > 0) EnableShield();
    if (m_stateTime < m_stunnedTime) return;
    m_stateTime = 0;
    m_state = State::idle;
    if (m_vfxElectricAura) m_vfxElectricAura->GetGameObject()->SetActive(false);
}

void AIMermaidWitch::EnableShield() {
    if (m_vfxElectricAura) m_vfxElectricAura->GetGameObject()->SetActive(true);
}

// With the aura up, contact hurts the shark and costs her nothing. A touch early in the stun,
// before the aura shows, reaches OnHitDone and is ignored there.
void AIMermaidWitch::OnCollisionEnter(const Collision& collision) {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!shark) return;
    const bool isShark = collision.gameObject == shark->GetGameObject();
    if (m_state == State::stunned && AuraShown()) {
        // Only the shark's own touch: what else meets the aura leaves the shark alone.
        if (isShark)
            shark->OnAttackDamage(m_bloodShieldDamage, GetGameObject(), Tarvo::Player::DamageBlood::small, false);
        return;
    }
    if (m_healthPoints > 0 && collision.gameObject && collision.gameObject->Tag() == "Player") OnHitDone();
}

// Returns true whether or not the hit counted. The stunned check limits her loss to one point per
// stun.
bool AIMermaidWitch::OnHitDone() {
    if (m_state == State::stunned || m_healthPoints <= 0) return true;
    SetStateStunned();
    // An interrupted attack doesn't reach the end of UpdateAttack, so the beam and the animation
    // flag have to be cleared here.
    HideBeam();
    if (m_animator) m_animator->SetBool(ANM_ID_ATTACK, false);
    --m_healthPoints;
    if (m_healthBar)
        m_healthBar->SetHealth(static_cast<float>(m_healthPointsMax - m_healthPoints),
                               static_cast<float>(m_healthPointsMax));
    if (m_healthPoints <= 0) Defeated();
    return true;
}

// Ends the fight in one of two ways. Without smoke she moves to the fish layer and CanBeBitten now
// allows a bite; with smoke she is killed at once through her Edible, with the shark as the eater.
void AIMermaidWitch::Defeated() {
    if (!m_smoke) {
        GetGameObject()->SetLayer(GameLogic::layerIndexFish);
        if (m_healthBar) m_healthBar->GetGameObject()->SetActive(false);
        return;
    }
    // Detached so that the smoke can outlast her; it is then destroyed on its own timer.
    m_smoke->GetTransform()->SetParent(nullptr);
    m_smoke->Play();
    engine::Destroy(m_smoke->GetGameObject(), kSmokeSeconds);
    if (const Handle<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
    const Handle<Edible> edible = GetComponent<Edible>();
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!edible || !shark) return;
    const auto kills = New<KillAccumulator>(GetTransform()->Position(), 0.0f, false);
    edible->OnBitten(shark->eater(), Edible::KillStyle::instakill, kills);
    kills->ProcessKills(true);
}

REGISTER(ElectricStain) {
    FIELD(m_timeAlive);
    FIELD(m_damage);
    OPTIONAL_FIELD(m_explosionParticle);
}

// m_arrived is set only when this flight completes, so a stain that is never sent anywhere never
// starts its lifetime.
void ElectricStain::MoveTo(Vector3 target) {
    Tweens::Move(GetTransform(), target, kFlightSeconds)->SetEase(Ease::InOutSine)->OnComplete({this, [this] {
                                                                                                    m_arrived = true;
                                                                                                }});
}

void ElectricStain::Update() {
    if (m_timerToDamage > 0) m_timerToDamage -= Time::Delta();
    if (!m_arrived) return;
    // Lifetime counts from landing: 0.5 seconds of flight plus the default 2 make about 2.5 in
    // all.
    m_timer += Time::Delta();
    if (m_timer < m_timeAlive) return;
    if (m_explosionParticle) {
        const Handle<GameObject> burst = Instantiate(m_explosionParticle, GetTransform()->Position(), kIdentity);
        engine::Destroy(burst, 1);
    }
    engine::Destroy(GetGameObject());
}

// Landing isn't required, so a stain can also hurt in flight. The cool-down stops entries in quick
// succession from each doing damage.
void ElectricStain::OnTriggerEnter(Handle<Collider> other) {
    if (m_timerToDamage > 0 || !other || other->GetGameObject()->Tag() != "Player") return;
    if (const Handle<Tarvo::Player>& shark = GameLogic::player())
        shark->OnAttackDamage(m_damage, nullptr, Tarvo::Player::DamageBlood::small, false);
    m_timerToDamage = kDamageCoolDown;
}
