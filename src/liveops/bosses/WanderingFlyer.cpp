/*
 * Places a flyer's vehicle and works out the point that the flyer heads for in each frame. The
 * functions keep no state: Wander is passed by value, but its members are references, so what is
 * written here lands in the flyer's own fields. StartWander has to fill those fields before
 * NextTarget reads them.
 */
#include "liveops/bosses/WanderingFlyer.h"

#include "creatures/ai/Encounters.h"
#include "engine/core/Time.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/SpawnerManager.h"

namespace WanderingFlyer {

Handle<GameObject> SpawnVehicle(const Handle<GameObject>& prefab, const Handle<Transform>& flyer) {
    const Handle<GameObject> vehicle =
        SpawnerManager::Spawn(prefab, nullptr, flyer->Position(), flyer->Rotation(), flyer->LocalScale().x);
    const Handle<SpawnedObject> spawned = vehicle->GetOrAddComponent<SpawnedObject>();
    spawned->Init(nullptr, nullptr);
    spawned->SetEnabled(false);
    return vehicle;
}

void BoardVehicle(const Handle<GameObject>& vehicle, const Handle<Transform>& flyer) {
    const Handle<Transform> transform = vehicle->GetTransform();
    // The flyer may have moved since the vehicle was spawned, so the vehicle catches up before it
    // is attached.
    transform->SetPositionAndRotation(flyer->Position(), flyer->Rotation());
    transform->SetParent(flyer);
}

void StartWander(Wander wander, Vector2 centre, float rangeX, float rangeY, const Handle<Transform>& flyer) {
    wander.centreX = centre.x;
    wander.centreY = centre.y;
    // The ranges are full widths: a rangeX of 40 lets the flyer swing 20 to either side.
    wander.radiusX = rangeX / 2;
    wander.radiusY = rangeY / 2;
    flyer->SetPosition({centre.x, centre.y, 0});
    wander.phaseX = Util::RandAngleDegrees();
    wander.phaseY = Util::RandAngleDegrees();
}

Vector3 NextTarget(Wander wander, Vector3 shark, Vector3 flyer, float evadeRadius, float evadeStrength,
                   Vector2 phaseSpeed) {
    const float dt = Time::Delta();
    const float share = Clamp01(dt);
    // A frame of 0.02 seconds closes 2% of the gap. The height of the centre is left alone, so a
    // diving shark does not pull the flyer down.
    wander.centreX = Lerp(wander.centreX, shark.x, share);
    wander.evadeDelta = Lerp(wander.evadeDelta, Encounters::LeapDodge(shark, flyer, evadeRadius, evadeStrength), share);
    const Vector3 target = Encounters::WanderPoint({wander.centreX, wander.centreY}, {wander.radiusX, wander.radiusY},
                                                   {wander.phaseX, wander.phaseY}) +
                           wander.evadeDelta;
    wander.phaseX = Util::FixAngleDegrees(wander.phaseX + dt * phaseSpeed.x);
    wander.phaseY = Util::FixAngleDegrees(wander.phaseY + dt * phaseSpeed.y);
    return target;
}

}  // namespace WanderingFlyer
