/*
 * Runs a field that strikes at intervals, with the component's enabled flag as its on/off state.
 * SetAbility flips that flag and pauses or resumes the attached effect to match. While enabled,
 * Update waits out the cooldown, then hands centre and radius to either ShockPlayer or
 * StunCreatures, and plays the sound if that reports a hit.
 */
#include "run/abilities/ShockAbility.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "foundation/utilities/Util.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/eating/Edible.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/player/Player.h"
#include "run/player/TimedStackingDamage.h"
#include "run/state/GameLogic.h"
#include "sharks/companions/BabyShark.h"

namespace Tarvo {

namespace {

constexpr float kUnlimited = -1;
constexpr float kVisualSizeShare = 0.6f;
constexpr float kCreatureStunSeconds = 3;
constexpr int kShockedLayers =
    GameLogic::layerBitFish | GameLogic::layerBitNonCollidingEnemy | GameLogic::layerBitSolidEdible;

}  // namespace

REGISTER(ShockAbility) {
    FIELD(m_shockRadius);
    FIELD(m_sfx);
    FIELD(m_multiplyShockRadiusByPlayerSize);
    FIELD(m_attacksPlayer);
    FIELD(m_playerShockTime);
    FIELD(m_playerShockDamageRate);
}

void ShockAbility::Awake() {
    m_transform = GetTransform();
    // Starts switched off, so no strike happens until SetAbility turns the field on.
    SetEnabled(false);
    m_isBaby = GetComponentInParent<BabyShark>(Inactive::Include) != nullptr;
}

// Holds back only a baby shark's field, and only while the player is cloaking.
bool ShockAbility::AllowedToUseAbility() const {
    return !(m_isBaby && GameLogic::player() && GameLogic::player()->IsCloaking());
}

bool ShockAbility::SetAbility(bool turnOn) {
    if (!AbilityHelpers::InGame()) return false;
    // A request to turn on while not allowed counts as turning off, so it stops a running field.
    // The result tells whether the state changed, not whether the field is on.
    const bool on = turnOn && AllowedToUseAbility();
    if (on == Enabled()) return false;
    SetEnabled(on);
    if (!on) {
        if (m_particleSystemEmitter) m_particleSystemEmitter->Pause();
    } else if (!m_particleSystemEmitter) {
        m_particleSystemEmitter =
            ParticleManager::SpawnAttached(ParticleID::laserStunBlueLarge, GetGameObject(), kUnlimited);
        if (m_particleSystemEmitter)
            m_particleSystem = m_particleSystemEmitter->GetComponentInChildren<ParticleSystem>();
    } else {
        m_particleSystemEmitter->UnPause();
    }
    return true;
}

float ShockAbility::GetShockRadius() const {
    if (m_multiplyShockRadiusByPlayerSize && App::sharkStats()) {
        // Size 2 leaves the radius as set; a radius of 2 at size 3 becomes 2 * 1.5 = 3.
        return m_shockRadius * (App::sharkStats()->sharkSize * 0.5f);
    }
    return m_shockRadius;
}

void ShockAbility::Update() {
    if (App::paused() || Time::Now() < m_shockCooldown) return;
    if (!AllowedToUseAbility()) {
        // The field does not come back by itself when the cloak ends, since Update stops with the
        // component; SetAbility must be called again.
        SetAbility(false);
        return;
    }
    // Counted from this frame, not from the time the strike was due, so the rate depends on the
    // frame rate. At a steady 50 frames a second, 66.7 ms is rounded up to four frames, or 80 ms,
    // giving 12.5 strikes a second.
    m_shockCooldown = Time::Now() + kStrikeInterval;
    const Vector3 centre = m_transform->Position();
    const float radius = GetShockRadius();
    if (m_particleSystem) m_particleSystem->startSize = radius * kVisualSizeShare;
    const bool hit = m_attacksPlayer ? ShockPlayer(centre, radius) : StunCreatures(centre, radius);
    if (!hit || !m_sfx) return;
    // A hit during the sound starts it again from the beginning instead of layering a second one.
    if (m_sfx->IsPlaying()) {
        m_sfx->Stop();
        m_sfx->Play();
    } else if (App::soundPlayer()) {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_LaserStun, m_sfx);
    }
}

bool ShockAbility::ShockPlayer(Vector3 centre, float radius) {
    PhysicsOverlap& overlap = PhysicsOverlapCache::Instance();
    overlap.OverlapSphere(centre, radius, GameLogic::layerBitPlayer);
    bool hit = false;
    for (const Handle<Collider>& collider : overlap.GetColliders().ToList()) {
        const Handle<Transform> root = Util::GetRootPrefab(collider->GetTransform());
        const Handle<Player> shark = root ? root->GetComponent<Player>() : nullptr;
        if (!shark) continue;
        // Must be read before the new shock is applied. It limits the warning to a shark that was
        // not yet being shocked, as strikes follow each other many times a second.
        const bool wasShocked = shark->ShockStackingDamage && shark->ShockStackingDamage->IsUnderAttack();
        shark->TryShockForSeconds("EnemyHorrorShock", m_playerShockDamageRate, m_playerShockTime);
        if (!wasShocked) {
            AbilityHelpers::ShowDangerInfo(Util::RandBool() ? "IG_TEXTPULSE_ATK_ELECTRO_3"
                                                            : "IG_TEXTPULSE_ATK_ELECTRO_4");
        }
        hit = true;
    }
    return hit;
}

bool ShockAbility::StunCreatures(Vector3 centre, float radius) {
    PhysicsOverlap& overlap = PhysicsOverlapCache::Instance();
    overlap.OverlapSphere(centre, radius, kShockedLayers);
    bool hit = false;
    for (const Handle<Collider>& collider : overlap.GetColliders().ToList()) {
        const Handle<Transform> root = Util::GetRootPrefab(collider->GetTransform());
        const Handle<Edible> edible = root ? root->GetComponent<Edible>() : nullptr;
        if (!edible || !edible->CanBeLaserStunned(false)) continue;
        edible->OnLaserStun(kCreatureStunSeconds, true);
        hit = true;
    }
    return hit;
}

}  // namespace Tarvo
