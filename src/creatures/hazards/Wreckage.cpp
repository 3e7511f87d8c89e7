/*
 * Scatters debris around something that blows up and does the bookkeeping when a hazard is
 * destroyed. The functions keep no state of their own, but `Throw` reads the source's transform
 * and collider, so call it before `RemoveHazard`.
 */
#include "creatures/hazards/Wreckage.h"

#include "app/boot/Rozu.h"
#include "creatures/ai/TypeAttributes.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/Util.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/eating/DeathCause.h"
#include "run/effects/AttachedParticleEmitter.h"
#include "run/effects/ParticleID.h"
#include "run/spawning/SpawnerManager.h"
#include "shop/inventory/MuseumManager.h"

namespace Wreckage {

void Throw(const GameObject& source, const Burst& burst) {
    if (!burst.piece) return;
    const Vector3 centre = source.GetTransform()->Position();
    // Half the collider's width in the world. Pieces start at this distance from the centre, not
    // inside the object.
    const float radius = source.GetComponent<Collider>()->WorldBounds().extents.x;
    // Sizes the pieces and also their speed below. An object at scale 2 with a burst scale of 1.5
    // gives 3, so a drawn speed of 4 becomes 12.
    const float scale = source.GetTransform()->LossyScale().x * burst.scale;
    for (int index = 0; index < burst.count; ++index) {
        const Vector3 outwards = Util::RandOnUnitCircle();
        const Handle<GameObject> piece =
            SpawnerManager::Spawn(burst.piece, nullptr, centre + outwards * radius, Random::Rotation(), scale);
        const auto body = piece->GetComponent<RigidBody>();
        body->SetVelocity(outwards * scale * Random::Range(burst.speedMin, burst.speedMax));
        const float spin = Random::Range(burst.spinMin, burst.spinMax);
        body->SetAngularVelocity(Random::OnUnitSphere() * spin);
        // The first pieces get the trails: with 8 pieces and 4 trails, those at index 0 to 3. A
        // number above the count gives one to each piece.
        if (index >= burst.bubbleTrails) continue;

        const auto trail = piece->AddComponent<AttachedParticleEmitter>();
        trail->m_particlesToEmit = ParticleID::batchedBubble;
        trail->m_underwaterOnly = true;
        trail->SetEmissionRate(1);
    }
}

Vector3 RandomSpin(float maxDegrees) {
    const Vector3 axis = Random::OnUnitSphere();
    // The physics body takes radians, hence the conversion. For 90 degrees the result is at most
    // about 1.57 either way.
    return axis * Random::Range(-maxDegrees, maxDegrees) * kDegToRad;
}

void RemoveHazard(const Handle<GameObject>& hazard, DeathCause cause) {
    const auto attributes = hazard->GetComponent<TypeAttributes>();
    Tarvo::MissionSystem::MissionEventManager::Instance()->FireKillEvent(attributes, cause);
    Rozu::_Instance->_MuseumManager->IncreaseTimesEaten(attributes);
    // Last, because the events above still need the hazard's attributes.
    SpawnerManager::KillObject(hazard);
}

}  // namespace Wreckage
