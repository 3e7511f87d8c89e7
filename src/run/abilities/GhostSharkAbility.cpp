/*
 * Empties the ability meter and sends out a volley of spawned projectiles from a routine that
 * outlives the activating call. OnActivateAbility takes mouth, heading and top speed from the
 * player, and FireGhostShark starts the routine with them. Update runs apart from this and watches
 * the HUD to play the ready effect; the two sides share m_isAbilityReady, which Update sets and
 * firing clears.
 */
#include "run/abilities/GhostSharkAbility.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/hazards/AIHommingProyectile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo {

namespace {

constexpr float kQuipChance = 0.9f;
constexpr Vector3 kQuipDrift{0, 0.5f, 0};
constexpr float kVolleyInterval = 0.5f;

}  // namespace

REGISTER(GhostSharkAbility) {
    FIELD(m_GhostSharkProjectile);
    FIELD(m_GhostSharkReadyPS);
    FIELD(m_GhostSharkActivatePS);
    FIELD(m_ProjectileSpeedModifier);
    FIELD(m_LifeSpan);
    FIELD(m_KillCount);
    FIELD(m_ProjectileCount);
}

void GhostSharkAbility::Awake() {
    m_GhostSharkReadyPS->Stop();
    m_GhostSharkActivatePS->Stop();
}

void GhostSharkAbility::Update() {
    const Handle<UIHudManager> hud = UIHudManager::Instance();
    // m_isAbilityReady makes the ready effect play once per refill, not on each frame while the
    // ability is available.
    if (hud && hud->IsAbilityAvailable() && !m_isAbilityReady) {
        m_GhostSharkReadyPS->Play();
        m_isAbilityReady = true;
    }
}

void GhostSharkAbility::OnActivateAbility() {
    const Handle<Player>& shark = GameLogic::player();
    if (!shark) return;
    FireGhostShark(shark->mouthPoint(), shark->cachedTransform(), shark->GetMaxSpeedAvailable());
}

void GhostSharkAbility::FireGhostShark(Handle<Transform> spawnPoint, Handle<Transform> heading, float maxSpeed) {
    if (UIHudManager::Instance()) UIHudManager::Instance()->SetAbilityAmount(0);
    m_isAbilityReady = false;
    if (AbilityHelpers::Chance(kQuipChance) && GameLogic::player()) {
        AbilityHelpers::ShowFloating("IG_TEXTPULSE_SHARKNAME_GHOSTSHARKS", GameLogic::player()->position(), kQuipDrift,
                                     true);
    }
    StartRoutine(FireGhostSharkAndWait(std::move(spawnPoint), std::move(heading), maxSpeed));
}

Routine GhostSharkAbility::FireGhostSharkAndWait(Handle<Transform> spawnPoint, Handle<Transform> heading,
                                                 float maxSpeed) {
    // With 3 projectiles they leave at about 0, 0.5 and 1 second; the wait also follows the last
    // one.
    for (int i = 0; i < m_ProjectileCount; ++i) {
        // Checked again for each shot, because either transform may be gone after the wait.
        if (!spawnPoint || !heading) co_return;
        m_GhostSharkActivatePS->Play();
        const Handle<GameObject> ghost =
            SpawnerManager::Spawn(m_GhostSharkProjectile, nullptr, spawnPoint->Position(), heading->Rotation());
        if (const auto missile = ghost ? ghost->GetComponent<AIHommingProyectile>() : nullptr) {
            missile->m_KillCount = m_KillCount;
            missile->m_lifeSpan = m_LifeSpan;
            // Top speed was read once at activation, while bite power is read for each shot.
            missile->Init(maxSpeed * m_ProjectileSpeedModifier, GameLogic::player()->bitePower());
            // Replaces the spawn rotation, so that the projectile looks along the heading's right
            // axis.
            missile->GetTransform()->SetRotation(LookRotation(heading->Right()));
        }
        if (App::soundPlayer()) {
            App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_RoboFireMine, GetComponent<AudioSource>());
        }
        co_await Seconds(kVolleyInterval);
    }
}

}  // namespace Tarvo
