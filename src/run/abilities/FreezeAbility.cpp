/*
 * Two jets built on the trimmed box trigger: one freezes what it touches, the other stuns it. Both
 * keep their particles playing and switch only the emission, and IsFiring, not the component's
 * enabled state, tells whether the jet is on. While it fires, Update calls
 * BoundariesCollisionCheck, which comes back through SetTargetSizeNormalized to fit box and
 * particles to the free length. Touches arrive in OnTriggerEnter, once as a collider enters. The
 * blowhole also swaps between two particle sets as its end crosses the water surface, so its
 * Update has work even when the jet is off.
 */
#include "run/abilities/FreezeAbility.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/utilities/Util.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace Tarvo {

namespace {

constexpr float kLeastJetLifetime = 0.3f;
constexpr float kBlowholeMinBoost = 90;
constexpr int kEnemyJetLayer = GameLogic::layerIndexHitPlayerOnly;
constexpr int kPlayerJetLayer = GameLogic::layerIndexBreathAbility;

void SetEmission(const std::vector<Handle<ParticleSystem>>& set, bool on) {
    for (const Handle<ParticleSystem>& effect : set) effect->emissionEnabled = on;
}

/// Each effect grows with the jet's free length, from its shortest life to the one it was made with.
void ScaleLifetimes(const std::vector<Handle<ParticleSystem>>& set, const std::vector<float>& authored, float share) {
    const float t = Clamp01(share);
    // Stops at the shorter list, since the set in use and the stored lifetimes can differ in
    // length. An authored life of 1.3 at share 0.5 gives 0.3 + 0.5 * 1 = 0.8.
    for (size_t i = 0; i < set.size() && i < authored.size(); ++i) {
        set[i]->startLifetime = kLeastJetLifetime + t * (authored[i] - kLeastJetLifetime);
    }
}

void PlayIceSounds(const Handle<Transform>& jet, const Handle<AudioSource>& hiss) {
    if (const Handle<SoundPlayer>& sounds = App::soundPlayer()) {
        sounds->PlaySoundEffectAtPos(SoundEffect::sfx_IceWeapon, jet->Position());
        // Played from the jet's own source so that SetAbility can stop the hiss when the jet ends.
        sounds->PlaySoundEffectFromSource(SoundEffect::sfx_IceWeaponHiss, hiss);
    }
}

Handle<Edible> EdibleAtRoot(const Handle<Collider>& other) {
    const Handle<Transform> root = Util::GetRootPrefab(other->GetTransform());
    return root ? root->GetComponent<Edible>() : nullptr;
}

}  // namespace

REGISTER(FreezeAbility) {
    FIELD(m_freezeFXHighQuality);
    FIELD(m_freezeFXLowQuality);
    FIELD(m_hissAudioSource);
    FIELD(m_attacksPlayer);
    FIELD(m_edibleFreezeTime);
    FIELD(m_playerDamageRate);
    FIELD(m_playerDamageTime);
    FIELD(m_playerDamageTint);
}

REGISTER(BlowholeAbility) {
    FIELD(m_blowFXOutWater);
    FIELD(m_blowFXInWater);
    FIELD(m_hissAudioSource);
    FIELD(m_attacksPlayer);
    FIELD(m_edibleStunTime);
    OPTIONAL_FIELD(m_effectPrefab);
}

void FreezeAbility::Awake() {
    const bool low = App::LowDevice();
    // Only one quality level is ever used, so the other set's objects are destroyed at once.
    DestroyUnusedAssets(low ? m_freezeFXHighQuality : m_freezeFXLowQuality);
    m_inUseFx = low ? m_freezeFXLowQuality : m_freezeFXHighQuality;
    m_inUseFxStartLifetimes.assign(m_inUseFx.size(), 0);
    for (size_t i = 0; i < m_inUseFx.size(); ++i) {
        m_inUseFx[i]->Play();
        m_inUseFx[i]->emissionEnabled = false;
        // Read before the first rescaling, which overwrites startLifetime; the full value could
        // not be recovered from the effect afterwards.
        m_inUseFxStartLifetimes[i] = m_inUseFx[i]->startLifetime.max;
    }
    m_hissAudioSource->Stop();
    m_collider->SetEnabled(false);
    IsFiring = false;
    SetAttacksPlayer(m_attacksPlayer);
    // Records the box's full length. It has to happen before the first boundary check, which
    // divides by that length.
    DinamicColliderAbility::Awake();
}

void FreezeAbility::DestroyUnusedAssets(const std::vector<Handle<ParticleSystem>>& assets) {
    for (const Handle<ParticleSystem>& asset : assets) {
        if (asset) Destroy(asset->GetGameObject());
    }
}

void FreezeAbility::SetAttacksPlayer(bool value) {
    m_attacksPlayer = value;
    // The layer changes together with the flag, so the trigger's side and the test in
    // OnTriggerEnter agree.
    m_collider->GetGameObject()->SetLayer(value ? kEnemyJetLayer : kPlayerJetLayer);
}

void FreezeAbility::Update() {
    if (App::paused()) {
        // A pause ends the jet for good; it does not start again by itself when the game goes on.
        SetAbility(false);
        return;
    }
    if (!IsFiring) return;
    if (AllowedToUseAbility()) {
        BoundariesCollisionCheck();
    } else {
        SetAbility(false);
    }
}

// Returns true only when the jet changes. If it is not allowed, a request to turn on is treated as
// off and stops a jet that is firing.
bool FreezeAbility::SetAbility(bool turnOn) {
    const bool on = turnOn && AllowedToUseAbility();
    if (IsFiring) {
        if (on) return false;
        SetEmission(m_inUseFx, false);
        m_collider->SetEnabled(false);
        IsFiring = false;
        m_hissAudioSource->Stop();
        return true;
    }
    if (!on) return false;
    for (const Handle<ParticleSystem>& effect : m_inUseFx) {
        effect->emissionEnabled = true;
        effect->Play();
    }
    m_collider->SetEnabled(true);
    PlayIceSounds(GetTransform(), m_hissAudioSource);
    IsFiring = true;
    return true;
}

void FreezeAbility::SetTargetSizeNormalized(float targetSizeNormalized) {
    DinamicColliderAbility::SetTargetSizeNormalized(targetSizeNormalized);
    ScaleLifetimes(m_inUseFx, m_inUseFxStartLifetimes, targetSizeNormalized);
}

// The collider may be any part of a creature, so the prefab's root is searched. Edibles are frozen
// whichever side fires the jet, while the player is hurt only by one that attacks the player.
void FreezeAbility::OnTriggerEnter(Handle<Collider> other) {
    const Handle<Transform> root = Util::GetRootPrefab(other->GetTransform());
    if (!root) return;
    if (const auto edible = root->GetComponent<Edible>(); edible && edible->CanBeFrozen()) {
        edible->OnFreeze(m_edibleFreezeTime, false, false);
    }
    if (!m_attacksPlayer) return;
    if (const auto shark = root->GetComponent<Player>()) {
        shark->OnIceTouch(m_playerDamageRate, m_playerDamageTime, m_playerDamageTint, nullptr, true, "EnemySharkIce");
    }
}

void BlowholeAbility::Awake() {
    // Update reads this child's height on every unpaused frame, so the prefab must contain it.
    m_endBlow = Util::FindSubObjectTransform(GetTransform(), "EndBlow");
    // Sized by the set for air but filled from the set for water, which is the one used first.
    // ScaleLifetimes leaves alone any effect past the end of this list.
    m_inUseFxStartLifetimes.assign(m_blowFXOutWater.size(), 0);
    for (const Handle<ParticleSystem>& effect : m_blowFXOutWater) {
        effect->Play();
        effect->emissionEnabled = false;
    }
    for (size_t i = 0; i < m_blowFXInWater.size(); ++i) {
        m_blowFXInWater[i]->Play();
        m_blowFXInWater[i]->emissionEnabled = false;
        if (i < m_inUseFxStartLifetimes.size()) m_inUseFxStartLifetimes[i] = m_blowFXInWater[i]->startLifetime.max;
    }
    m_inUseFx = m_blowFXInWater;
    m_hissAudioSource->Stop();
    m_collider->SetEnabled(false);
    IsFiring = false;
    SetAttacksPlayer(m_attacksPlayer);
    DinamicColliderAbility::Awake();
}

void BlowholeAbility::SetAttacksPlayer(bool value) {
    m_attacksPlayer = value;
    m_collider->GetGameObject()->SetLayer(value ? kEnemyJetLayer : kPlayerJetLayer);
}

void BlowholeAbility::Update() {
    if (App::paused()) {
        SetAbility(false);
        return;
    }
    if (IsFiring) BoundariesCollisionCheck();
    const bool out = m_endBlow->Position().y > 0;  // the surface is the plane y = 0 here
    // Acts only on a change of side, not on each frame spent above or below the surface.
    if (out != m_outOfWater) SwitchSet(out);
}

void BlowholeAbility::SwitchSet(bool outOfWater) {
    m_outOfWater = outOfWater;
    // The old set must stop emitting before m_inUseFx is replaced, or nothing would turn it off
    // later.
    SetEmission(m_inUseFx, false);
    m_inUseFx = outOfWater ? m_blowFXOutWater : m_blowFXInWater;
    // With the jet off, the swap is enough: the next SetAbility call turns on whichever set is
    // current.
    if (!IsFiring) return;
    for (size_t i = 0; i < m_inUseFx.size(); ++i) {
        m_inUseFx[i]->emissionEnabled = true;
        if (i < m_inUseFxStartLifetimes.size()) m_inUseFxStartLifetimes[i] = m_inUseFx[i]->startLifetime.max;
    }
}

// Touches the particles alone; the trigger, the sound and IsFiring stay as they are.
void BlowholeAbility::EnableBlowParticle(bool value) { SetEmission(m_inUseFx, value); }

// Stopping is always possible, but starting needs a player with enough boost: 89 is refused and 90
// will do. The boost is not looked at again while the jet fires.
bool BlowholeAbility::SetAbility(bool turnOn) {
    if (IsFiring && !turnOn) {
        SetEmission(m_inUseFx, false);
        m_collider->SetEnabled(false);
        IsFiring = false;
        m_hissAudioSource->Stop();
        return true;
    }
    const Handle<Player>& shark = GameLogic::player();
    if (IsFiring || !turnOn || !shark || shark->boostPower() < kBlowholeMinBoost) return false;
    SetEmission(m_inUseFx, true);
    m_collider->SetEnabled(true);
    PlayIceSounds(GetTransform(), m_hissAudioSource);
    IsFiring = true;
    return true;
}

void BlowholeAbility::SetTargetSizeNormalized(float targetSizeNormalized) {
    DinamicColliderAbility::SetTargetSizeNormalized(targetSizeNormalized);
    ScaleLifetimes(m_inUseFx, m_inUseFxStartLifetimes, targetSizeNormalized);
}

// Entering the jet stuns once. The stars get the same duration as the stun, and unlike the
// freezing jet there is no branch for the player here, so m_attacksPlayer changes only the layer.
void BlowholeAbility::OnTriggerEnter(Handle<Collider> other) {
    const Handle<Edible> edible = EdibleAtRoot(other);
    if (!edible || !edible->CanBeLaserStunned(false)) return;
    edible->OnStunHitStars(m_edibleStunTime);
    AbilityHelpers::SpawnStunStars(m_effectPrefab, edible, m_edibleStunTime);
}

}  // namespace Tarvo
