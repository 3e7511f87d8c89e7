/*
 * Poisons the shark while any young enough particle of its cloud is near the shark's body, until
 * fire reaches it. `Ignite` swaps the cloud for flames and starts a short fuse, which `Update`
 * runs down to `Explode`. The explosion throws debris, spawns a blast, pays out points and finally
 * removes the barrel. The state only goes from idle to ignited, and a separate flag guards the
 * explosion, since `Explode` can also be called on a barrel that was never lit.
 */
#include "creatures/hazards/ToxicBarrel.h"

#include "app/boot/App.h"
#include "creatures/ai/MathUtils.h"
#include "creatures/hazards/MineExplosion.h"
#include "creatures/hazards/Wreckage.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "run/eating/DeathCause.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(ToxicBarrel) {
    FIELD(m_damagePerSecond);
    FIELD(m_particleSystemPrefab);
    FIELD(m_particleHitDistance);
    FIELD(m_maxIgnitedTime);
    FIELD(m_debrisPrefab);
    FIELD(m_mineExplosionPrefab);
    FIELD(m_igniteParticleSystemPrefab);
    FIELD(m_numDebris);
    FIELD(m_debrisSpeedMin);
    FIELD(m_debrisSpeedMax);
    FIELD(m_debrisRotSpeedMin);
    FIELD(m_debrisRotSpeedMax);
    FIELD(m_maxDebrisBubbleTrails);
    FIELD(m_debrisExtraScale);
    FIELD(m_pointsForBlowingUp);
    OPTIONAL_FIELD(m_worldObjectRelated);
}

namespace {
constexpr float kHarmfulAge = 0.9f;  // older particles have all but faded
constexpr Vector3 kTextOffset{0, -3, 0};
}  // namespace

void ToxicBarrel::Start() {
    const Handle<Transform> transform = GetTransform();
    // Set before the cloud is made below, which takes over this rotation.
    transform->SetRotation(Euler(270, 0, 0));
    if (const auto placeholder = GetComponentInChildren<MeshRenderer>()) placeholder->SetEnabled(false);
    // Without a player at this point the capsule stays null, and `Update` then never poisons.
    if (GameLogic::player())
        m_cachedPlayerCapsuleCollider = GameLogic::player()->CachedCollider().As<CapsuleCollider>();
    m_cachedParticleSystem =
        Instantiate(m_particleSystemPrefab, transform->Position(), transform->Rotation(), transform);
}

void ToxicBarrel::Update() {
    if (App::paused()) return;
    if (m_state == EState::Ignited) {
        m_ignitedTime += Time::Delta();
        // The barrel's own fuse spares the shark and kills edibles. Other callers of `Explode`
        // choose for themselves.
        if (m_ignitedTime >= m_maxIgnitedTime) Explode(false, true);
        // A burning barrel no longer poisons.
        return;
    }
    if (!m_cachedPlayerCapsuleCollider) return;
    Tarvo::Player& shark = *GameLogic::player();
    // The cloud test walks over the particles, so the cheap checks come first.
    if (shark.poisonInvulnerabilityTimer() > 0 || !shark.CanBePoisoned() || !CloudTouchesShark()) return;
    // Scaled by the frame time, so the rate does not depend on the frame rate: 1 a second is 0.02
    // in a frame of 0.02 s.
    shark.OnAttackDamage(m_damagePerSecond * Time::Delta(), GetGameObject(), Tarvo::Player::DamageBlood::none, true);
}

// Works in 2D, with the shark as a segment from nose to tail. A particle touches when the nearest
// point of that segment is closer than the reach, which is the capsule's own measure plus the hit
// distance: 1 and 0.2 make 1.2. One such particle is enough, so the damage does not grow with the
// thickness of the cloud.
bool ToxicBarrel::CloudTouchesShark() const {
    Handle<Transform> body = m_cachedPlayerCapsuleCollider->GetTransform();
    Vector2 nose;
    Vector2 tail;
    const float reach =
        MathUtils::GetCapsuleColliderInfo2D(m_cachedPlayerCapsuleCollider, body, nose, tail) + m_particleHitDistance;
    for (const Particle& particle : m_cachedParticleSystem->Particles()) {
        const Vector2 point = ToVector2(m_cachedParticleSystem->WorldPositionOf(particle));
        if (particle.Age() < kHarmfulAge &&
            Distance(point, MathUtils::GetClosestPointOnLineSegment(nose, tail, point)) < reach)
            return true;
    }
    return false;
}

void ToxicBarrel::Ignite() {
    // A second flame does not restart the fuse. The cloud is made in `Start`, so lighting the
    // barrel before that does nothing.
    if (m_state != EState::Idle || !m_cachedParticleSystem) return;
    m_cachedParticleSystem->Stop();
    m_cachedParticleSystem->GetGameObject()->SetActive(false);
    Instantiate(m_igniteParticleSystemPrefab, GetTransform()->Position(), kIdentity, GetTransform());
    m_ignitedTime = 0;
    m_state = EState::Ignited;
}

void ToxicBarrel::Explode(bool damagePlayer, bool killEdibles) {
    // Set before anything else happens, so a call that comes back here during the blast, or after
    // it, pays no points twice.
    if (std::exchange(m_exploded, true)) return;
    const Vector3 position = GetTransform()->Position();
    // Reads the barrel's position, scale and collider, so it has to come before the removal at the
    // end.
    Wreckage::Throw(*GetGameObject(),
                    {m_debrisPrefab, m_numDebris, m_debrisSpeedMin, m_debrisSpeedMax, m_debrisRotSpeedMin,
                     m_debrisRotSpeedMax, m_maxDebrisBubbleTrails, m_debrisExtraScale});
    Instantiate(m_mineExplosionPrefab, position, kIdentity)->Configure(damagePlayer, killEdibles);
    GameLogic::player()->AwardPointsHealthBoostCoinsGemsGrowth(m_pointsForBlowingUp, 0, 0, 0, 0, 0);
    KillFeedback::ShowPoints(m_pointsForBlowingUp, position);
    KillFeedback::ShowFloating(KillFeedback::Localize("IG_TEXTPULSE_SHARKJIRA_BARREL"), position + kTextOffset,
                               KillFeedback::Look::Explode);
    Wreckage::RemoveHazard(GetGameObject(), DeathCause::BlownUp);
}
