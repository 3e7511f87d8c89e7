/*
 * Decides whom a fish flees, chases and strikes, and takes it off the screen once it has killed
 * the player. CheckEvadeOrAttack weighs the player first and other fish second, then enters a
 * flight or a chase. A chase steers until TryToStrike starts the attack clip, and the damage falls
 * either on an animation event or when the clip ends, both through CheckInflictAttackDamage. The
 * target, m_targetIsPlayer and m_stateTime carry the hunt from frame to frame, and timeouts or a
 * lost target lead back to wander.
 */
#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AIGenericFish.h"
#include "creatures/ai/MovementControl.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/spawning/Shoal.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr float kFoodChainRadius = 5;  // fish mind each other only this near the middle of the screen
constexpr float kShakeSecondsPerPower = 0.3f;
constexpr float kJoltSeconds = 1;
constexpr float kExitDistance = 100;
constexpr float kExitSpeedScale = 4;
constexpr float kExitArrivalDistance = 1;
constexpr float kExitTimeLimit = 2.5f;
constexpr int kFullCircle = 360;

float Squared(float value) { return value * value; }

// Depth is dropped before measuring, so only the offset across the screen counts.
bool IsNearCamera(Vector3 point) {
    return SqrMagnitude(ToVector2(point - GameCamera::position)) < Squared(kFoodChainRadius);
}

// Without a camera nothing is in view, and a fish that is leaving the screen is then removed on
// its next update.
bool IsInView(Vector3 point) { return GameLogic::gameCamera() && GameLogic::gameCamera()->IsOnScreen3D(point); }

}  // namespace

bool AIGenericFish::IsEnemyAttacker() {
    return m_playerReaction == PlayerReaction::attack || m_playerReaction == PlayerReaction::attackFromBehind;
}

// A fish in the middle of an attack, a hit reaction or a shake is not alert, and neither is one
// without an animation control.
bool AIGenericFish::IsAlert() const {
    if (m_evadeDisableTimer > 0 || !m_animControl) return false;
    return m_animControl->state() == AnimControl::State::swim || m_animControl->state() == AnimControl::State::turn;
}

void AIGenericFish::CheckEvadeOrAttack() {
    // Stands before both checks, so a missing or cloaked player also stops fish from hunting each
    // other.
    if (!IsAlert() || !GameLogic::player() || GameLogic::player()->IsCloaking()) return;
    CheckPlayer();
    // CheckPlayer may just have started a flight or a chase; testing for wander keeps another fish
    // from replacing the player as target.
    if (m_state == State::wander && m_foodChainPosition != FoodChainPosition::ignore) CheckOtherFish();
}

void AIGenericFish::CheckPlayer() {
    const Tarvo::Player& player = *GameLogic::player();
    const Vector3 toPlayer = player.position() - Position();
    if (m_playerReaction == PlayerReaction::avoid) {
        // Flight needs only nearness, from any side, whereas an attack below also needs the player
        // to be in the cone ahead.
        if (SqrMagnitude(toPlayer) < Squared(m_seeAttackerDistance)) SetStateEvade(player.GetTransform(), false);
    } else if (m_playerReaction == PlayerReaction::attack) {
        if (SqrMagnitude(toPlayer) >= Squared(m_seeVictimDistance) || !player.CanBeAttacked()) return;
        // The fish faces along its Right axis. With a half cone of 60 degrees the threshold is
        // 0.5: a player 45 degrees off gives about 0.71 and is noticed, one 80 degrees off gives
        // about 0.17 and is not.
        const bool ahead = Dot(Normalized(toPlayer), m_transform->Right()) >= m_minAttackDot;
        if (ahead || m_attackBackwards) SetStateChase(player.GetTransform(), true);
    }
}

// Prefers the list its shoal already holds and makes its own query only when that is empty. The
// span refers to storage owned by the shoal or by m_evadeList, so use it before the next query
// overwrites it.
std::span<const Handle<Collider>> AIGenericFish::Neighbours() {
    if (m_shoalObject && m_shoalObject->evadeListCount() != 0) return m_shoalObject->evadeList();
    const float radius = std::max(m_seeAttackerDistance, m_seeVictimDistance);
    // Cut to the number found, since the rest of the array may still hold handles from an earlier
    // query. At most kMaxNeighbours colliders fit.
    return std::span(m_evadeList)
        .first(Physics::OverlapSphere(Position(), radius, m_evadeList, GameLogic::layerBitFish));
}

void AIGenericFish::CheckOtherFish() {
    const Vector3 position = Position();
    if (!IsNearCamera(position)) return;

    // Prey is judged against the direction of travel, not the facing. Without a rigid body the
    // heading is zero and so is each dot product, which passes only a threshold below 0.
    const Vector3 heading = m_rigidbody ? Normalized(m_rigidbody->Velocity()) : kZero3;
    Handle<AIGenericFish> predator;
    Handle<AIGenericFish> prey;
    // Both limits start at the squared sight distance and shrink to the nearest match so far:
    // sight 5 starts at 25, a predator 3 away lowers it to 9, and another 4 away, at 16, is passed
    // over.
    float nearestPredator = Squared(m_seeAttackerDistance);
    float nearestPrey = Squared(m_seeVictimDistance);
    for (const Handle<Collider>& collider : Neighbours()) {
        if (!collider || !IsNearCamera(collider->GetTransform()->Position())) continue;
        // The collider may belong to a child, so the fish is looked up on the root.
        const Handle<AIGenericFish> other = collider->GetTransform()->Root()->GetComponent<AIGenericFish>();
        if (!other || other->m_foodChainPosition == FoodChainPosition::ignore || other->m_state == State::die) continue;

        const Vector3 offset = other->Position() - position;
        const float distance = SqrMagnitude(offset);
        // Relies on the ranks being declared in rising order. Equal ranks match neither branch,
        // which also rules out the fish itself if the query returns it.
        if (other->m_foodChainPosition > m_foodChainPosition && distance < nearestPredator) {
            predator = other;
            nearestPredator = distance;
        } else if (other->m_foodChainPosition < m_foodChainPosition && distance < nearestPrey &&
                   Dot(heading, Normalized(offset)) > m_minAttackDot) {
            prey = other;
            nearestPrey = distance;
        }
    }

    // Flight wins over hunger, even when the prey is nearer than the predator.
    if (predator) {
        // Passes on whether the predator is after this very fish, which FleePoint uses to choose
        // between the shoal and a flight of its own.
        SetStateEvade(predator->m_transform,
                      predator->m_state == State::chase && predator->m_targetObject == m_transform);
    } else if (prey) {
        SetStateChase(prey->m_transform, false);
    }
}

void AIGenericFish::SetStateEvade(Handle<Transform> target, bool isTargetChasingUs) {
    m_stateTime = 0;
    m_state = State::evade;
    m_targetObject = target;
    m_beingChased = isTargetChasingUs;
    SetSpeed(m_moveSpeedEvade);
    if (m_shoalObject) m_shoalObject->SetAvoidObject(target);
}

// Mirrors the target through the fish: at 10 with the target at 7 it makes for 13. A shoal member
// that is not itself being chased stays with the shoal instead. The target must not be null;
// UpdateEvade checks it first.
Vector3 AIGenericFish::FleePoint() const {
    if (m_shoalObject && !m_beingChased) return m_shoalObject->shoalPos();
    return 2.0f * Position() - m_targetObject->Position();
}

void AIGenericFish::UpdateEvade() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // A player who cloaks during the flight is forgotten at once, just as a cloaked one is not
    // noticed in the first place.
    if (!m_targetObject || (player && m_targetObject == player->m_transform && player->IsCloaking())) {
        SetStateWander();
        return;
    }
    Vector3 point = FleePoint();
    ClampToWaterLine(point);
    if (FleesInPlayPlane()) point.z = 0;
    MoveTowardsPoint(point);
    // With the default values a flight lasts about 2 seconds and is followed by 2 seconds in which
    // nothing new is noticed.
    if (m_stateTime > m_evadeTimeout) SetStateWander();
}

void AIGenericFish::SetStateChase(Handle<Transform> target, bool isPlayer) {
    m_stateTime = 0;
    m_state = State::chase;
    m_targetObject = target;
    m_targetIsPlayer = isPlayer;
    SetSpeed(m_moveSpeedEvade);
    // Lets ReportEscapedEncounter know, when the chase ends in wander, that there was an encounter
    // to escape from.
    if (m_isEnemyAbysshark) m_isAnEncounter = true;
}

Vector3 AIGenericFish::AttackPoint() const {
    const Vector3 target = m_targetObject->Position();
    // With the fish at 0, the player at 10 and a clamp distance of 1, it aims for 9, so it stops
    // in front of the player's centre rather than inside it.
    return m_targetIsPlayer ? target - Normalized(target - Position()) * m_attackClampDistance : target;
}

void AIGenericFish::UpdateChase() {
    if (!m_targetObject) {
        SetStateWander();
        return;
    }
    // Switched on in each update of the chase; SetStateWander switches it off again.
    UpdateAbility(true);
    // Worked out afresh so that a change in the shark's size counts during the chase.
    m_attackClampDistance = App::sharkStats()->sharkSize * m_attackClampDistanceFraction;

    const Vector3 toTarget = m_targetObject->Position() - Position();
    const bool lunging = m_lungeAttack && Magnitude(toTarget) < m_lungeAttackDistance;
    // A backwards attacker outside lunge range aims at the mirror of its target, which turns its
    // tail to it: from 0 with the target at 10 it aims for -10. The lunge then aims at the target
    // and asks to move in reverse.
    const bool backwards = m_attackBackwards && !lunging && m_animControl->state() != AnimControl::State::attack;
    Vector3 aim = backwards ? Position() - toTarget : AttackPoint();
    // Keeps the chase in the play plane, whatever the depth of the target.
    aim.z = 0;
    ClampToWaterLine(aim);
    MoveTowardsPoint(aim, lunging, m_attackBackwards && lunging);

    if (m_stateTime <= m_evadeTimeout) {
        if (m_animControl->state() == AnimControl::State::swim) TryToStrike();
    } else if (m_animControl->state() != AnimControl::State::attack) {
        SetStateWander();
    }
}

void AIGenericFish::TryToStrike() {
    const float distance = Distance(m_targetObject->Position(), Position());
    // The speed test makes the lunge start once: after SetSpeed the speeds match, and
    // OnStartLungeAttack is not called again on the following frames.
    if (m_lungeAttack && distance < m_lungeAttackDistance && m_movementControl->movementSpeed() != m_lungeAttackSpeed) {
        SetSpeed(m_lungeAttackSpeed);
        OnStartLungeAttack();
    }
    // Arriving counts as well as being near, because the aim may stop short of the player by more
    // than the attack distance: a shark size of 12 and a fraction of 0.25 leave 3, against a
    // default attack distance of 2.
    if (!m_movementControl->atTargetPoint() && distance >= m_attackDistance) return;
    if (m_animControl->IsAnimAvailable(AnimControl::AnimID::attack)) m_animControl->PlayAttack(0);
    if (m_alienMouthAnim) m_alienMouthAnim->Play(m_alienMouthAnimNameAttack);
}

void AIGenericFish::FinishAttack() {
    m_animControl->PlaySwim(0);
    // A stun or another state may have taken over while the clip played; the bite is then lost and
    // that state must not be replaced by wander.
    if (m_state != State::chase) return;
    if (!m_damageOnAnimEvents) CheckInflictAttackDamage();
    // A bite that killed the player has sent the fish on its way out.
    if (m_state == State::chase) SetStateWander();
}

void AIGenericFish::OnAnimEvent(const AnimControl::AnimEventData& event) {
    // Each damage event makes a full hit test, so a clip with several of them can hurt more than
    // once while the chase lasts.
    if (m_damageOnAnimEvents && event.animEvent == AnimControl::AnimEvent::damage) CheckInflictAttackDamage();
}

void AIGenericFish::CheckInflictAttackDamage() {
    // Sent before any test, so receivers hear of a bite that misses too.
    SendMessage("BitTarget");
    if (m_state != State::chase || !m_targetObject) return;
    const Handle<Collider> collider = m_targetObject->GetComponent<Collider>();
    if (!collider || !Reaches(*collider)) return;

    if (m_targetIsPlayer) {
        HurtPlayer();
        App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_scuba_knife_attack, Position());
        JoltPlayer();
        // Comes last because it may end the chase and send the fish off the screen.
        OnDamagedPlayer();
    } else if (const Handle<Edible> edible = m_targetObject->GetComponent<Edible>(); edible && edible->CanBeBitten()) {
        BiteKillTarget(edible);
    }
}

bool AIGenericFish::Reaches(const Collider& target) const {
    const Vector3 centre = m_damagePoint ? m_damagePoint->Position() : Position();
    // For this shark the distance to its position counts, not the extent of its collider.
    if (m_targetIsPlayer && GameLogic::player()->SharkType == SharkType::devada) {
        return Distance(m_targetObject->Position(), centre) <= m_damagePointRadius;
    }
    // Tests boxes, not exact shapes: a radius of 0.5 gives a cube with sides of 1, whose corners
    // reach a little beyond the radius.
    return Bounds(centre, Vector3(2 * m_damagePointRadius)).Intersects(target.WorldBounds());
}

void AIGenericFish::BiteKillTarget(Handle<Edible> edible) {
    // Without an eater the power is 0, so the bite kills at once and the return below is reached
    // before m_eater is used. A power of 2 gives a normal kill and a shake of 0.6 seconds.
    const float shakePower = m_eater ? edible->m_playerShakesMinPower : 0;
    const Edible::KillStyle style = shakePower == 0 ? Edible::KillStyle::instakill : Edible::KillStyle::normal;
    edible->OnBitten(m_eater, style, nullptr, DeathCause::None);
    if (shakePower <= 0) return;
    m_eater->SetShakeTime(shakePower * kShakeSecondsPerPower);
    m_animControl->PlayShake();
}

void AIGenericFish::HurtPlayer() {
    GameLogic::player()->OnAttackDamage(m_playerAttackDamage, GetGameObject(), m_damageBlood, true);
}

void AIGenericFish::JoltPlayer() {
    if (m_damagePlayerJoltSpeed <= 0) return;
    Tarvo::Player& player = *GameLogic::player();
    // The direction runs from the fish to the player, so the jolt pushes the player away from the
    // attacker.
    player.ApplyJolt(Normalized(player.position() - Position()) * m_damagePlayerJoltSpeed, kJoltSeconds);
}

void AIGenericFish::OnDamagedPlayer() {
    if (GameLogic::player()->healthPower() <= 0) LeaveScreenAndDie();
}

void AIGenericFish::OnFailedBite(Handle<Eater>, bool showNeedBiggerSharkHud) {
    const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
    if (!showNeedBiggerSharkHud || !messages) return;
    messages->ShowMessage(ScreenMessage::EPresetStyle::Info, GameLogic::player()->GetBiteFailedQuip(),
                          messages->m_dangerColor, messages->m_dangerMaterial);
}

void AIGenericFish::ReportEscapedEncounter() const {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // A dead player has not escaped, so nothing is reported after a fatal chase.
    if (!m_isAnEncounter || !player || player->isDead()) return;
    if (player->SharkType != SharkType::abysshark && player->SharkType != SharkType::abyssharkEvolved) return;
    using namespace Tarvo::MissionSystem;
    MissionEventManager::Instance()->EventFired(ScapeEncounterMissionEvent());
}

void AIGenericFish::LeaveScreenAndDie() {
    // The qualified call bypasses overrides, so m_playerReaction alone decides, even in a subclass
    // that answers differently.
    if (!AIGenericFish::IsEnemyAttacker()) return;
    m_outofScreenPoint = FindWayOutOfScreen();
    m_state = State::goOutOftheScreen;
    // Four times the chase speed: the default of 12 becomes 48.
    SetSpeed(m_moveSpeedEvade * kExitSpeedScale);
    m_stateTime = 0;
}

Vector3 AIGenericFish::FindWayOutOfScreen() const {
    const Vector3 position = Position();
    const Vector3 facing = m_transform->Right();
    // A random first angle varies the way out; the loop then turns one degree at a time through
    // the full circle.
    const int firstAngle = Random::Range(0, kFullCircle);
    for (int turned = 0; turned < kFullCircle; ++turned) {
        const Vector3 direction = AngleAxis(static_cast<float>(firstAngle + turned), kForward) * facing;
        const std::optional<RaycastHit> hit =
            Physics::Raycast(position, direction, kExitDistance, GameLogic::layerBitDefault, QueryTriggers::Ignore);
        // Nothing in the way for the whole distance, so the first clear direction is taken.
        if (!hit) return position + direction * kExitDistance;
        if (IsInView(hit->point)) return hit->point;
    }
    return position + facing * kExitDistance;
}

void AIGenericFish::UpdateGoOutOfScreen() {
    MoveTowardsPoint(m_outofScreenPoint);
    // Out of view, the fish is removed at once. If it reaches its point while still visible, it
    // goes back to wandering instead.
    if (IsInView(Position())) {
        if (Distance(Position(), m_outofScreenPoint) <= kExitArrivalDistance) SetStateWander();
        m_stateTime += Time::Delta();
        if (m_stateTime <= kExitTimeLimit) return;
    }
    SpawnerManager::KillObject(GetGameObject(), false);
}
