/*
 * Answers whether the shark is near or touching, and runs the small timed effects that several
 * kinds of object share. Stun and vortex state lives in the caller's variables: StartVortexPull
 * resets them, then PullIntoVortex is called once a frame and advances the time. The sound helpers
 * do nothing without a sound player or source. Where shark tests need a player, its absence gives
 * false.
 */
#include "creatures/ai/Encounters.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundEffect.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Geometry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/Util.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/SharkType.h"
#include "sharks/equipment/Vortex.h"

namespace Encounters {

SharkType GameplayShark() { return App::sharkStats() ? App::sharkStats()->currentGameplaySharkType : SharkType::reef; }

bool IsShark(const Handle<GameObject>& object) {
    // The player is tested first so that an empty object does not match a missing shark.
    return GameLogic::player() && object == GameLogic::player()->GetGameObject();
}

bool IsSharkWithin(Vector3 point, float range) {
    const auto& shark = GameLogic::player();
    // The distance runs to the collider's bounding box, not its exact shape, and is compared
    // squared to save a root.
    return shark && shark->CachedCollider()->WorldBounds().SqrDistance(point) <= range * range;
}

bool TouchesShark(Vector3 centre, float halfEdge) {
    const auto& shark = GameLogic::player();
    // Bounds takes a full size, hence twice the half edge.
    return shark && Bounds(centre, Vector3(2 * halfEdge)).Intersects(shark->CachedCollider()->WorldBounds());
}

bool CountDown(float& timer) {
    // Clamping makes the test for exactly 0 dependable: 0.01 left and a frame of 0.016 give 0, not
    // -0.006. The result stays true on later calls until the caller sets the timer again.
    timer = std::max(timer - Time::Delta(), 0.0f);
    return timer == 0;
}

void WearOffLaserStun(const Handle<GameObject>& object, bool& stunned, float& time) {
    if (!stunned) return;
    time -= Time::Delta();
    if (time > 0) return;
    // Clearing the flag makes later calls return at the top, so the edible is told once per stun.
    stunned = false;
    if (const Handle<Edible> edible = object->GetComponent<Edible>()) edible->OnLaserStunTimeOut();
}

void FreeDepth(RigidBody& body) {
    // Only the z position bit is cleared; the body's other constraints stay in force.
    const int held = static_cast<int>(body.Constraints()) & ~static_cast<int>(RigidBodyConstraints::FreezePositionZ);
    body.SetConstraints(static_cast<RigidBodyConstraints>(held));
}

void StartVortexPull(const Handle<RigidBody>& body, bool& stunned, float& time) {
    stunned = true;
    time = 0;
    // The flag and time are set even without a body, so the caller's stun still begins.
    if (!body) return;
    body->SetIsKinematic(false);
    FreeDepth(*body);
}

float VortexSpeed(float time) {
    constexpr float kFirstSpeed = 10;
    constexpr float kSpeedAfterASecond = 100;
    // The speed climbs from 10 at the start through 55 after half a second to 100 after one
    // second.
    return Lerp(kFirstSpeed, kSpeedAfterASecond, time);
}

void PullIntoVortex(const Handle<RigidBody>& body, float& time) {
    if (const Handle<Vortex> vortex = GameLogic::player()->vortex()) {
        vortex->MoveObjectToSuctionPos(body, VortexSpeed(time), time, 1, 0, kVortexTimeScale);
    }
    // The time advances after the pull, so the first frame uses the starting speed. It also runs
    // on while there is no vortex.
    time += Time::Delta();
}

Vector3 LeapDodge(Vector3 shark, Vector3 flyer, float radius, float strength) {
    if (shark.y <= 0 || Distance(shark, flyer) >= radius) return kZero3;
    // A shark straight below gives no sideways part, only the lift. For a shark at (3, 2), a flyer
    // at (5, 4), radius 5 and strength 2, the distance is about 2.8 and the result (2, 2, 0).
    const float away = shark.x > flyer.x ? -1.0f : (shark.x < flyer.x ? 1.0f : 0.0f);
    return {away * strength, strength, 0};
}

Vector3 WanderPoint(Vector2 centre, Vector2 radius, Vector2 phaseDegrees) {
    // With centre (0, 10), radius (4, 2) and phases (90, 0) the point is (4, 10, 0). The caller
    // advances the phases.
    return {centre.x + radius.x * std::sin(phaseDegrees.x * kDegToRad),
            centre.y + radius.y * std::sin(phaseDegrees.y * kDegToRad), 0};
}

Quaternion Heading(Vector3 direction) { return Euler(0, 0, Util::ToAngleDegreesXY(direction)); }

SoundEffect Clang() { return Util::RandBool() ? SoundEffect::sfx_metal : SoundEffect::sfx_metal2; }

void PlayFrom(SoundEffect sound, const Handle<AudioSource>& source) {
    if (App::soundPlayer() && source) App::soundPlayer()->PlaySoundEffectFromSource(sound, source);
}

void Silence(const Handle<AudioSource>& source) {
    if (App::soundPlayer() && source) App::soundPlayer()->StopSoundEffect(source);
}

void TallyKill(const Handle<GameObject>& victim, int points, Vector3 position) {
    // A fresh accumulator holds this one kill, which must be added before ProcessKills runs.
    const auto kills = New<KillAccumulator>(position);
    kills->ProcessNonEdibleKill(victim, points);
    kills->ProcessKills(true);
}

}  // namespace Encounters
