#pragma once

#include "foundation/Prelude.h"

/// The steps that the helicopter's pilot and the rocket Santa share. Each flies a vehicle that comes and goes with it,
/// and wanders above the sea round a centre that follows the shark along the sea, sliding away when the shark leaps
/// close.
namespace WanderingFlyer {

/// The wander, as each flyer keeps it in fields of its own.
struct Wander {
    float& centreX;
    float& centreY;
    float& radiusX;
    float& radiusY;
    float& phaseX;  // degrees in [0, 360)
    float& phaseY;
    Vector3& evadeDelta;
};

/// Makes the vehicle at the flyer's place, turn and scale. It is culled only with its flyer.
Handle<GameObject> SpawnVehicle(const Handle<GameObject>& prefab, const Handle<Transform>& flyer);
/// On the flyer's first tick: the vehicle takes the flyer's place and becomes its child.
void BoardVehicle(const Handle<GameObject>& vehicle, const Handle<Transform>& flyer);

/// Centres the wander at `centre`, across `rangeX` and up and down `rangeY`, moves the flyer to the centre on the play
/// plane and starts both waves at random phases.
void StartWander(Wander wander, Vector2 centre, float rangeX, float rangeY, const Handle<Transform>& flyer);
/// This frame's point of the wander, from the phases as they were, which then advance by `phaseSpeed` (degrees a
/// second). The centre eases after the shark along x, and the slide away from a leap eases in.
Vector3 NextTarget(Wander wander, Vector3 shark, Vector3 flyer, float evadeRadius, float evadeStrength,
                   Vector2 phaseSpeed);

}  // namespace WanderingFlyer
