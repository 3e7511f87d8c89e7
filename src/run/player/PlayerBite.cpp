/*
 * Bites in two separate steps: a prediction that only starts the attack animation, and a kill pass
 * that searches again around the mouth as it is then. Nothing found by the prediction is handed
 * on; the two share the scratch array m_overlapObjects, which each search refills, and the same
 * tests for reach and a clear path. The kill pass gathers its victims in one tally and turns the
 * hardest of them into shaking time. Remote kills reach the same Edible without any test of
 * distance or obstruction.
 */
#include "app/localization/Localization.h"
#include "creatures/ai/AI.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/player/PlayerFeedback.h"
#include "run/player/PlayerMovementControl.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/ChangeAbility.h"

namespace Tarvo {

namespace {

constexpr float kPlayPlaneDepth = 2;  // prey nearer to the plane than this counts as lying in it
constexpr float kLandAttackBlendTime = 0.05f;
constexpr int kObstructionLayers = GameLogic::layerBitDefault | GameLogic::layerBitSolidEnemy;

// Interpolates between the victim's two shake counts and rounds up, so 5 shakes at no power and 2
// at full power give 3.5, hence 4, at power 0.5. The floor of 1 means that even a victim with both
// counts at 0 is shaken once.
int ShakesFor(const Edible& victim, float bitePower) {
    const float shakes = Lerp(static_cast<float>(victim.m_playerShakesMinPower),
                              static_cast<float>(victim.m_playerShakesMaxPower), bitePower);
    return std::max(CeilToInt(shakes), 1);
}

}  // namespace

DeathCause Player::GetDeathCause() const { return DeathCause::Eaten; }

std::string Player::GetBiteFailedQuip() const {
    return Localization::instance()->Get("IG_TEXTPULSE_PLAYER_FAILED_BITE");
}

float Player::BiteReach() const {
    return m_biteRadius * (isVortexSuctionActive() ? m_biteRadiusVortexScaleModifier : 1);
}

void Player::CheckStartBiteAttempt() {
    if (CanCheckAttack() && PredictsBite()) PlayAttackAnimation();
}

bool Player::PredictsBite() {
    const Vector3 predictedMouth =
        ToVector3(ToVector2(m_mouthPoint->Position() + velocity() * m_bitePredictTime), position().z);
    // The boost modifier widens the prediction only; BiteKill uses the plain BiteReach.
    const float reach = BiteReach() * (isBoosting() || isJetPackBoosting() ? m_biteRadiusBoostModifier : 1);
    // Coarse radius that also takes in prey still on its way: with reach 2, own speed 10, enemy
    // speed 5 and 0.2 seconds it is 2 + 15 * 0.2 = 5. IsAboutToBite then applies the exact reach
    // to each hit.
    const float range = reach + (Magnitude(velocity()) + m_bitePredictMaxEnemySpeed) * m_bitePredictTime;
    const int count = Physics::OverlapSphere(predictedMouth, range, m_overlapObjects, GameLogic::layerBitsEdible);
    for (int i = 0; i < count; ++i) {
        if (IsAboutToBite(*m_overlapObjects[i], predictedMouth, reach)) return true;
    }
    return false;
}

/// A collider without a body is judged by its own object, at rest.
bool Player::IsAboutToBite(const Collider& collider, Vector3 predictedMouth, float reach) const {
    const Handle<RigidBody> body = collider.AttachedRigidBody();
    const Handle<GameObject> victim = body ? body->GetGameObject() : collider.GetGameObject();
    // The nose points along the transform's right axis, so a negative value is prey behind the
    // shark. Prey exactly level with it counts only when the shark can bite without swimming
    // forward.
    const float ahead = Dot(m_transform->Right(), victim->GetTransform()->Position() - position());
    const bool bitesSideways = isVortexSuctionActive() || m_canBiteStationary;
    if (ahead < 0 || (ahead == 0 && !bitesSideways)) return false;

    const Bounds bounds = collider.WorldBounds();
    Vector3 predictedVictim = bounds.center + (body ? body->Velocity() : kZero3) * m_bitePredictTime;
    if (std::abs(predictedVictim.z) < kPlayPlaneDepth) predictedVictim.z = 0;
    // The larger half-extent stands in for the victim's radius: reach 2 and extents 1.5 by 0.5
    // need a distance under 3.5, and exactly 3.5 is a miss.
    if (Distance(predictedVictim, predictedMouth) >= reach + std::max(bounds.extents.x, bounds.extents.y)) return false;

    const auto edible = victim->GetComponent<Edible>();
    // The linecast comes last, so it is spent only on prey that passed the other tests.
    return edible && edible->CanBeBitten() && ClearPathToVictim(victim);
}

// Tests the line between the present positions, not the predicted ones. Either flag on the victim
// skips the cast altogether, and triggers do not block it.
bool Player::ClearPathToVictim(Handle<GameObject> victim) const {
    const auto movement = victim->GetComponent<::MovementControl>();
    const auto ai = victim->GetComponent<AI>();
    if ((movement && movement->m_eatThroughObstructions) || (ai && ai->eatThroughObstructions())) return true;
    return !Physics::Linecast(m_mouthPoint->Position(), victim->GetTransform()->Position(), kObstructionLayers,
                              QueryTriggers::Ignore);
}

void Player::PlayAttackAnimation() {
    if (m_movementControl->m_canWalk && m_isBeached) return m_animControl->PlayAttackOnEarth(kLandAttackBlendTime);
    m_animControl->PlayAttack(0);
    m_animControl->SetLocalRateScale(m_biteAnimationSpeed);
}

void Player::BiteKill() {
    const Vector3 mouth = ToVector3(ToVector2(m_mouthPoint->Position()));
    const int count = Physics::OverlapSphere(mouth, BiteReach(), m_overlapObjects, GameLogic::layerBitsEdible);
    const auto kills = New<KillAccumulator>(mouth, 0.0f, true);
    // The vortex bonus cannot push the power past 1: 0.8 + 0.5 still gives 1, which keeps both
    // interpolations below within their end values.
    const float power = Clamp01(m_bitePower + (isVortexSuctionActive() ? m_bitePowerVortexAddModifier : 0));

    int numShakes = 0;
    bool refused = false;
    for (int i = 0; i < count; ++i) {
        const Handle<Collider> collider = m_overlapObjects[i];
        // The strong reference keeps the Edible alive through this pass of the loop. An Edible
        // with several colliders can turn up more than once, so CanBeBitten is asked afresh each
        // time.
        const Ref<Edible> victim = collider ? collider->GetComponentInParent<Edible>().Lock() : nullptr;
        if (!victim || !victim->Enabled() || !victim->CanBeBitten() || !ClearPathToVictim(victim->GetGameObject()))
            continue;

        const bool snatchedFromAir = collider->WorldBounds().Max().y >= GameLogic::WaterHeight && velocity().y > 0;
        // Applies per victim and before the bite is accepted: two airborne victims with a modifier
        // of 0.5 leave a quarter of the speed.
        if (snatchedFromAir) SetVelocity(velocity() * victim->m_playerShakeSpeedModifier);
        victim->CauseOfDeath = GetDeathCause();
        if (victim->OnBitten(m_eater, victim->GetComponent<RigidBody>() ? KillStyle::normal : KillStyle::instakill,
                             kills)) {
            // Victims are shaken together, so the highest count wins instead of the sum: 2 and 4
            // shakes make 4.
            numShakes = std::max(numShakes, ShakesFor(*victim, power));
            CheckTypeEaten(victim->TypeID());
        } else {
            refused = true;
        }
    }

    // With no accepted bite numShakes is 0, so the time is 0 and no shake starts. Scales 1 and 0.5
    // at power 0.5 give 0.75; with 4 shakes of 0.2 seconds that is 0.6 seconds, or 0.3 while
    // boosting.
    const float shakeTime =
        Lerp(m_shakeTimeScaleAtMinPower, m_shakeTimeScaleAtMaxPower, power) * numShakes * Eater::GlobalTimePerShake;
    if (CanShakeOnEat(refused, numShakes) && shakeTime > 0) {
        m_eater->SetShakeTime(isBoosting() ? shakeTime / 2 : shakeTime);
        m_animControl->PlayShake();
    }
    if (kills->ProcessKills(true)) OnAttackOther();
}

void Player::CheckTypeEaten(const std::string& id) {
    if (m_changeAbility) m_changeAbility->OnEnemyBitten(id);
}

// The handle must still refer to a live object. An Edible that was already dying only bleeds; one
// immune to projectile hits is not bitten but still gets the self-destruct messages, as does an
// object without an Edible.
void Player::RemoteKillGameObject(Handle<GameObject> go, Ref<KillAccumulator> killAccumulator, bool doublePoints,
                                  DeathCause deathCause) {
    const Ref<GameObject> target = go.Lock();
    if (const Ref<Edible> edible = target->GetComponentInParent<Edible>().Lock()) {
        // Read before OnBitten, so that a death caused by this very call does not suppress the
        // messages below.
        const bool wasDying = edible->isDying();
        if (!wasDying && !edible->m_projectileHitImmunity) {
            edible->DoublePoints = doublePoints;
            edible->OnBitten(m_eater, KillStyle::instagibs, killAccumulator, deathCause);
            CheckTypeEaten(edible->TypeID());
        }
        ParticleManager::EmitBatchedParticle(ParticleID::bloodTrail, target->GetTransform()->Position());
        if (wasDying) return;
    }
    target->BroadcastMessage("OnSelfDestruct", killAccumulator);
    target->SendMessageUpwards("OnSelfDestruct", killAccumulator);
}

void Player::AbortShake() { m_eater->StopShaking(); }

void Player::PlayRoar() {
    const auto listener = FindComponent<AudioListener>();
    // Played at the listener where there is one, so the distance between camera and shark does not
    // weaken the roar.
    PlayerFeedback::PlayAt(SoundEffect::sfx_SharkRoar, listener ? listener->GetTransform()->Position() : position());
}

}  // namespace Tarvo
