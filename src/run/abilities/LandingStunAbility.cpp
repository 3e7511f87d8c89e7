/*
 * Stuns nearby creatures when the shark comes down after a high enough leap. Update arms the
 * landing by setting m_minHeightReached, and either a downward crossing of height 0 in Update or a
 * hit on the ground in OnCollisionEnter sets it off. Both go through Stun, which disarms it, so
 * one leap gives one stun.
 */
#include "run/abilities/LandingStunAbility.h"

#include "app/boot/App.h"
#include "app/sound/SoundEffect.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

namespace Tarvo {

namespace {

constexpr int kStunLayers =
    GameLogic::layerBitFish | GameLogic::layerBitNonCollidingEnemy | GameLogic::layerBitSolidEdible;
constexpr float kGroundShake = 1;
constexpr Vector3 kSplashOffset{0, 0, -1};
constexpr std::string_view kGroundName = "level_01_collision";

}  // namespace

REGISTER(LandingStunAbility) {
    OPTIONAL_FIELD(m_effectPrefab);
    FIELD(m_stunRadius);
    FIELD(m_stunTime);
    FIELD(m_minHeightToArrive);
    FIELD(m_landingWaterSfx);
    FIELD(m_earthImpactSfx);
}

LandingStunAbility::LandingStunAbility()
    : m_landingWaterSfx(SoundEffect::sfx_whale_landing), m_earthImpactSfx(SoundEffect::sfx_explosion) {}

void LandingStunAbility::Start() {
    m_transform = GetTransform();
    const auto sources = GetComponents<AudioSource>();
    if (!sources.empty()) m_audioSource = sources.back();
    // Both distances are scaled once, by the x scale at start; later growth does not change them.
    // At scale 1.5 the default height of 20 becomes 30 and the radius of 8 becomes 12.
    const float scale = m_transform->LocalScale().x;
    m_minHeightToArrive *= scale;
    m_stunRadius *= scale;
}

void LandingStunAbility::Update() {
    const float y = m_transform->Position().y;
    if (y < 0) {
        m_sharkWasUnderwoter = true;
        // Can hold only when the required height is below the surface, as with -5 and a shark at
        // -3.
        if (y >= m_minHeightToArrive) m_minHeightReached = true;
    } else if (m_sharkWasUnderwoter && y >= m_minHeightToArrive) {
        m_minHeightReached = true;
    }
    // Needs the height of the previous frame: going from 2 to -1 while armed is a splash-down, but
    // moving about below 0 is not. That is why the previous height is stored last in Update.
    if (m_minHeightReached && m_sharkPreviousPositionY >= 0 && y < 0) {
        Stun();
        PlayOnSource(m_landingWaterSfx);
        if (GameLogic::player()) {
            ParticleManager::EmitBatchedParticle(ParticleID::splashLandingStun,
                                                 GameLogic::player()->position() + kSplashOffset);
        }
    }
    m_sharkPreviousPositionY = y;
}

void LandingStunAbility::OnCollisionEnter(const Collision& collision) {
    if (!m_minHeightReached || !collision.gameObject) return;
    // Any object whose name contains this text counts as ground; other collisions leave the
    // landing armed.
    if (collision.gameObject->Name().find(kGroundName) == std::string::npos) return;
    Stun();
    PlayOnSource(m_earthImpactSfx);
    if (GameLogic::gameCamera()) GameLogic::gameCamera()->ApplyCameraShake(kGroundShake);
}

void LandingStunAbility::PlayOnSource(SoundEffect sfx) const {
    if (sfx == SoundEffect::sfx_Illegal || !m_audioSource || !App::soundPlayer()) return;
    App::soundPlayer()->PlaySoundEffectFromSource(sfx, m_audioSource);
}

void LandingStunAbility::Stun() {
    m_minHeightReached = false;
    // After a landing on the ground the shark must go below the surface again before a leap above
    // it can arm the next stun.
    m_sharkWasUnderwoter = false;
    PhysicsOverlap& overlap = PhysicsOverlapCache::Instance();
    overlap.OverlapSphere(m_transform->Position(), m_stunRadius, kStunLayers);
    int stunned = 0;
    for (const Handle<Collider>& collider : overlap.GetColliders().ToList()) {
        const Handle<Edible> edible = collider->GetComponentInParent<Edible>();
        if (!edible || !edible->CanBeLandingStunned()) continue;
        edible->OnStunHitStars(m_stunTime);
        AbilityHelpers::SpawnStunStars(m_effectPrefab, edible, m_stunTime);
        ++stunned;
    }
    // Sent after every landing, even with a count of 0.
    MissionSystem::MissionEventManager::Instance()->FireStunEvent(stunned);
}

}  // namespace Tarvo
