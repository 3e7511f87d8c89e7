/*
 * Runs a flame that reaches forward from this transform until rock stops it. SetAbility starts and
 * stops the particles, the sound and the component itself, so Update runs only while the flame is
 * on. Each Update measures the free distance, fits the particles to it, gathers colliders with a
 * capsule cast and hands them to Ignite. Whether the flame attacks the player decides both the
 * layers searched and what Ignite does.
 */
#include "run/abilities/FlamethrowerAbility.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/physics/PhysicsCast.h"
#include "foundation/utilities/Util.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/companions/BabyShark.h"

namespace Tarvo {

namespace {

constexpr float kMinLifetime = 0.1f;
constexpr float kPoisonQuipChance = 0.7f;
constexpr float kPoisonSkinQuipChance = 0.2f;
constexpr Vector3 kPoisonSkinDrift{0, 2, 0};

}  // namespace

REGISTER(FlamethrowerAbility) {
    FIELD(m_vfx);
    FIELD(m_flamingSfx);
    FIELD(m_igniteTimeMin);
    FIELD(m_igniteTimeMax);
    FIELD(m_attacksPlayer);
    FIELD(m_playerDamageRate);
    FIELD(m_MaxFlameDistance);
    FIELD(m_MaxRadius);
    FIELD(m_isPoisonFlame);
}

void FlamethrowerAbility::Awake() {
    if (AbilityHelpers::InFrontEnd()) {
        SetEnabled(false);
        return;
    }
    SetAbility(false);
    SetAttacksPlayer(m_attacksPlayer);
    // The first effect's lifetime stands for all of them, since Update gives every effect the same
    // value.
    if (!m_vfx.empty()) m_vfxStartLifetime = m_vfx.front()->startLifetime.max;
    m_isBaby = GetComponentInParent<BabyShark>(Inactive::Include) != nullptr;
    const float scale = Util::GetGlobalScaleQuick(GetTransform());
    // Scaled once, here: an authored reach of 5 at scale 2 becomes 10, and later growth does not
    // change it.
    m_MaxFlameDistance *= scale;
    m_MaxRadius *= scale;
}

bool FlamethrowerAbility::AllowedToUseAbility() const {
    return !(m_isBaby && GameLogic::player() && GameLogic::player()->IsCloaking());
}

float FlamethrowerAbility::GetIgniteTime() const { return Random::Range(m_igniteTimeMin, m_igniteTimeMax); }

// Returns true only when the flame changes. A request to turn on that is not allowed counts as
// off, so it puts out a burning flame and returns true.
bool FlamethrowerAbility::SetAbility(bool turnOn) {
    const bool on = turnOn && AllowedToUseAbility();
    if (Enabled()) {
        if (on) return false;
        SetEnabled(false);
        for (const Handle<ParticleSystem>& flame : m_vfx) {
            if (flame) flame->Stop();
        }
        // The pass that is playing finishes.
        m_flamingSfx->loop = false;
        return true;
    }
    if (!on) return false;
    SetEnabled(true);
    for (const Handle<ParticleSystem>& flame : m_vfx) {
        if (flame) flame->Play();
    }
    // Without sound, or while muted, the flame still burns; only the loop is skipped.
    if (Rozu::_Instance && App::soundPlayer() && !App::soundPlayer()->IsSoundMuted()) {
        m_flamingSfx->loop = true;
        m_flamingSfx->Play();
    }
    if (m_isPoisonFlame && Random::Value() <= kPoisonQuipChance) {
        AbilityHelpers::ShowBigInfo("IG_TEXTPULSE_KELVAR_POISONFIRE");
    }
    return true;
}

void FlamethrowerAbility::Update() {
    if (App::paused() || !AllowedToUseAbility()) {
        // A pause or a cloak puts the plain flame out, and it must be switched on again. The
        // poison flame stays on and only skips its work until the condition ends.
        if (!m_isPoisonFlame) SetAbility(false);
        return;
    }
    const Handle<Transform> transform = GetTransform();
    const Vector3 origin = transform->Position();
    const Vector3 right = transform->Right();
    m_flamingSfx->pitch = AbilityHelpers::PitchAtHeight(origin.y);

    float reach = m_MaxFlameDistance;
    m_hit = Physics::Raycast(origin, right, m_MaxFlameDistance, GameLogic::layerBitDefault);
    if (m_hit) reach = std::min(m_hit->distance, m_MaxFlameDistance);
    // Shortens the particles' life along with the reach. For a full lifetime of 0.6 and rock at
    // 2.5 of 5 units, it is 0.1 + 0.5 * 0.5 = 0.35.
    const float lifetime = kMinLifetime + (m_vfxStartLifetime - kMinLifetime) * Clamp01(reach / m_MaxFlameDistance);
    for (const Handle<ParticleSystem>& flame : m_vfx) {
        if (flame) flame->startLifetime = lifetime;
    }

    const int layers =
        m_attacksPlayer ? GameLogic::layerBitPlayer : GameLogic::layerBitFish | GameLogic::layerBitSolidEnemy;
    PhysicsCast& cast = PhysicsCastCache::Instance();
    cast.CapsuleCastAll({origin.x, origin.y, 0}, {origin.x + right.x * reach, origin.y + right.y * reach, 0},
                        m_MaxRadius, right, reach, layers);
    // This happens on every frame, so a creature that stays in the flame is lit again each time
    // with a newly drawn burn time.
    for (const RaycastHit& hit : cast.GetRaycastHits().ToList()) Ignite(hit.collider);
}

void FlamethrowerAbility::Ignite(const Handle<Collider>& collider) {
    if (!collider) return;
    if (m_attacksPlayer) {
        if (const auto shark = collider->GetComponent<Player>()) {
            shark->TryIgniteForSeconds("EnemyPyroFlamethrower", m_playerDamageRate, GetIgniteTime());
        }
        return;
    }
    Handle<Edible> edible = collider->GetComponent<Edible>();
    // The collider may belong to a part of the creature, so its root is tried next.
    if (!edible) edible = collider->GetTransform()->Root()->GetComponent<Edible>();
    if (!edible || !GameLogic::player()) return;
    const auto kills = New<KillAccumulator>(GameLogic::player()->position());
    if (!m_isPoisonFlame) {
        edible->OnIgnite(GetIgniteTime(), kills);
    } else if (edible->OnPoisonEnemy() && AbilityHelpers::Chance(kPoisonSkinQuipChance)) {
        AbilityHelpers::ShowFloating("IG_TEXTPULSE_KELVAR_POISONSKIN", GetTransform()->Position(), kPoisonSkinDrift,
                                     false);
    }
    // Each creature gets its own accumulator, which is settled here after either kind of hit.
    kills->ProcessKills(true);
}

}  // namespace Tarvo
