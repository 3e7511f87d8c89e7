/*
 * Turns physics contacts into eating, beaching, wall breaking and fall damage. FixedUpdate clears
 * the contact flags and saves the velocity before the step, and the collision callbacks then set
 * the flags again and use the saved velocity, because the impact has already changed the current
 * one. Beaching is the exception for walkers: their flag lasts until the ground sensor finds the
 * ground too far away.
 */
#include "creatures/ai/AICollisionBasedEntity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/player/PlayerMovementControl.h"
#include "run/state/GameLogic.h"
#include "run/walls/BreakWallController.h"
#include "sharks/equipment/DonutFloat.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo {

namespace {

constexpr float kHighestBeachBody = 10;  // bodies above this fly, and cannot be lain on
// Contact points this far or further below the water surface do not beach the shark; with water at
// height 0, a point at -2.9 counts and one at -3 does not.
constexpr float kDeepestBeachPoint = 3;
constexpr float kSteepestWalk = 60;  // degrees

void SmashBuilding(const GameObject& building, const Handle<Eater>& eater) {
    const auto entity = building.GetComponentInParent<AICollisionBasedEntity>();
    if (!entity) return;
    const auto edible = entity->GetComponent<Edible>();
    // Read before Destroy, while the entity is still whole. A building without an Edible adds 0 to
    // the ability.
    const int food = edible ? edible->m_healthForKilling : 0;
    entity->Destroy(eater);
    if (const auto hud = UIHudManager::Instance()) hud->SetAbilityAmount(hud->AbilityAmount() + food);
}

/// Gives the tally of the kill; none when the object is no collectable.
Ref<KillAccumulator> Collect(const SceneThing& thing, const Handle<Eater>& eater, Vector3 tallyPosition) {
    const auto edible = thing.CompareTag("CollectableItem") ? thing.GetComponent<Edible>() : nullptr;
    if (!edible) return nullptr;
    const auto kills = New<KillAccumulator>(tallyPosition);
    // The answer of OnBitten is not looked at, so a tally comes back even for a refused bite.
    edible->OnBitten(eater, KillStyle::instakill, kills);
    return kills;
}

}  // namespace

/// The contacts of the step that follows set these flags again.
void Player::FixedUpdate() {
    m_isTouchingWorldBounds = false;
    m_preCollisionVelocity = velocity();
    if (!m_isBeached) return;
    // A walker may leave the ground contact for a step without losing its footing, so its flag is
    // cleared by distance and not by the lack of a contact.
    if (m_movementControl->m_canWalk) return CheckGrounding();
    m_isBeached = false;
    m_beachNormal = kZero3;
}

// Looks for the sensor once and remembers the search even if it found nothing, using the shark's
// own position from then on. With a detection distance of 1.5, a height of 1.4 keeps the shark
// beached and 1.5 frees it.
void Player::CheckGrounding() {
    if (!m_ground1Searched) m_groundSensor1 = m_transform->FindDescendant("GroundSensor1");
    m_ground1Searched = true;
    const Vector3 sensor = m_groundSensor1 ? m_groundSensor1->Position() : position();
    if (GameLogic::GetGroundHeight(sensor, kInfinity) >= m_groundDetectionDistance) return;
    m_isBeached = false;
    m_beachNormal = kZero3;
}

void Player::OnCollisionEnter(const Collision& collision) {
    // A building takes the whole collision: no collecting, fall damage or wall check follows.
    if (collision.gameObject->CompareTag("SharkzillaBuilding")) return SmashBuilding(*collision.gameObject, m_eater);
    Collect(*collision.gameObject, m_eater, collision.transform->Position());
    if (m_donutFloat && m_donutFloat->m_hasBeenBitten) {
        // Mirrors the direction at the surface: moving along (1, 0) into a normal of (-1, 0) turns
        // it to (-1, 0).
        m_donutFloat->m_biteDirection = Reflect(m_donutFloat->m_biteDirection, collision.GetContact(0).normal);
    }
    CheckHighFallDamageCollision(collision);
    CheckBreakWalls(collision);
}

void Player::OnCollisionStay(const Collision& collision) {
    CheckWorldBoundsCollision(collision);
    CheckBeachingCollision(collision);
    // Repeated while touching, because a shark that already leans on a wall may only now start to
    // boost.
    CheckBreakWalls(collision);
}

void Player::OnTriggerEnter(Handle<Collider> other) {
    if (const auto kills = Collect(*other, m_eater, kZero3)) kills->ProcessKills(true);
}

void Player::CheckWorldBoundsCollision(const Collision& collision) {
    if (collision.gameObject->Layer() == GameLogic::layerIndexWorldColliders) m_isTouchingWorldBounds = true;
}

void Player::CheckBeachingCollision(const Collision& collision) {
    const float height = position().y;
    const GameObject& other = *collision.gameObject;
    if (height < GameLogic::WaterHeight || other.Layer() == GameLogic::layerIndexWorldColliders) return;
    // Both conditions must hold, so high ground without a body can still be lain on.
    if (collision.transform->Position().y > kHighestBeachBody && other.GetComponentInChildren<RigidBody>()) return;

    Vector2 normalSum{};
    bool supported = false;
    for (const ContactPoint& contact : collision.contacts) {
        // A walker needs a surface it could stand on: a normal 45 degrees from upright carries it,
        // one at 70 does not. For others it is enough that the contact lies below the shark's
        // position.
        const bool carries =
            m_movementControl->m_canWalk ? Angle(contact.normal, kUp) <= kSteepestWalk : contact.point.y < height;
        if (!carries || contact.point.y <= GameLogic::WaterHeight - kDeepestBeachPoint) continue;
        normalSum += ToVector2(contact.normal);
        supported = true;
    }
    // Leaves the flags alone, since another collision in the same step may have beached the shark.
    if (!supported) return;
    m_isBeached = true;
    // Normals of (0, 1) and (1, 0) give the diagonal (0.71, 0.71). With several supporting
    // collisions in a step, the last one sets the normal and the land flag.
    m_beachNormal = ToVector3(Normalized(normalSum));
    m_isBeachedOnLand = other.Layer() == GameLogic::layerIndexDefault;
}

void Player::CheckBreakWalls(const Collision& collision) {
    if (!isBoosting() || !collision.gameObject->CompareTag("BreakableWall")) return;
    const auto wall = collision.gameObject->GetComponentInParent<BreakWallController>();
    if (!wall || !wall->CanBeDestroyed(SharkType)) return;
    // Gives back the speed from before the impact, so the shark passes through the breaking wall
    // without being stopped by it.
    SetVelocity(m_preCollisionVelocity);
    wall->DestroyWall(collision.GetContact(0).point);
}

void Player::CheckHighFallDamageCollision(const Collision& collision) {
    if (collision.gameObject->Layer() != GameLogic::layerIndexDefault || !hasJetPack() || !isJetPackFlying()) return;
    // With a limit of 20, falling at 25 hurts and falling at exactly 20 does not.
    if (m_preCollisionVelocity.y < -m_jetPackFallDamageSpeed) {
        OnAttackDamage(m_jetPackFallDamage, nullptr, DamageBlood::none, true);
    }
}

}  // namespace Tarvo
