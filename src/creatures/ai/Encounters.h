#pragma once

#include "app/sound/SoundEffect.h"
#include "engine/physics/RigidBody.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class AudioSource;
}

/// Small steps that crabs, vehicles and hazards share in their dealings with the shark.
namespace Encounters {

/// The kind of shark that this run counts as.
SharkType GameplayShark();
bool IsShark(const Handle<GameObject>& object);
/// Whether the shark's collider comes within `range` of the point. False outside a run.
bool IsSharkWithin(Vector3 point, float range);
/// Whether the shark's collider meets the cube of this half edge.
bool TouchesShark(Vector3 centre, float halfEdge);

/// Takes this frame off a timer, which stops at 0. True once it is there.
bool CountDown(float& timer);

/// Takes this frame off a laser stun. Once it has run out, the stun ends and the object's edible hears of it.
void WearOffLaserStun(const Handle<GameObject>& object, bool& stunned, float& time);

/// Lets a body leave the play plane.
void FreeDepth(RigidBody& body);
/// Starts the vortex's pull on a stunned body, which leaves the play plane for it.
void StartVortexPull(const Handle<RigidBody>& body, bool& stunned, float& time);
/// How fast the vortex draws something that it has held for `time` seconds.
float VortexSpeed(float time);
/// One frame of the vortex's pull, which also advances `time`.
void PullIntoVortex(const Handle<RigidBody>& body, float& time);
inline constexpr float kVortexTimeScale = 0.5f;

/// Where a flyer above the sea slides to when the shark leaps within `radius` of it: `strength` up, and as far away
/// along the sea. Zero while the shark is in the water or further off.
Vector3 LeapDodge(Vector3 shark, Vector3 flyer, float radius, float strength);
/// The point of a wander of two waves round `centre`, each of its own radius and phase (degrees).
Vector3 WanderPoint(Vector2 centre, Vector2 radius, Vector2 phaseDegrees);

/// The turn about z that points an object's right axis along `direction`.
Quaternion Heading(Vector3 direction);

/// One of the two metal clangs.
SoundEffect Clang();
void PlayFrom(SoundEffect sound, const Handle<AudioSource>& source);
void Silence(const Handle<AudioSource>& source);

/// Shows and counts the shark's kill of something that is no edible.
void TallyKill(const Handle<GameObject>& victim, int points, Vector3 position);

}  // namespace Encounters
