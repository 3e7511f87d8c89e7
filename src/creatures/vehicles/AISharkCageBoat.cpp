/*
 * Hangs a cage under a boat and ties their lifetimes together. Start spawns the cage below the
 * rope's top point, clears edible things out of its way, then joins it by hinge and draws the
 * rope. Tick asks for the boat's removal once the cage has gone, and OnDestroy takes rope and cage
 * away with the boat.
 */
#include "creatures/vehicles/AISharkCageBoat.h"

#include "creatures/props/GenericRope.h"
#include "creatures/world/SharkCage.h"
#include "engine/core/Geometry.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/utilities/Util.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

REGISTER(AISharkCageBoat) {
    FIELD(m_ropePrefab);
    FIELD(m_cagePrefab);
    FIELD(m_cageDepth);
    FIELD(m_cageScale);
    FIELD(m_ropeTopName);
    FIELD(m_ropeBottomName);
}

void AISharkCageBoat::Start() {
    m_transform = GetTransform();
    const Handle<Transform> ropeTop = m_transform->FindDescendant(m_ropeTopName);
    // Has to come before the cage's position is worked out, since that reads m_cageDepth.
    SharkCageSpawnerData::CheckOverrideCageDepth(GetGameObject(), m_cageDepth);
    const Vector3 cagePosition(ropeTop->Position().x, GameLogic::WaterHeight - m_cageDepth, 0);
    m_objCage = SpawnerManager::Spawn(m_cagePrefab, nullptr, cagePosition, kIdentity, m_cageScale);
    ClearRoomForCage();
    m_objCage->GetComponent<SharkCage>()->Init(GetGameObject());
    HangCage(ropeTop);

    if (const auto spawned = GetComponent<SpawnedObject>())
        spawned->SetCullingDependent(m_objCage->GetComponentInChildren<Renderer>());
    // Gravity comes last, after the cage has been joined to the boat, so that it is not left to
    // fall loose.
    m_objCage->GetComponent<RigidBody>()->SetUseGravity(true);
}

void AISharkCageBoat::ClearRoomForCage() {
    const auto box = m_objCage->GetComponent<BoxCollider>();
    if (!box) return;
    const Handle<Transform> cage = m_objCage->GetTransform();
    for (const Handle<Collider>& other :
         Physics::OverlapBox(cage->Position(), box->WorldBounds().extents / 2.0f, kIdentity, GameLogic::layerBitsEdible,
                             QueryTriggers::Ignore)) {
        // The cage's own colliders may turn up in the overlap too; without the parent test it
        // would kill itself.
        if (other && !other->GetTransform()->IsChildOf(cage)) SpawnerManager::KillObject(other->GetGameObject());
    }
}

void AISharkCageBoat::HangCage(const Handle<Transform>& ropeTop) {
    const auto pivot = ropeTop->GetComponentInChildren<HingeJoint>();
    if (pivot) {
        const auto shackle = m_objCage->GetComponentInChildren<HingeJoint>();
        const Vector3 cage = m_objCage->GetTransform()->Position();
        // Joins to the body at the cage's own hinge if it has one, otherwise to the cage itself.
        pivot->SetConnectedBody(shackle ? shackle->GetComponent<RigidBody>() : m_objCage->GetComponent<RigidBody>());
        // The anchor is the pivot's offset from the cage: a pivot at (3, 0, 0) over a cage at (3,
        // -20, 0) gives (0, 20, 0).
        pivot->SetConnectedAnchor(pivot->GetTransform()->Position() - Vector3(cage.x, cage.y, 0));
    }
    m_objRope = SpawnerManager::Spawn(m_ropePrefab, nullptr, kZero3, kIdentity);
    m_rope = m_objRope->GetComponent<GenericRope>();
    m_rope->SetTransforms(ropeTop, Util::FindSubObjectTransform(m_objCage, m_ropeBottomName));
}

void AISharkCageBoat::Tick() {
    if (m_rope) m_rope->SetSagFactor(1);
    // A null cage means destroyed only after Start, hence the m_transform test. The exchange lets
    // the kill request go out once.
    if (!m_transform || m_objCage || std::exchange(m_cageDestroyed, true)) return;
    if (const auto spawned = GetComponent<SpawnedObject>()) spawned->SetRequestKill(true);
}

void AISharkCageBoat::OnDestroy() {
    if (m_objRope) SpawnerManager::KillObject(m_objRope);
    if (!m_objCage) return;
    // The cage hears of the boat's end before it is killed itself.
    if (const auto cage = m_objCage->GetComponent<SharkCage>()) cage->OnParentBoatDestroyed();
    SpawnerManager::KillObject(m_objCage);
}
