/*
 * Deals with hits in both directions and with the kill. A collision first bounces the shark, then
 * either hurts it during the wind-up of a swipe or, if the weak point shows and the blow lands
 * near it, costs the crab health. TakeDamage only lowers the health and raises flags, and the
 * phase code picks those up when the reaction clip ends. Once the crab has collapsed, the next
 * valid hit goes straight to Die, which pays out once and removes the crab.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/sound/SoundEffect.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/ai/Encounters.h"
#include "creatures/ai/MathUtils.h"
#include "creatures/crabs/AIGiantCrab.h"
#include "creatures/crabs/CrabControls.h"
#include "creatures/hazards/Wreckage.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "liveops/bosses/GiantCrabSpawnerData.h"
#include "run/eating/CoinsDealer.h"
#include "run/effects/AutoDeleter.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleID.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/player/PlayerFeedback.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kBounceSpeed = 10;
constexpr float kWindUpTime = 0.5f;  // a shark that touches the crab this early in a swipe is hit
constexpr float kDustDepth = -5;
constexpr float kDeathSlowMotion = 2;  // seconds
constexpr float kPieceSpeedMin = 5;
constexpr float kPieceSpeedMax = 15;
constexpr float kPieceSpin = 150;  // degrees a second

}  // namespace

// Doesn't look at the weak point, so the caller must have checked it, as OnCollisionEnter does.
void AIGiantCrab::OnHitByPlayer() {
    if (m_bossState == BossState::nearlyDead) return Die();
    const Tarvo::Player& shark = *GameLogic::player();
    // The bite power picks a share between the two limits: 0.5 gives 0.27 of full health, before
    // the fork and the boss scale multiply it.
    float damage = Lerp(m_damageFromPlayerMin, m_damageFromPlayerMax, shark.bitePower());
    if (shark.HasCrabFork()) damage *= Tarvo::Player::m_crabForkDamageMultiplier;
    TakeDamage(damage * shark.m_dealedDamageToBossesScale);
}

void AIGiantCrab::OnSelfDestruct(Ref<KillAccumulator>) {
    if (!ShouldShowWeakPoint()) return;
    if (m_bossState == BossState::nearlyDead) return Die();
    // A blast does the strongest basic hit, without the shark's bite power or multipliers.
    TakeDamage(m_damageFromPlayerMax);
}

void AIGiantCrab::TakeDamage(float damage) {
    using namespace Tarvo::PlayerFeedback;
    m_damageFlashAlpha = 1;
    m_health = std::max(m_health - damage, 0.0f);
    // Written at each hit, so that the crab can be culled at any moment and come back with the
    // same health.
    if (m_spawnerData) m_spawnerData->m_health = m_health;
    m_animControl->PlayHitReact();
    // Hides the weak point until UpdateVulnerable sees the reaction end.
    m_isPlayingHitReactAnim = true;
    if (m_health <= 0) m_isAboutToDie = true;
    PlayAt(SoundEffect::sfx_crabgiant_impact, m_transform->Position());
    ShowLocalized(Style::InfoBlink, Tone::Default, "IG_TEXTPULSE_MASSIVE_DMG");
    // Compares with the health left after the hit: 0.34 off 0.66 leaves 0.32, which the same blow
    // would finish. A hit that has already emptied the bar doesn't count.
    if (!m_isAboutToDie && damage >= m_health) m_downToLastHit = true;
}

void AIGiantCrab::OnAnimEvent(const AnimControl::AnimEventData& event) {
    // The user data names the claw for damage and dust events, with 1 for the right; for a sound
    // event it carries the effect instead, and the claw goes unused.
    const Vector3 claw = (event.userData == 1 ? m_rightHand : m_leftHand)->Position();
    const Vector3 position = m_transform->Position();
    if (event.animEvent == AnimControl::AnimEvent::damage) {
        // Takes the claw's x and y but the crab's own depth, so a claw that swings towards or away
        // from the camera can still hit.
        if (Encounters::TouchesShark({claw.x, claw.y, position.z}, m_damagePointRadius)) HitPlayer(true);
    } else if (event.animEvent == AnimControl::AnimEvent::sound) {
        KillFeedback::PlayAt(static_cast<SoundEffect>(ToInt(event.userData)), position);
    } else if (event.animEvent == AnimControl::AnimEvent::miscFX) {
        const float ground = GameLogic::GetGroundHeight(claw, kInfinity);
        // With no ground below the claw there is nowhere to raise dust.
        if (ground == GameLogic::InvalidGroundHeight) return;
        ParticleManager::EmitBatchedParticle(ParticleID::dustLarge, {claw.x, ground, kDustDepth});
    }
}

void AIGiantCrab::HitPlayer(bool push) {
    const float damage = m_attackDamage * (m_downToLastHit ? m_damageScaleOnLastHit : 1);
    GameLogic::player()->OnAttackDamage(damage, GetGameObject(), Tarvo::Player::DamageBlood::small, false);
    if (push) PushPlayer(m_damagePlayerJoltSpeed);
    // Saves the crab from the stagger at the end of this round.
    m_hitPlayer = true;
    KillFeedback::PlayAt(SoundEffect::sfx_GiantCrabAttackHit, m_transform->Position());
}

void AIGiantCrab::PushPlayer(float speed) {
    Tarvo::Player& shark = *GameLogic::player();
    const bool hangs = m_movementControl->groundState() == CrabMovementControl::GroundState::ceiling;
    // Pushes the shark sideways and off the surface, so down from a crab on the ceiling. The
    // direction is normalized, which leaves the strength to the speed alone.
    const Vector3 away(Sign(shark.position().x - m_transform->Position().x), hangs ? -1 : 1, 0);
    shark.ApplyJolt(Normalized(away) * speed, 1);
    // Takes the crab off its usual layer for a moment; UpdateTimers puts it back. A push during
    // the wait starts the time again.
    GetGameObject()->SetLayer(GameLogic::layerIndexFish);
    m_tempDisablePlayerCollisionTime = m_disablePlayerCollisionTime;
}

void AIGiantCrab::OnCollisionEnter(const Collision& collision) {
    const bool byShark = Encounters::IsShark(collision.gameObject);
    // Before Start the handles are empty, so contacts are ignored. Besides the shark, an object
    // tagged Impaler counts as a blow.
    if (m_bossState == BossState::none || (!byShark && !collision.gameObject->CompareTag("Impaler"))) return;
    PushPlayer(kBounceSpeed);

    if (!ShouldShowWeakPoint()) {
        // Touching the crab hurts only early in a swipe; later on the claw's damage event decides.
        // The bounce above has already pushed the shark, hence no second push.
        if (m_isPlayingAttackAnim && m_animControl->GetCurrentAnimTime(0) < kWindUpTime) HitPlayer(false);
        return;
    }
    const Tarvo::Player& shark = *GameLogic::player();
    // A shark must boost to do damage unless it is a robo one. An impaler needs no boost.
    if (byShark && !shark.isBoosting() && !shark.IsRobo) return;
    // Uses the mouth for a shark and the mean contact point for an impaler. Both points lose their
    // depth, so the distance below is measured in the plane of play.
    const Vector3 blow =
        byShark ? ToVector3(ToVector2(shark.mouthPoint()->Position())) : MathUtils::GetMeanContactPoint(collision);
    const Vector3 weakPoint = ToVector3(ToVector2(m_weakPointTransform->Position()));
    // The shark's bite radius widens the target: a weak point of radius 2 and a bite of 1 accept a
    // blow less than 3 away.
    if (Distance(blow, weakPoint) < m_weakPointRadius + shark.biteRadius()) OnHitByPlayer();
}

void AIGiantCrab::Die() {
    // Marks the crab dead before anything else, so that two blows in one frame can't pay the
    // reward twice.
    if (std::exchange(m_isDead, true)) return;
    GameLogic::StartMegaBreach(kDeathSlowMotion, true, false);
    SpawnCorpse();

    // One roll decides on all the gems or none, and the same number goes to the award and to the
    // diamonds below.
    const int gems = m_gemsForKilling > 0 && Random::Value() <= m_chanceOfGems ? m_gemsForKilling : 0;
    Tarvo::Player& shark = *GameLogic::player();
    // The lock must enclose the award and be released right after it.
    shark.LockGoldRushPoints();
    shark.AwardPointsHealthBoostCoinsGemsGrowth(m_pointsForKilling, m_healthForKilling, 0, m_coinsForKilling, gems,
                                                m_growthForKilling);
    shark.UnlockGoldRushPoints();
    Encounters::TallyKill(GetGameObject(), m_pointsForKilling, shark.mouthPoint()->Position());

    const Vector3 position = m_transform->Position();
    if (m_coinsForKilling > 0) CoinsDealer::Instance()->InstantiateCoins(position, m_coinsForKilling);
    if (gems > 0) CoinsDealer::Instance()->InstantiateDiamonds(position, gems);
    KillFeedback::PlayAt(SoundEffect::sfx_GiantCrabExplosion, position);
    if (m_spawnerData) {
        GiantCrabSpawnerData::ms_lastKilledType = m_spawnerData->m_crabType;
        TarvoAnalytics::ReportBossKilled(TarvoAnalytics::Boss::GiantCrab);
    }
    // Comes last, as the steps above still use the crab's object and transform.
    SpawnerManager::KillObject(GetGameObject());
}

// Breaks the corpse prefab into one flying body per renderer.
void AIGiantCrab::SpawnCorpse() {
    const Vector3 position = m_transform->Position();
    const Handle<GameObject> corpse =
        SpawnerManager::Spawn(m_corpsePrefab, nullptr, position, m_transform->Rotation(), m_scale);
    // One fade record is shared by all the pieces.
    const auto fade = New<AutoDeleter::SharedData>();
    for (const Handle<Renderer>& renderer : corpse->GetComponentsInChildren<Renderer>()) {
        const Handle<GameObject> piece = renderer->GetGameObject();
        // Freed from the corpse so that each piece can drift by itself and the root can go.
        piece->GetTransform()->SetParent(nullptr);
        const Vector3 offset = renderer->WorldBounds().center - position;
        const Handle<RigidBody> body = piece->GetOrAddComponent<RigidBody>();
        body->SetUseGravity(false);
        // Pieces fly away from the crab's centre. The absolute height turns downward offsets
        // upward, so none starts towards the ground, and zero depth keeps them in the plane.
        // Speeds of 5 to 15 grow with the crab.
        body->SetVelocity(Normalized(Vector3(offset.x, std::abs(offset.y), 0)) *
                          Random::Range(kPieceSpeedMin, kPieceSpeedMax) * m_scale);
        body->SetAngularVelocity(Wreckage::RandomSpin(kPieceSpin));
        piece->AddComponent<AutoDeleter>()->Initialize(fade);
        ParticleManager::EmitBatchedParticle(ParticleID::bloodCloud, piece->GetTransform()->Position());
        ParticleManager::SpawnAttached(ParticleID::bubbleStreamLite, piece, Emitter::InfiniteLife);
    }
    // A root without a renderer is an empty shell by now; one with a renderer is itself a piece
    // and must stay.
    if (!corpse->GetComponent<Renderer>()) Destroy(corpse);
}
