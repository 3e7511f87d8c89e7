#include "Newcomer.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/EdiblesManager.h"
#include "run/state/GameLogic.h"

using namespace engine;

namespace tool {
namespace {

constexpr float kPlayPlaneDepth = 3;   // units from the plane that the shark swims in
constexpr float kKeyStep = 45;         // degrees between the eight directions of the arrow keys
constexpr float kMostAimError = 25;    // degrees either way
constexpr float kLeastAimHold = 0.3f;  // seconds that one error of the hand lasts, at least
constexpr float kMostAimHold = 0.9f;   // and at most
constexpr float kCloserByFar = 0.5f;   // another prey draws the eye when it is so much nearer than the one chased
constexpr float kFleeingSpeed = 4;     // units a second away from the shark
constexpr float kBoostRange = 15;      // units: farther prey is not worth the boost
constexpr float kVelocitySmoothing = 0.2f;
constexpr float kShallowest = 4;  // the depth that it swims between while it looks for food
constexpr float kDeepest = 20;
constexpr float kStuckDistance = 5;  // units in kStuckTime, or it turns back
constexpr float kStuckTime = 2;      // seconds
constexpr float kGiveUpTime = 5;     // seconds after which a prey not caught is let go

/// Whether the picture shows a point of the plane that the shark swims in.
bool IsInThePicture(Vector3 place) {
    if (std::abs(place.z) > kPlayPlaneDepth) return false;
    const Vector3 seen = Camera::Main()->WorldToViewportPoint(place);
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

bool LooksLikeFood(Edible& edible) {
    return edible.GetGameObject()->ActiveInHierarchy() && edible.Enabled() && edible.CanBeBitten() &&
           edible.CanBeEatenByPlayerSharkType() && edible.GetTransform()->Position().y <= GameLogic::WaterHeight &&
           IsInThePicture(edible.GetTransform()->Position());
}

/// The nearest of the arrow keys' eight directions.
Vector2 ToKeys(float degrees) {
    const float step = std::round(degrees / kKeyStep) * kKeyStep;
    const float radians = step * kDegToRad;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

Newcomer::Newcomer(Handle<Tarvo::Player> player) : m_player(std::move(player)) {}

void Newcomer::Tick() {
    const float now = Time::Now();
    Decision decision = Decide();
    decision.at = now;
    m_decided.push_back(decision);
    while (!m_decided.empty() && m_decided.front().at <= now - kReactionTime) {
        m_acting = m_decided.front();
        m_decided.pop_front();
    }
}

Vector2 Newcomer::GetMoveDirection() { return m_acting.move; }

bool Newcomer::IsBoosting() { return m_acting.boost; }

Newcomer::Decision Newcomer::Decide() {
    ChooseTarget();
    if (!m_target) return {.move = Wander()};
    const Vector2 toTarget = ToVector2(m_target->GetTransform()->Position() - m_player->mouthPoint()->Position());
    return {.move = Aim(toTarget), .boost = IsFleeing(toTarget) && m_player->boostPower() > 0};
}

void Newcomer::ChooseTarget() {
    const Vector3 mouth = m_player->mouthPoint()->Position();
    if (m_target && Time::Now() - m_chasedSince > kGiveUpTime) m_givenUp = std::exchange(m_target, {});
    const bool keeps = m_target && LooksLikeFood(*m_target);
    const float chased = keeps ? Distance(m_target->GetTransform()->Position(), mouth) : kInfinity;
    Handle<Edible> nearest;
    float shortest = keeps ? chased * kCloserByFar : kInfinity;
    for (const Handle<Edible>& edible : Tarvo::Edibles::EdiblesManager::Instance()->Edibles()) {
        if (!edible || edible == m_target || edible == m_givenUp) continue;
        const float distance = Distance(edible->GetTransform()->Position(), mouth);
        if (distance >= shortest || !LooksLikeFood(*edible)) continue;
        shortest = distance;
        nearest = edible;
    }
    if (!nearest) {
        if (!keeps) m_target = {};
        return;
    }
    m_target = nearest;
    m_chasedSince = Time::Now();
    m_targetWasAt = ToVector2(nearest->GetTransform()->Position());
    m_targetVelocity = kZero2;
}

Vector2 Newcomer::Aim(Vector2 toTarget) {
    const float now = Time::Now();
    if (now >= m_aimErrorUntil) {
        m_aimError = m_random.Range(-kMostAimError, kMostAimError);
        m_aimErrorUntil = now + m_random.Range(kLeastAimHold, kMostAimHold);
    }
    const Vector2 place = ToVector2(m_target->GetTransform()->Position());
    if (const float step = Time::Delta(); step > 0) {
        m_targetVelocity = Lerp(m_targetVelocity, (place - m_targetWasAt) / step, kVelocitySmoothing);
    }
    m_targetWasAt = place;
    if (toTarget.x != 0) m_heading = toTarget.x > 0 ? 1.0f : -1.0f;
    return ToKeys(std::atan2(toTarget.y, toTarget.x) * kRadToDeg + m_aimError);
}

bool Newcomer::IsFleeing(Vector2 toPrey) const {
    const float distance = Magnitude(toPrey);
    return distance > 0 && distance < kBoostRange && Dot(m_targetVelocity, toPrey / distance) > kFleeingSpeed;
}

Vector2 Newcomer::Wander() {
    const float now = Time::Now();
    const Vector2 here = ToVector2(m_player->position());
    if (now - m_stuckCheckAt >= kStuckTime) {
        if (Distance(here, m_stuckCheckFrom) < kStuckDistance) m_heading = -m_heading;
        m_stuckCheckFrom = here;
        m_stuckCheckAt = now;
    }
    const float depth = m_player->GetCurrentDepth();
    const float rise = depth < kShallowest ? -1.0f : depth > kDeepest ? 1.0f : 0.0f;
    return Normalized(Vector2{m_heading, rise});
}

}  // namespace tool
