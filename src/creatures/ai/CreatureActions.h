#pragma once

#include <initializer_list>

#include "app/sound/SoundEffect.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/Encounters.h"

namespace engine {
class RigidBody;
}

class MovementControl;

/// Small steps that people and birds have in common.
namespace CreatureActions {

inline constexpr float kSuctionStartSpeed = 10;

/// Empty when there is no shark.
Handle<Transform> SharkTransform();
/// Infinite when there is no shark.
float DistanceToShark(Vector3 from);
bool SharkIsCloaked();
bool SharkCanBeAttacked();
/// The speed at which a lured creature comes to the shark.
float LureSpeed();

using Encounters::CountDown;
/// Tells the creature's edible that the stun of this state is over.
void EndStunLook(const Component& creature, AI::State stun);

/// Takes a body off whatever carries it.
void CutLoose(const Handle<RigidBody>& body);
/// One frame's pull of the shark's vortex, for a creature that keeps the time itself.
inline void PullIntoVortex(const Handle<RigidBody>& body, float time) { Encounters::PullIntoVortex(body, time); }
void SteerIntoVortex(MovementControl& movement, float time, float randomizer);
/// The lift and drag on a body under y = 0, as an acceleration.
Vector3 WaterResistance(const RigidBody& body, float buoyancy, float maxDepth);

/// Thrashes the surface whenever `timer` runs out.
void SplashAbout(float& timer, Vector3 position);
void PlayFromOwnSource(const Component& creature, SoundEffect sound);
void PlayOneOf(const Component& creature, std::initializer_list<SoundEffect> sounds);

/// The velocity of a throw that meets `to`, covering `speedX` units a second along x.
Vector3 LobVelocity(Vector3 from, Vector3 to, float speedX);
/// Makes a hostile projectile that points along `heading`. False when the template is not a projectile.
bool Shoot(const Handle<GameObject>& prefab, Vector3 from, Vector3 heading, Vector3 velocity, float damage);

}  // namespace CreatureActions
