/*
 * Turns hits, poison, ice, fire and shocks into lost health, tints, particles and messages. Direct
 * damage goes through OnAttackDamage, where immunities, the shield and equipment can end a hit
 * before health is touched. Poison and ice call it with zero damage to record the attacker and
 * show the reaction, then leave a rate and a time in the player for the health update to count
 * down. Fire and shock are stored as timed attacks, and the tick methods turn their current rate
 * into a small OnAttackDamage call each time.
 */
#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/TypeAttributes.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/build/BuildPlatform.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/eating/Eater.h"
#include "run/eating/IceCube.h"
#include "run/effects/AttachedParticleEmitter.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillManager.h"
#include "run/kills/ObjectStrings.h"
#include "run/player/PlayerFeedback.h"
#include "run/player/PlayerLogic.h"
#include "run/player/TimedStackingDamage.h"
#include "sharks/abilities/CloakingAbility.h"
#include "sharks/equipment/CloakingDevice.h"
#include "sharks/equipment/DonutFloat.h"
#include "sharks/equipment/SpikeMail.h"
#include "sharks/powerups/PowerUpAbilityShield.h"

namespace Tarvo {

using namespace PlayerFeedback;
using MissionSystem::MissionEventManager;
using Species = TypeAttributes::Species;

namespace {

// Attackers of these species count as enemies, which brings in the spike mail and the bitten
// event. Others can still do damage.
const std::vector<Species> largeEnemiesList = {Species::fish, Species::shark, Species::human, Species::sharkInvader};

constexpr float kOilTintBlend = 2;
constexpr float kPyroIceFactor = 2;
constexpr float kFlamesPerSecond = 10;
constexpr Vector3 kFlameOffset{0, 0, -3};
constexpr float kFlameDistanceToSecondRatio = 15;
constexpr float kSparkSizePerMetre = 0.4f;
constexpr const char* kElectricShieldColor = "9DFDFFFF";

// A null attacker, or one without TypeAttributes, gives ID_UNASSIGNED, so callers can compare ids
// without a check of their own.
std::string IdOf(const Handle<GameObject>& attacker) {
    const auto attributes = attacker ? attacker->GetComponent<TypeAttributes>() : nullptr;
    return attributes ? attributes->m_ID : TypeAttributes::ID_UNASSIGNED;
}

bool IsEnemy(const Handle<GameObject>& attacker) {
    const auto attributes = attacker ? attacker->GetComponent<TypeAttributes>() : nullptr;
    return attributes && attributes->OwnsToSpecies(largeEnemiesList);
}

}  // namespace

// In a development build with the debug switch on, god mode stays on. Elsewhere the first test
// fails and the debug panel is not asked.
void Player::EndGodMode() {
    IsGodMode = Tarvo::BuildPlatform::IsDevelopment() && PlatformDebug::Instance()->m_isPlayerInvulnerable;
}

bool Player::IsCloaking() const {
    return (CloakingDev && CloakingDev->IsCloaking()) || (m_cloakingAbility && m_cloakingAbility->m_isCloaking);
}

bool Player::CanBeAttacked() const {
    return !isDead() && !isInCinematic() && m_notAttackableStack < 1 && !IsCloaking();
}

void Player::OnAttackDamage(float damage, Handle<GameObject> go, DamageBlood, bool countBitten) {
    if (IsGodMode || isDead() || isInvincible() || !CanBeDamaged()) return;
    // A result of zero ends the hit here, so no attacker is remembered and no reaction plays.
    if (m_powerUpShield) {
        damage = m_powerUpShield->ApplyShield(damage);
        if (damage == 0) return;  // the shield took it all
    }
    // Without a shield, a poisoning or freezing attacker comes with no damage of its own, and is still remembered as
    // the attacker and says what it did.

    bool damagedByEnemy = IsEnemy(go);
    // Burning and shock ticks pass no attacker, which makes this false and keeps them from using
    // up spike mail or firing the bitten event.
    if (damagedByEnemy) {
        if (m_spikeMail && !IsGoldRush && m_spikeMail->UseMail(go)) return;
        if (countBitten) MissionEventManager::Instance()->FirePlayerBittenEvent();
    }
    if (ShowDamageMessage(countBitten, damagedByEnemy)) return;
    if (go) {
        // This must come before the poisoning, since it can clear damagedByEnemy: while the float
        // is immune, a lionfish's hit goes on as one that no enemy made.
        if (DonutFloatTakesHit(go, damagedByEnemy)) return;
        PoisonEnemiesWhenAttacked(go, damagedByEnemy);
    }

    OnDamageDone();
    App::killManager()->m_bonusMultiplierManager.Reset();
    // The factors multiply: 10 damage at an incoming scale of 0.5 and an easy-start multiplier of
    // 0.5 costs 2.5 health. Health stops at zero here, and UpdateHealth is what starts the death.
    damage *= m_incomingDamageScale;
    if (IsEasyStart()) damage *= m_easyStartDamageMultiplier;
    SetHealthPower(std::max(m_healthPower - damage, 0.0f));
    // This needs the new health, because RememberAttacker picks its text by whether the hit
    // emptied it.
    if (go) RememberAttacker(go);

    if (m_animControl->state() == AnimControl::State::shake) m_eater->StopShaking();
    PlayHitReact();
    // A running poison keeps its tint. Otherwise oil replaces whatever tint is showing, while
    // other hits set theirs just when none is left, so rapid ticks don't restart the blend.
    if (m_poisonTime <= 0) {
        if (const std::string id = IdOf(go); id == "oilCloud" || id == "oilJet") {
            m_damageTint = Color::kBlack;
            m_damageTintBlend = kOilTintBlend;
        } else if (m_damageTintBlend == 0) {
            m_damageTint = m_defaultDamageTint;
            m_damageTintBlend = 1;
        }
    }
    ParticleManager::EmitBatchedParticle(ParticleID::bloodCloud, position());
}

// True means that the float took the hit and the caller must drop it. Enemies other than the
// lionfish, and spears, are taken; the rest go through. The attacker must not be null.
bool Player::DonutFloatTakesHit(Handle<GameObject> attacker, bool& damagedByEnemy) {
    if (!m_donutFloat || !m_donutFloat->IsInmune()) return false;
    const std::string id = IdOf(attacker);
    if ((damagedByEnemy && id != "lionfish") || id == "spear") {
        m_donutFloat->OnBitten(Normalized(position() - attacker->GetTransform()->Position()));
        return true;
    }
    damagedByEnemy = false;
    return false;
}

/// The record is a copy, since the attacker may be gone by the time that the shark dies.
void Player::RememberAttacker(Handle<GameObject> attacker) {
    // Clearing the old id first keeps an attacker without TypeAttributes from leaving the blame on
    // the one before it.
    if (m_lastAttackedBy) m_lastAttackedBy->m_ID = TypeAttributes::ID_UNASSIGNED;
    const auto strings = attacker->GetComponent<ObjectStrings>();
    const ObjectStrings::Quip quip = strings ? strings->StrAttackedPlayer() : std::nullopt;
    if (const auto attributes = attacker->GetComponent<TypeAttributes>()) {
        if (!m_lastAttackedBy) m_lastAttackedBy = GameObject::Create("LastAttackedBy")->AddComponent<TypeAttributes>();
        m_lastAttackedBy->m_ID = attributes->m_ID;
        m_lastAttackedBy->m_species = attributes->m_species;
    }
    // Restarts the time during which CreditDeath still puts a death down to this attacker.
    m_slowKillAwardToleranceTimer = m_slowKillAwardToleranceTimeLimit;
    if (m_healthPower <= 0 && strings) {
        ShowDamagedQuip(strings);
    } else if (quip) {
        ShowText(Style::Info, Tone::Danger, *quip);
    }
}

void Player::PlayHitReact() {
    // Burning and shock come here tick after tick, so a running reaction is left to finish. A
    // death animation must not be broken off either.
    const AnimControl::State state = m_animControl->state();
    if (state == AnimControl::State::hitReact || state == AnimControl::State::die || m_unstoppable) return;
    m_animControl->PlayHitReact();
}

void Player::ShowDamagedQuip(Handle<ObjectStrings> os) {
    if (const auto quip = os->StrKilledPlayer()) ShowText(Style::Info, Tone::Danger, *quip);
}

bool Player::OnPoisonTouch(float damageRate, float damageTime, Color damageTint, Handle<GameObject> go) {
    if (IsGodMode) return true;
    if (isDead() || isInvincible() || !CanBeDamaged() || IsRobo || m_poisonInvulnerabilityTimer > 0) return false;
    if (TryUseAntidote()) return false;

    MissionEventManager::Instance()->FirePlayerPoisonedEvent();
    // While poison is still running no attacker is passed, so the first poisoner stays on record
    // and its text isn't repeated.
    OnAttackDamage(0, m_poisonTime > 0 ? nullptr : go, DamageBlood::none, true);
    // Compares the total harm still to come. With 3 a second for 4 seconds left (12), a new poison
    // of 2 for 5 seconds (10) changes nothing; one second later 9 is left and it takes over.
    if (damageRate * damageTime > m_poisonDamageRate * m_poisonTime) {
        m_poisonTime = damageTime;
        m_poisonDamageRate = damageRate;
        m_damageTint = damageTint;
        m_damageTintBlend = 1;
    }
    return true;
}

// The old rate may stay, since a time of zero makes its remaining harm zero in the next
// comparison.
void Player::StopPoisoning(bool invincible) {
    m_poisonTime = 0;
    if (invincible) m_poisonInvulnerabilityTimer = m_poisonInvulnerabilityDuration;
}

bool Player::OnIceTouch(float damageRate, float damageTime, Color damageTint, Handle<GameObject> go, bool freezePlayer,
                        const std::string& sender) {
    if (IceImmunity() && sender == "EnemySharkIce") return false;
    if (IsGodMode) return true;
    if (isInvincible() || IsRobo || canFreeze() || !CanBeDamaged()) return false;

    OnAttackDamage(0, m_icedTime > 0 ? nullptr : go, DamageBlood::none, true);
    PlayAt(SoundEffect::sfx_IceFrozen, position());
    // Doubled before the comparison, so 3 a second over 2 seconds weighs 12 instead of 6.
    if (IsPyro) damageRate *= kPyroIceFactor;
    if (damageRate * damageTime > m_icedDamageRate * m_icedTime) {
        m_icedTime = damageTime;
        m_icedDamageRate = damageRate;
        m_damageTint = damageTint;
        m_damageTintBlend = 1;
    }
    ParticleManager::EmitBatchedParticle(ParticleID::icicles, position());
    // The cube is kept in m_iceCubeChild so that TakeStatusDamage can crack it when the ice time
    // runs out.
    if (freezePlayer && m_iceCubePrefab) {
        m_iceCubeChild = Instantiate(m_iceCubePrefab);
        m_iceCubeChild->GetComponent<IceCubeScaler>()->SetEncapsulatedObj(GetGameObject());
        PlayAt(SoundEffect::sfx_IceFrozen, position());
    }
    return true;
}

void Player::TryIgniteForSeconds(const std::string& attacker, float damagePerSecond, float igniteTimeSeconds) {
    if (FireImmunity()) return FlashFireShield();
    if (IsGoldRush) return;
    // Read before AddAttack, so that the text shows when a fire starts and not for each attack
    // stacked on it.
    const bool wasBurning = m_igniteStackingDamage->IsUnderAttack();
    m_igniteStackingDamage->AddAttack(attacker, damagePerSecond, igniteTimeSeconds);
    if (wasBurning) return;

    ShowLocalized(Style::Info, Tone::Danger,
                  Random::Range(0, 2) == 0 ? "IG_TEXTPULSE_ATK_PYRO_3" : "IG_TEXTPULSE_ATK_PYRO_4");
    // The emitter is made once and kept; between fires TickIgnitedVisuals sets its rate to zero.
    if (m_ignitedEmitter) return;
    m_ignitedEmitter = GetGameObject()->AddComponent<AttachedParticleEmitter>();
    m_ignitedEmitter->ParticleWorldOffset = kFlameOffset;
    m_ignitedEmitter->m_particlesToEmit = ParticleID::ignited;
    m_ignitedEmitter->DistanceToSecondRatio = kFlameDistanceToSecondRatio;
}

void Player::TryShockForSeconds(const std::string& attacker, float shockDamageRate, float shockDuration) {
    if (ElectricityImmunity()) {
        // While the shield object is active, further shocks don't start its blink again.
        if (fireShieldInstance && fireShieldInstance->ActiveSelf()) return;
        EnableShield(true, kElectricShieldColor);
        return BlinkShield();
    }
    if (canShock()) return;
    const bool wasShocked = ShockStackingDamage->IsUnderAttack();
    ShockStackingDamage->AddAttack(attacker, shockDamageRate, shockDuration);
    if (wasShocked || m_shockedEmitter) return;

    m_shockedEmitter =
        ParticleManager::SpawnAttached(ParticleID::laserStunBlue, GetGameObject(), Emitter::InfiniteLife);
    if (const auto sparks = m_shockedEmitter ? m_shockedEmitter->GetComponentInChildren<ParticleSystem>() : nullptr) {
        // A shark of 5 metres gets sparks of size 2.
        sparks->startSize = m_stats->actualModelSizeMetres() * kSparkSizePerMetre;
    }
}

void Player::UpdateTimedStackingDamage() {
    _timeStackingDamageLogic->TickIgnitedVisuals();
    _timeStackingDamageLogic->TickShockedVisuals();
}

void Players::PlayerTimeStackingDamageLogic::TickIgnitedVisuals() {
    if (!_player.m_ignitedEmitter || !_player.m_igniteStackingDamage) return;
    const float rate = _player.m_igniteStackingDamage->DamagePerSecond;
    _player.m_ignitedEmitter->SetEmissionRate(rate > 0 ? kFlamesPerSecond : 0);
    // Scaled to the frame: 20 a second over 0.05 seconds costs 1, before the factors in
    // OnAttackDamage. With no attacker passed, the last remembered one stays in place.
    if (rate > 0) _player.OnAttackDamage(rate * Time::Delta(), nullptr, Player::DamageBlood::large, true);
}

void Players::PlayerTimeStackingDamageLogic::TickShockedVisuals() {
    if (!_player.m_shockedEmitter || !_player.ShockStackingDamage) return;
    const float rate = _player.ShockStackingDamage->DamagePerSecond;
    if (rate <= 0) return _player.m_shockedEmitter->Pause();
    _player.m_shockedEmitter->UnPause();
    // This relies on the order of the SharkType values: types after greatWhite show the sparks but
    // lose no health.
    const bool isSmallEnoughToHurt = _player.SharkType <= SharkType::greatWhite;
    if (isSmallEnoughToHurt) _player.OnAttackDamage(rate * Time::Delta(), nullptr, Player::DamageBlood::large, true);
}

}  // namespace Tarvo
