/*
 * Runs a boss that switches between two states. In attack it fires a ring of bolts at intervals,
 * and a boosting shark that rams it takes one health point and stuns it. While stunned it neither
 * shoots nor loses health, and its electric aura hurts a shark that touches it, until Tick returns
 * it to attack. The hit that takes the last point goes to Die instead of raising the aura.
 */
#include "liveops/bosses/AIJellyfishBoss.h"

#include "app/boot/App.h"
#include "app/localization/Localization.h"
#include "creatures/hazards/Projectile.h"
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

REGISTER(AIJellyfishBoss) {
    FIELD(m_vfxElectricAura);
    FIELD(m_projectile);
    OPTIONAL_FIELD(m_healthBar);
    FIELD(m_healthPointsMax);
    FIELD(m_shieldDamage);
    FIELD(m_boltDamage);
    FIELD(m_boltSpeed);
    FIELD(m_stunnedTime);
    FIELD(m_numProjectiles);
    FIELD(m_shootTime);
    FIELD(m_spawnPoint);
}

namespace {
constexpr float kJellyAuraGrowSeconds = 0.3f;
constexpr float kJellyAuraDelaySeconds = 1;
constexpr std::string_view kBossBarTitle = "HALLOWEEN_EVILMERMAID_NAME";  // both bosses' bars are titled so
}  // namespace

void AIJellyfishBoss::Awake() {
    // Spreads the bolts evenly over a full circle: 8 bolts lie 45 degrees apart. The lower bound
    // of 1 prevents a division by zero.
    m_shotAngleDelta = 360.0f / static_cast<float>(std::max(m_numProjectiles, 1));
    if (m_healthBar) m_healthBar->SetTitle(Localization::instance()->Get(kBossBarTitle));
}

void AIJellyfishBoss::Start() {
    m_state = State::attack;
    m_healthPoints = m_healthPointsMax;
    // The bar is given the damage done, not the health left, so it starts at 0.
    if (m_healthBar) m_healthBar->SetHealth(0, static_cast<float>(m_healthPointsMax));
    if (m_vfxElectricAura) m_vfxElectricAura->GetGameObject()->SetActive(false);
}

// Goes by whether the aura object is active, not by its scale, so it is true from the moment
// OnHitDone switches the aura on.
bool AIJellyfishBoss::AuraShown() const {
    return m_vfxElectricAura && m_vfxElectricAura->GetGameObject()->ActiveSelf();
}

void AIJellyfishBoss::Tick() {
    if (App::paused()) return;
    m_stateTime += Time::Delta();
    if (m_state == State::stunned) {
        if (m_stateTime < m_stunnedTime) return;
        m_stateTime = 0;
        if (m_vfxElectricAura) m_vfxElectricAura->GetGameObject()->SetActive(false);
        m_state = State::attack;
        // The shot timer starts afresh, so the first volley comes a full m_shootTime after the
        // stun ends.
        m_currentShootTime = 0;
    } else if (m_state == State::attack) {
        m_currentShootTime += Time::Delta();
        if (m_currentShootTime < m_shootTime) return;
        m_currentShootTime = 0;
        Shoot();
    }
}

void AIJellyfishBoss::Shoot() {
    if (!m_projectile || !m_spawnPoint) return;
    const Vector3 centre = GetTransform()->Position();
    const Vector3 offset = m_spawnPoint->Position() - centre;
    for (int index = 0; index < m_numProjectiles; ++index) {
        // Turns the spawn point's offset round the boss, so each bolt starts at the same distance
        // and flies straight outward. With 4 bolts and an offset of (2, 0, 0), bolt 1 starts at
        // (0, 2, 0) and flies along (0, 1, 0).
        const Vector3 turned = AngleAxis(static_cast<float>(index) * m_shotAngleDelta, kForward) * offset;
        const Vector3 direction = Normalized(turned);
        const Handle<Projectile> bolt = Instantiate(m_projectile, centre + turned, kIdentity);
        bolt->Init(direction * m_boltSpeed, m_boltDamage, false);
        // Points the bolt's right axis along its flight.
        bolt->GetTransform()->SetRight(direction);
    }
}

void AIJellyfishBoss::OnCollisionEnter(const Collision& collision) {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!shark) return;
    const bool isShark = collision.gameObject == shark->GetGameObject();
    if (m_state == State::stunned) {
        // Only the shark's own touch: a fish, a bolt or the floor that meets the aura leaves the shark alone.
        if (AuraShown() && isShark)
            shark->OnAttackDamage(m_shieldDamage, GetGameObject(), Tarvo::Player::DamageBlood::small, false);
        // Returns even when no damage was dealt, so a ram during the stun never reaches OnHitDone.
        return;
    }
    if (m_healthPoints > 0 && collision.gameObject && collision.gameObject->Tag() == "Player" && shark->isBoosting())
        OnHitDone();
}

bool AIJellyfishBoss::OnHitDone() {
    if (m_state != State::attack || m_healthPoints <= 0) return true;
    --m_healthPoints;
    // With 3 points at most, the first hit shows 1 of 3 and the last 3 of 3.
    if (m_healthBar)
        m_healthBar->SetHealth(static_cast<float>(m_healthPointsMax - m_healthPoints),
                               static_cast<float>(m_healthPointsMax));
    m_stateTime = 0;
    // Set on the hit itself, so further contacts in the same ram cannot take a second point.
    m_state = State::stunned;
    if (m_healthPoints > 0) {
        if (m_vfxElectricAura) {
            const Handle<Transform> aura = m_vfxElectricAura->GetTransform();
            m_vfxElectricAura->GetGameObject()->SetActive(true);
            // Starts from nothing, waits 1 second and then grows for 0.3, so the aura is at full
            // size 1.3 seconds after the hit.
            aura->SetLocalScale(kZero3);
            Tweens::Scale(aura, 1, kJellyAuraGrowSeconds)->SetEase(Ease::InQuad)->SetDelay(kJellyAuraDelaySeconds);
        }
        return true;
    }
    Die();
    return true;
}

void AIJellyfishBoss::Die() {
    // Switched off first, so that the body stops colliding while the kill is handled.
    if (const Handle<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
    const Handle<Edible> edible = GetComponent<Edible>();
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!edible || !shark) return;
    // The bite fills this accumulator, so it is processed only afterwards.
    const auto kills = New<KillAccumulator>(GetTransform()->Position(), 0.0f, false);
    edible->OnBitten(shark->eater(), Edible::KillStyle::instagibs, kills);
    kills->ProcessKills(true);
}
