/*
 * Lets a figure idle, laugh and throw by turns. Update runs the timers and, while idle, starts a
 * laugh or calls FindTarget, which picks a creature and switches the state to shooting. The
 * animation clips then drive the rest through Shot, EndShot and EndLaugh. Only EndShot sets the
 * state back to idle, so the throw clip has to call it before another laugh or throw can begin.
 */
#include "creatures/seasonal/SantaController.h"

#include <cmath>

#include "app/boot/App.h"
#include "creatures/ai/AIAccurateProjectile.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(SantaController) {
    FIELD(m_animator);
    FIELD(m_bulletSpwaner);
    FIELD(m_projectilePrefab);
    FIELD(m_shotCoolDown);
    FIELD(m_targetDistance);
    FIELD(m_shotRaidus);
    FIELD(m_laughTime);
    MESSAGE(Shot);
    MESSAGE(EndShot);
    MESSAGE(EndLaugh);
}

namespace {

constexpr int kEdibleCreatures = 1 << 9;
constexpr int kSolidWorld = 1 << 0;

float NextLaughWait() { return Random::Range(SantaController::kShortestLaughWait, SantaController::kLongestLaughWait); }

}  // namespace

void SantaController::Start() {
    ANIM_ID_IDLE = Animator::StringToHash(ANIM_STR_IDLE);
    ANIM_ID_SHOT = Animator::StringToHash(ANIM_STR_SHOT);
    ANIM_ID_LAUGH = Animator::StringToHash(ANIM_STR_LAUGH);
    m_player = GameLogic::player();
    // The scale is read once, so a later change of the shark's size does not alter the reach.
    if (m_player) m_size = m_player->GetTransform()->LocalScale().x;
}

void SantaController::Update() {
    if (App::paused() || !m_player || m_player->isDead()) return;
    m_timer += Time::Delta();
    if (m_state != EState::idle) return;
    if (!m_isLaughing) {
        m_laughTime -= Time::Delta();
        if (m_laughTime <= 0) {
            m_animator->SetBool(ANIM_ID_LAUGH, true);
            m_isLaughing = true;
        }
    }
    // A search that finds nothing leaves m_timer as it is, so the search repeats every frame until
    // a creature comes into reach.
    if (m_timer >= m_shotCoolDown && !m_target) FindTarget();
}

void SantaController::FindTarget() {
    const Vector3 own = GetTransform()->Position();
    // With the default distance of 10 and radius of 4, a scale of 1.5 puts the centre 15 units
    // ahead and makes the radius 6.
    Vector3 centre = own + GetTransform()->Forward() * m_targetDistance * m_size;
    centre.z = 0;
    float nearest = kInfinity;
    for (const Handle<Collider>& collider : Physics::OverlapSphere(centre, m_shotRaidus * m_size, kEdibleCreatures)) {
        const Vector3 place = collider->GetTransform()->Position();
        // Solid world between the figure and the creature rules that creature out, however near it
        // is.
        if (Physics::Linecast(own, place, kSolidWorld)) continue;
        const float distance = Distance(own, place);
        if (distance < nearest) {
            nearest = distance;
            m_target = collider->GetTransform();
        }
    }
    if (!m_target) return;
    m_animator->SetBool(ANIM_ID_SHOT, true);
    m_state = EState::shooting;
    m_timer = 0;
}

void SantaController::Shot() {
    if (!m_target || !m_projectilePrefab) return;
    const Vector3 from = m_bulletSpwaner->Position();
    const Vector3 to = m_target->Position();
    // The angle turns about the z axis: a target 3 to the right and 3 above gives 45 degrees.
    const float angle = std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
    const Handle<GameObject> shot = Instantiate(m_projectilePrefab, from, AngleAxis(angle, kForward));
    if (const auto projectile = shot->GetComponent<AIAccurateProjectile>()) {
        projectile->Init(from, m_target, kShotDamage, true);
    }
}

void SantaController::EndShot() {
    m_animator->SetBool(ANIM_ID_SHOT, false);
    // Update also counts during the throw, so resetting here makes the cool-down run from the end
    // of the clip.
    m_timer = 0;
    m_state = EState::idle;
    m_laughTime = NextLaughWait();
    m_target = nullptr;  // and picks the nearest afresh for the next throw
}

void SantaController::EndLaugh() {
    m_animator->SetBool(ANIM_ID_LAUGH, false);
    m_isLaughing = false;
    m_laughTime = NextLaughWait();
}
