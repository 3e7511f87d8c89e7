/*
 * Gives creature code short answers about the shark and one-call effects for stuns, vortex pulls,
 * water forces, splashes, sounds and shots. The functions keep no state of their own: timers and
 * vortex time belong to the caller and are passed in. Questions about the shark have a harmless
 * answer when there is no player. Much of the shared arithmetic comes from Encounters.
 */
#include "creatures/ai/CreatureActions.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/MovementControl.h"
#include "creatures/hazards/Projectile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillFeedback.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/Vortex.h"

namespace CreatureActions {
namespace {

constexpr float kSuctionRadiusScale = 0;
constexpr float kLureShareOfSharkSpeed = 0.5f;
constexpr float kSplashSpread = 0.5f;
constexpr float kMinSplashPause = 0.2f;
constexpr float kMaxSplashPause = 0.8f;
constexpr float kMinFlightTime = 0.1f;

Handle<Vortex> SharksVortex() { return GameLogic::player() ? GameLogic::player()->vortex() : nullptr; }

}  // namespace

Handle<Transform> SharkTransform() { return GameLogic::player() ? GameLogic::player()->GetTransform() : nullptr; }

float DistanceToShark(Vector3 from) {
    // Infinity makes a test for being within some range fail without a separate check for the
    // shark.
    return GameLogic::player() ? Distance(from, GameLogic::player()->position()) : kInfinity;
}

bool SharkIsCloaked() { return GameLogic::player() && GameLogic::player()->IsCloaking(); }

bool SharkCanBeAttacked() { return GameLogic::player() && GameLogic::player()->CanBeAttacked(); }

float LureSpeed() { return App::sharkStats()->sharkSpeed * kLureShareOfSharkSpeed; }

void EndStunLook(const Component& creature, AI::State stun) {
    const Handle<Edible> edible = creature.GetComponent<Edible>();
    if (!edible) return;
    switch (stun) {
        case AI::State::frozen: edible->OnFrozenTimeOut(); break;
        case AI::State::medusaStunned: edible->OnMedusaStunTimeOut(); break;
        // Any state other than frozen or medusaStunned ends as a laser stun, so call this only for
        // a state that is a stun.
        default: edible->OnLaserStunTimeOut(); break;
    }
}

void CutLoose(const Handle<RigidBody>& body) {
    body->GetTransform()->SetParent(nullptr);
    // A kinematic body ignores forces and gravity, so it would hang in place after leaving its
    // carrier.
    body->SetIsKinematic(false);
}

void SteerIntoVortex(MovementControl& movement, float time, float randomizer) {
    const Handle<Vortex> vortex = SharksVortex();
    if (!vortex) return;
    // The speed must be set before the move, which scales its velocity by it. The move snaps, so
    // the pull acts without an acceleration phase. `time` is not advanced here.
    movement.SetMovementSpeed(Encounters::VortexSpeed(time));
    movement.MoveTowardsPoint(
        vortex->GetSuctionPos(time, randomizer, kSuctionRadiusScale, Encounters::kVortexTimeScale), true);
}

Vector3 WaterResistance(const RigidBody& body, float buoyancy, float maxDepth) {
    const float depth = -body.GetTransform()->Position().y;
    if (depth <= 0) return kZero3;
    // Drag grows with the square of the speed, while lift grows with depth only down to maxDepth.
    // With buoyancy 5, maxDepth 2, a depth of 3 and a speed of 4, the lift is 10 upwards and the
    // drag 16 against the motion.
    const Vector3 drag = -Normalized(body.Velocity()) * SqrMagnitude(body.Velocity());
    return kUp * buoyancy * std::min(depth, maxDepth) + drag;
}

void SplashAbout(float& timer, Vector3 position) {
    // A timer that starts at 0 splashes on the first call. It must be set again below, because
    // CountDown stays true at 0 and would splash each frame.
    if (!CountDown(timer)) return;
    const Vector3 at{position.x + Random::Range(-kSplashSpread, kSplashSpread), GameLogic::WaterHeight, position.z};
    ParticleManager::EmitBatchedParticle(Util::RandBool() ? ParticleID::splashJumpSmall : ParticleID::splashJumpMedium,
                                         at);
    KillFeedback::PlayAt(SoundEffect::sfx_water_splash_breach_01, position);
    timer = Random::Range(kMinSplashPause, kMaxSplashPause);
}

void PlayFromOwnSource(const Component& creature, SoundEffect sound) {
    const Handle<AudioSource> source = creature.GetComponent<AudioSource>();
    // A source that is still playing is left alone, so repeated calls do not restart its sound.
    if (source && !source->IsPlaying() && App::soundPlayer()) {
        App::soundPlayer()->PlaySoundEffectFromSource(sound, source);
    }
}

void PlayOneOf(const Component& creature, std::initializer_list<SoundEffect> sounds) {
    // The list must not be empty, and the integer Range must leave out its upper bound, or the
    // index would pass the last sound.
    PlayFromOwnSource(creature, sounds.begin()[Random::Range(0, static_cast<int>(sounds.size()))]);
}

Vector3 LobVelocity(Vector3 from, Vector3 to, float speedX) {
    const Vector3 way = to - from;
    // The lower limit keeps the division below away from zero when the target is straight above or
    // below.
    const float time = std::max(std::abs(way.x) / speedX, kMinFlightTime);
    // The upward speed solves height = v * t + g * t * t / 2 for v. With way (10, 0), speedX 5 and
    // a gravity of -10, the time is 2 seconds and the result (5, 10, 0).
    return {Sign(way.x) * speedX, (way.y - 0.5f * Physics::kGravity.y * time * time) / time, 0};
}

bool Shoot(const Handle<GameObject>& prefab, Vector3 from, Vector3 heading, Vector3 velocity, float damage) {
    // The heading only turns the shot; its motion comes from `velocity`, so the two may differ.
    const Handle<GameObject> shot = SpawnerManager::Spawn(prefab, nullptr, from, Encounters::Heading(heading));
    const Handle<Projectile> projectile = shot ? shot->GetComponent<Projectile>() : nullptr;
    if (projectile) projectile->Init(velocity, damage, false);
    return static_cast<bool>(projectile);
}

}  // namespace CreatureActions
