/*
 * Runs a timed scream that stuns creatures inside a cone in front of the shark. Start prepares one
 * hidden effect, Activate shows it and sets the timer, and Update counts down and applies the cone
 * each frame until Deactivate hides it again. IsInUse marks a scream in progress, and m_dead shuts
 * off the cone stun. The meter is emptied when the scream ends, not when it begins.
 */
#include "run/abilities/SonicScreamAbility.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AnimControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "foundation/utilities/Util.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo {

namespace {

constexpr float kScreamQuipChance = 0.3f;
constexpr Vector3 kScreamQuipDrift{0, 0.5f, 0};
constexpr float kStunSeconds = 2;
constexpr float kReachShare = 0.7f;  // of the cone's length, round its middle
// Lengths up to this count as zero, which avoids dividing by zero when a direction is computed.
constexpr float kScreamTiny = 0.00001f;
constexpr int kScreamStunLayers =
    GameLogic::layerBitFish | GameLogic::layerBitNonCollidingEnemy | GameLogic::layerBitSolidEdible;

}  // namespace

REGISTER(SonicScreamAbility) {
    FIELD(m_audioSources);
    FIELD(m_effectPrefab);
    OPTIONAL_FIELD(m_effectParent);
    FIELD(m_suctionMinDot);
    FIELD(m_sonicScreamTime);
}

void SonicScreamAbility::Start() {
    m_animControl = GetComponentInParent<AnimControl>(Inactive::Include);
    m_player = GameLogic::player();
    m_transform = GetTransform();
    const Handle<GameObject> effect =
        SpawnerManager::Spawn(m_effectPrefab, nullptr, m_transform->Position(), m_transform->Rotation());
    m_effectRootTrans = effect->GetTransform();
    if (m_effectParent) {
        m_effectRootTrans->SetParent(m_effectParent, false);
        m_effectRootTrans->SetLocalPosition(kZero3);
    } else {
        m_effectRootTrans->SetParent(m_transform, true);
    }
    // Set after parenting, because a local scale is relative to the parent.
    m_effectRootTrans->SetLocalScale({1, 1, 1});
    // This point marks the far end of the cone for UpdateConeStun, so the effect prefab must
    // contain it.
    m_transSizePoint = Util::FindSubObjectTransform(m_effectRootTrans, "SizePoint");
    effect->SetActive(false);
}

void SonicScreamAbility::Activate() {
    const Handle<UIHudManager> hud = UIHudManager::Instance();
    if (!m_player || m_player->isDead() || !hud || !hud->IsAbilityAvailable()) return;
    if (AbilityHelpers::Chance(kScreamQuipChance)) {
        AbilityHelpers::ShowFloating("IG_TEXTPULSE_SHARKNAME_SONICSCREAM", m_player->position(), kScreamQuipDrift,
                                     true);
    }
    m_currentTime = m_sonicScreamTime;
    IsInUse = true;
    if (const Handle<SoundPlayer>& sounds = App::soundPlayer()) {
        // The first source plays the opening sound and the second the loop, so two entries are
        // required here.
        sounds->PlaySoundEffectFromSource(SoundEffect::sfx_sonic_scream_activated, m_audioSources.at(0));
        sounds->PlaySoundEffectFromSource(SoundEffect::sfx_sonic_scream_loop, m_audioSources.at(1));
    }
    m_effectRootTrans->GetGameObject()->SetActive(true);
    if (App::sharkStats() && App::sharkStats()->CurrentStats()->ShowEvolved) PlayShootAnimation();
}

void SonicScreamAbility::PlayShootAnimation() {
    if (!m_animControl) return;
    const bool beached = m_player && m_player->isBeached();
    m_animControl->PlaySimpleLoop(AnimControl::State::shoot,
                                  beached ? AnimControl::AnimID::custom1 : AnimControl::AnimID::shoot);
    // Remembers which variant is playing, so that Update can swap it when the shark beaches or
    // gets free mid-scream.
    m_wasBeached = beached;
}

void SonicScreamAbility::Deactivate() {
    if (const Handle<SoundPlayer>& sounds = App::soundPlayer()) {
        for (size_t i = 0; i < 2 && i < m_audioSources.size(); ++i) sounds->StopSoundEffect(m_audioSources[i]);
    }
    if (m_effectRootTrans) m_effectRootTrans->GetGameObject()->SetActive(false);
    if (UIHudManager::Instance()) UIHudManager::Instance()->SetAbilityAmount(0);
    IsInUse = false;
}

void SonicScreamAbility::OnPlayerDead() {
    Deactivate();
    m_dead = true;
}

void SonicScreamAbility::Update() {
    if (App::paused() || !IsInUse || !m_player) return;
    // Death freezes the timer and skips the cone; the sounds and the effect are stopped by
    // OnPlayerDead through Deactivate.
    if (m_player->isDead()) {
        m_dead = true;
        return;
    }
    // A scream time of 0 or less never enters the countdown, so such a scream lasts until
    // Deactivate or OnPlayerDead is called.
    if (m_currentTime > 0) {
        m_currentTime -= Time::Delta();
        if (m_currentTime <= 0) {
            Deactivate();
            if (m_animControl) {
                m_wasBeached = m_player->isBeached();
                m_wasBeached ? m_animControl->PlayBeached() : m_animControl->PlaySwim();
            }
        }
    }
    // If the timer ran out just above, IsInUse is already false and this does nothing.
    UpdateConeStun();
    if (IsInUse && m_wasBeached != m_player->isBeached()) {
        PlayShootAnimation();
        m_player->SetSharkCanMove(true);
    }
}

void SonicScreamAbility::UpdateConeStun() {
    if (!IsInUse || m_dead) return;
    const Vector3 origin = m_transform->Position();
    const Vector3 far = m_transSizePoint->Position();
    const float length = Distance(far, origin);
    // The axis keeps only x and y but is divided by the full length, so any depth difference makes
    // it shorter than 1 and the cone test stricter.
    const Vector2 axis = length <= kScreamTiny ? Vector2(0) : Vector2(far.x - origin.x, far.y - origin.y) / length;
    PhysicsOverlap& overlap = PhysicsOverlapCache::Instance();
    // For a cone 10 long, the sphere has radius 7 round the middle and spans -2 to 12 along the
    // axis. It is only a rough first pick; the angle test below narrows it.
    overlap.OverlapSphere((origin + far) / 2.0f, kReachShare * length, kScreamStunLayers);
    for (const Handle<Collider>& collider : overlap.GetColliders().ToList()) {
        const Handle<Transform> target = Util::GetRootPrefab(collider->GetTransform());
        if (!target) continue;
        const Vector3 offset = target->Position() - origin;
        const float distance = Magnitude(offset);
        const Vector3 toTarget = distance <= kScreamTiny ? kZero3 : offset / distance;
        // Compares the cosine of the angle off the axis. With a limit of 0.5 and axis (1, 0), a
        // target at offset (3, 4, 0) gives 0.6 and is kept, while one straight behind gives -1 and
        // is dropped. A target right at the origin gives 0.
        if (axis.x * toTarget.x + axis.y * toTarget.y <= m_suctionMinDot) continue;
        const Handle<Edible> edible = target->GetComponent<Edible>();
        if (!edible || !edible->CanBeBitten() || !edible->CanBeMedusaStunned()) continue;
        edible->OnMedusaStun(kStunSeconds, false);
        if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_medusa_stun, origin);
    }
}

}  // namespace Tarvo
