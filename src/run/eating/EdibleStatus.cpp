/*
 * Decides which states an edible may be put in and applies them: stuns, ice, fire, vortex and
 * poison. The CanBe queries combine the status flags, the size limit and the word of m_ai. The On
 * methods set a flag, tell m_ai if there is one and change the look, mostly without asking the
 * matching query again, so callers ask first. The flags are shared, so being in one state often
 * closes off others. The TimeOut and Update methods end a state, either by restoring the edible or
 * by killing it for the player.
 */
#include "creatures/ai/AIGenericFish.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/effects/ShaderManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "foundation/materials/RendererMaterialAccessor.h"
#include "liveops/bosses/AIMine.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/eating/EdibleContext.h"
#include "run/eating/IceCube.h"
#include "run/effects/AttachedParticleEmitter.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/player/TimedStackingDamage.h"

using namespace EdibleContext;

namespace {

constexpr float kSparksEndEarlyBy = 1;  // seconds
constexpr float kShortestSparks = 0.1f;
constexpr float kMinFlameInterval = 1;
constexpr float kMaxFlameInterval = 1.5f;
constexpr float kFlameDistancePerSecond = 4;
constexpr float kPoisonBlinkTime = 0.1f;
constexpr float kPoisonPeakTint = 0.5f;
constexpr Color kPoisonColor = Color::FromRgb(0x7F09F8);
constexpr Color kBrightLaserColor{1, 0.5f, 0.5f};

ParticleID StunSparks(bool electricShark, bool large) {
    if (electricShark) return large ? ParticleID::laserStunBlueLarge : ParticleID::laserStunBlue;
    return large ? ParticleID::laserStunLarge : ParticleID::laserStunSmall;
}

}  // namespace

// Without an AI the answer rests on the edible's own state alone; with one, the AI can still
// refuse.
bool Edible::CanBeBitten() {
    if (m_isDying || CauseOfDeath == DeathCause::Skewered || IsShutOutByTusk()) return false;
    return !m_ai || m_ai->CanBeBitten();
}

// Luring is narrower than biting: the species must be in the list and the player's shark type must
// be able to eat it.
bool Edible::CanBeLured() {
    using enum TypeAttributes::Species;
    static const std::vector largeEnemiesList{fish, shark, human, sharkInvader, crab};
    if (m_isDying || CauseOfDeath == DeathCause::Skewered || IsShutOutByTusk()) return false;
    if (!GetTypeAttributes()->OwnsToSpecies(largeEnemiesList) || !CanBeEatenByPlayerSharkType()) return false;
    return !m_ai || m_ai->CanBeLured();
}

// The AI is not consulted here, and size does not matter.
bool Edible::CanBeMedusaStunned() const {
    return m_allowMedusaStunned && !m_medusaStunned && !m_vortexStunned && !m_isDying;
}

// An enemy pyro passes even when it is too large for the player, because OnFreeze can have it
// bitten to pieces instead of enclosing it in ice. A burning edible is refused.
bool Edible::CanBeFrozen() const {
    if (!m_allowFreeze || m_frozenStunned || m_vortexStunned || m_ignited) return false;
    if ((IsTooLargeForPlayer() && !m_IsEnemyPyro) || m_isDying || IsShutOutByTusk()) return false;
    return !m_ai || m_ai->CanBeFrozen();
}

// Despite its name, hasToBeBigger demands nothing: true lifts the size limit, so edibles too large
// for the player qualify as well, and smaller ones still do.
bool Edible::CanBeLaserStunned(bool hasToBeBigger) const {
    if (!m_allowLaserStun || m_laserStunned || m_vortexStunned || m_hitStunned) return false;
    if ((IsTooLargeForPlayer() && !hasToBeBigger) || m_isDying || IsShutOutByTusk()) return false;
    return !m_ai || m_ai->CanBeLaserStunned();
}

// Adds a cooldown to the laser gate. UpdateHitStun starts that cooldown when a hit stun ends.
bool Edible::CanBeHitStunned(bool hasTobeBigger) const {
    return m_hitStunColdDownCurrentTimer <= 0 && CanBeLaserStunned(hasTobeBigger);
}

// Keeps the size limit, and stays false until m_initialized is set.
bool Edible::CanBeMindControlled() const { return m_initialized && CanBeLaserStunned(false); }

bool Edible::CanBeVortexStunned() const {
    if (!m_allowVortexStun || m_vortexStunned || IsTooLargeForPlayer() || m_isDying || IsShutOutByTusk()) return false;
    return !m_ai || m_ai->CanBeVortexStunned();
}

// Here a missing AI means no, where the other queries take it as consent. Flags, size and dying
// are not looked at.
bool Edible::CanBeStunnedByHit() const { return m_ai && m_ai->CanBeLaserStunned(); }

bool Edible::CanBeLandingStunned() const { return CanBeLaserStunned(false) && m_ai && m_ai->CanBeLandingStunned(); }

// The keyword switches the tint on in the shader, while colour and intensity only feed it.
// FinishPoison switches the same keyword off again.
void Edible::SetTint(const Color& color, float intensity) {
    m_usingCustomMaterial = true;
    for (const auto& renderer : m_modelRenderers) {
        const Ref<Material> material = renderer->GetMaterial();
        material->EnableKeyword("TINT_ON");
        material->SetColor("_Tint", color);
        material->SetFloat("_TintIntensity", intensity);
    }
}

void Edible::SetLaserMaterial() { SetTint(m_brightLaserTint ? kBrightLaserColor : Color::kRed, 1); }

// With intensity 0 the colour and keyword are already in place but nothing shows yet, so
// UpdatePoison needs to change only the intensity.
void Edible::SetPoisonedMaterial(float intensity) { SetTint(kPoisonColor, intensity); }

void Edible::FinishPoison() {
    for (const auto& renderer : m_modelRenderers) {
        const Ref<Material> material = renderer->GetMaterial();
        material->DisableKeyword("TINT_ON");
        material->SetFloat("_TintIntensity", 0);
    }
}

// Replaces the whole material with a shared one, where SetTint only adjusts the material that is
// there.
void Edible::SetMedusaStunMaterial() {
    m_usingCustomMaterial = true;
    for (const auto& renderer : m_modelRenderers) renderer->SetSharedMaterial(ShaderManager::rockMaterial());
}

void Edible::SetIgnitedMaterial() {
    m_usingCustomMaterial = true;
    for (const auto& renderer : m_modelRenderers) renderer->SetSharedMaterial(ShaderManager::igniteMaterial());
}

// Does nothing unless this edible is an enemy horror and the player carries shock damage, so the
// handlers below can call it unconditionally.
void Edible::ReleasePlayerFromShock() const {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (m_IsEnemyHorror && player && player->ShockStackingDamage) player->ShockStackingDamage->ClearAllAttacks();
}

void Edible::OnStun(const Handle<Eater>& eater) {
    if (m_ai) m_ai->OnStun(eater);
}

void Edible::OnStunEscape(const Handle<Eater>& eater) {
    if (m_ai) m_ai->OnStunEscape(eater);
}

void Edible::OnLured(const Handle<Transform>& target, bool on) {
    if (m_ai) m_ai->OnLured(target, on);
}

void Edible::OnLaserStun(float stunTime, bool electricShark) {
    ReleasePlayerFromShock();
    m_laserStunned = true;
    if (m_ai) m_ai->OnLaserStun(stunTime);
    SetLaserMaterial();
    // The sparks stop a second before the stun does, but never last less than the minimum: a stun
    // of 3 seconds gets 2 seconds of sparks, one of 0.5 gets 0.1.
    ParticleManager::SpawnAttached(StunSparks(electricShark, m_bigLaserStunParticle), GetGameObject(),
                                   std::max(stunTime - kSparksEndEarlyBy, kShortestSparks));
    if (electricShark) Missions()->FireShockEdibleEvent(this);
}

// A dying edible loses the flag but keeps its stunned look.
void Edible::OnLaserStunTimeOut() {
    m_laserStunned = false;
    if (!m_isDying) ClearCustomMaterial();
}

// Shares m_laserStunned with the laser stun, so CanBeLaserStunned and CanBeHitStunned refuse while
// it is set. The poison cloud is attached without a time limit; other effects are emitted once
// where the edible is now.
void Edible::OnHitStun(float stunTime, ParticleID fx) {
    m_laserStunned = true;
    if (m_ai) m_ai->OnLaserStun(stunTime);
    if (fx == ParticleID::poisonCloud) {
        ParticleManager::SpawnAttached(fx, GetGameObject(), Emitter::InfiniteLife);
    } else {
        ParticleManager::EmitBatchedParticle(fx, position());
    }
}

void Edible::OnStunHitStars(float stunTime) {
    // A stun time of 0 clears the flag instead of setting it.
    m_hitStunned = stunTime != 0;
    if (m_ai) m_ai->OnStunByHit(stunTime);
    m_hitStunTime = stunTime;
}

// Call this only while a hit stun runs. The cooldown starts when the stun ends, and a further call
// would find the time already used up and start the cooldown afresh.
void Edible::UpdateHitStun() {
    m_hitStunTime -= Time::Delta();
    if (m_hitStunTime > 0) return;
    m_hitStunTime = 0;
    m_hitStunned = false;
    m_hitStunColdDownCurrentTimer = m_hitStunColdDown;
}

void Edible::OnMedusaStun(float stunTime, bool killOnMedusaStun) {
    // Kept for OnMedusaStunTimeOut, which either kills the edible or gives it back its own
    // material.
    m_killOnMedusaStun = killOnMedusaStun;
    if (m_ai) {
        m_ai->OnMedusaStun(stunTime);
        m_medusaStunned = true;
    }
    SetMedusaStunMaterial();
}

void Edible::OnMedusaStunTimeOut() {
    // The exchange clears the flag as it reads it, so a second call does nothing and the kill
    // cannot run twice.
    if (!std::exchange(m_medusaStunned, false)) return;
    if (m_killOnMedusaStun && !m_isDying) {
        KillForPlayer(KillStyle::instakill, DeathCause::None);
    } else {
        ClearCustomMaterial();
    }
}

void Edible::OnFreeze(float freezeTime, bool noSound, bool killOnFreeze) {
    // EncloseInIce takes the cube prefab from the player without a check, so a player must exist
    // from here on.
    if (!GameLogic::player()) return;
    const Handle<Eater> eater = PlayerEater();
    // A pyro is not frozen but dies at once. The kill is gathered at the eater's mouth and
    // processed here, and the freeze still counts for missions.
    if (m_IsEnemyPyro && eater && eater->mouthPoint()) {
        m_diedWhileFrozenStunned = true;
        const auto kills = New<KillAccumulator>(eater->mouthPoint()->Position());
        OnBitten(eater, KillStyle::instagibs, kills);
        kills->ProcessKills(true);
        Missions()->FireFreezeEdibleEvent(this);
        return;
    }
    ReleasePlayerFromShock();
    // Comes after the release, so a burning horror lets go of the player even though it does not
    // freeze.
    if (m_ignited || (m_aiGenericFish && m_aiGenericFish->m_isEnemyIceShark)) return;

    m_frozenStunned = true;
    if (m_ai) m_ai->OnFreeze(freezeTime);
    // An edible that already has its cube gets no second one and fires no second mission event;
    // only the AI and the kill choice are updated.
    if (!m_iceCubeChild) {
        m_frozenStunned = EncloseInIce(noSound);
        if (!m_frozenStunned) return;
        Missions()->FireFreezeEdibleEvent(this);
    }
    m_killOnFreeze = killOnFreeze;
}

// Returns false only when the cube's scaler finds no renderer to fit. The rejected cube needs no
// cleanup here, since a scaler without an object destroys its cube in its next Update.
bool Edible::EncloseInIce(bool noSound) {
    const Handle<GameObject>& prefab = GameLogic::player()->m_iceCubePrefab;
    // Without a prefab the edible still counts as frozen, just without visible ice.
    if (!prefab) return true;
    const Handle<GameObject> cube = Instantiate(prefab);
    const auto scaler = cube->GetComponent<IceCubeScaler>();
    if (scaler && !scaler->SetEncapsulatedObj(GetGameObject())) return false;
    m_iceCubeChild = cube;
    if (!noSound) KillFeedback::PlayAt(SoundEffect::sfx_IceFrozen, position());
    return true;
}

void Edible::OnFrozenTimeOut() {
    // Clearing the flag first lets Burn call this on any edible: one that is not frozen passes
    // straight through.
    if (!std::exchange(m_frozenStunned, false) || m_isDying) return;
    if (const auto cube = m_iceCubeChild ? m_iceCubeChild->GetComponent<IceCube>() : nullptr) cube->Crack();
    if (m_killOnFreeze) KillForPlayer(KillStyle::instakill, DeathCause::None);
}

// Differs from OnIgniteAll in that an edible which may not burn is left unharmed.
void Edible::OnIgnite(float igniteTime, const Ref<KillAccumulator>& killAccumulator) {
    if (m_ignited) return;
    ReleasePlayerFromShock();
    if (IsShutOutByTusk() || !m_allowIgnite) return;
    Burn(igniteTime, killAccumulator, ParticleID::ignited, DeathCause::BlownUp);
}

// Spares only edibles that are already burning or shut out by a tusk. Those that may not burn are
// bitten to pieces at once, with no eater; the rest burn first and explode later.
void Edible::OnIgniteAll(float igniteTime, const Ref<KillAccumulator>& killAccumulator, ParticleID particleId,
                         DeathCause deathCause) {
    if (m_ignited) return;
    ReleasePlayerFromShock();
    if (IsShutOutByTusk()) return;
    // Set before the bite, so an ignition arriving during it returns at the top.
    m_ignited = true;
    if (!m_allowIgnite) {
        OnBitten(nullptr, KillStyle::instagibs, killAccumulator, deathCause);
        return;
    }
    Burn(igniteTime, killAccumulator, particleId, deathCause);
    Missions()->FireKillEvent(this);
}

void Edible::Burn(float igniteTime, const Ref<KillAccumulator>& killAccumulator, ParticleID particleId,
                  DeathCause cause) {
    // Fire ends ice: this cracks the cube and drops the frozen flag before the flames start. It
    // may also kill, if the freeze was meant to.
    OnFrozenTimeOut();
    // The AI's refusal only keeps it from being told; the edible burns and explodes all the same.
    if (m_ai && m_ai->CanBeIgnited()) m_ai->OnIgnite(igniteTime, killAccumulator);
    m_ignited = true;

    const auto flames = GetGameObject()->AddComponent<AttachedParticleEmitter>();
    flames->m_particlesToEmit = particleId;
    // The random interval makes edibles lit together emit out of step.
    flames->EmissionInterval = Random::Range(kMinFlameInterval, kMaxFlameInterval);
    flames->DistanceToSecondRatio = kFlameDistancePerSecond;

    SetIgnitedMaterial();
    StartRoutine(CR_ExplodeAfterSeconds(igniteTime, cause));
    Missions()->FireIgniteEdibleEvent(this);
}

Routine Edible::CR_ExplodeAfterSeconds(float igniteTime, DeathCause deathCause) {
    co_await Seconds(igniteTime);
    // Much can happen during the wait, so the state is checked again: the fire may be out, the
    // edible dying or the run over.
    if (!m_ignited || m_isDying || !IsInGame()) co_return;

    // Picks the explosion for the medium: a mine blast above the water line, bubbles at or below
    // it.
    const bool inAir = position().y > GameLogic::WaterHeight;
    ParticleManager::EmitBatchedParticle(inAir ? ParticleID::mineExplosion : ParticleID::bubbleExplosion, position());
    KillFeedback::PlayShortExplosion(position(), 0.5f, 1);
    CauseOfDeath = DeathCause::BlownUp;
    KillForPlayer(KillStyle::instagibs, deathCause)->ProcessKills(true);
}

// The vortex flag makes the laser, hit, freeze and medusa queries refuse. The colliders change
// layer so that they are treated as non-colliding enemies.
void Edible::OnVortexStun(bool isVoidMouth) {
    ReleasePlayerFromShock();
    if (m_ai) m_ai->OnVortexStun();
    m_vortexStunned = true;
    m_isVoidMouth = isVoidMouth;
    for (const auto& collider : GetComponentsInChildren<Collider>()) {
        collider->GetGameObject()->SetLayer(GameLogic::layerIndexNonCollidingEnemy);
    }
}

// Poison obeys the same m_allowIgnite switch as fire, and works only on the fish layer. Mines are
// refused even when their AI allows a bite. Returns whether the poison took hold.
bool Edible::OnPoisonEnemy() {
    if (m_isPoisoned || !m_allowIgnite || GetGameObject()->Layer() != GameLogic::layerIndexFish) return false;
    if (m_ai && (!m_ai->CanBeBitten() || m_ai.As<AIMine>())) return false;
    m_isPoisoned = true;
    // The stun is given the full poison time, the same span after which UpdatePoison kills.
    OnHitStun(m_poisonedMaxTime, ParticleID::poisonCloud);
    SetPoisonedMaterial(0);
    return true;
}

// The tint swings between 0 and 0.5, taking 0.1 seconds each way. After 0.05 seconds blink is 0.5,
// so the intensity is 0.25 whether rising or falling.
void Edible::UpdatePoison() {
    static const PropertyId TintIntensity("_TintIntensity");
    m_poisonedTime += Time::Delta();
    m_poisonedBlinkTime += Time::Delta();

    const float blink = Clamp01(m_poisonedBlinkTime / kPoisonBlinkTime);
    const float intensity = kPoisonPeakTint * (m_blinkup ? blink : 1 - blink);
    for (const auto& renderer : m_modelRenderers) renderer->GetMaterial()->SetFloat(TintIntensity, intensity);
    if (m_poisonedBlinkTime >= kPoisonBlinkTime) {
        m_poisonedBlinkTime = 0;
        m_blinkup = !m_blinkup;
    }

    if (m_poisonedTime >= m_poisonedMaxTime) KillForPlayer(KillStyle::instakill, DeathCause::Poisoned);
    // The player's death cures the victim. The clock must return to 0 here because OnPoisonEnemy
    // does not reset it, and a later poisoning would otherwise kill too soon.
    if (GameLogic::player() && GameLogic::player()->isDead()) {
        m_poisonedTime = 0;
        m_isPoisoned = false;
        FinishPoison();
    }
}
