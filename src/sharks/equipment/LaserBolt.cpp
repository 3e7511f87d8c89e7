/*
 * Moves nothing itself: the rigid body carries the bolt, and each frame a ray covers the stretch
 * since the last one, so a fast bolt can't jump over a thin collider. A hit stuns or freezes the
 * creature if it allows that, shows a particle, tells the hat to play its sound and gives the bolt
 * back to the spawner. m_lastPos links the frames and must be reset whenever the bolt is placed
 * anew.
 */
#include "sharks/equipment/LaserBolt.h"

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/utilities/UtilScene.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/LaserHat.h"

namespace {

// Decides only which particle a hit shows, not what the bolt can hit.
constexpr int kSolidHitLayers = (1 << GameLogic::layerIndexDefault) | (1 << GameLogic::layerIndexSolidEnemy) |
                                (1 << GameLogic::layerIndexSolidEdible);

}  // namespace

REGISTER(LaserBolt) {
    FIELD(m_particleId);
    FIELD(m_isIce);
}

void LaserBolt::Init(const Handle<LaserHat>& shooter, float stunTime) {
    m_shooter = shooter;
    m_stunTime = stunTime;
    StartAtSpawnPoint();
}

// Spawned objects are made at the origin and then moved, and pooled ones come back where they last died: each time,
// the first ray must start where the bolt leaves the gun.
void LaserBolt::OnEnable() { StartAtSpawnPoint(); }

void LaserBolt::Start() { StartAtSpawnPoint(); }

void LaserBolt::StartAtSpawnPoint() {
    m_transform = GetTransform();
    m_lastPos = m_transform->Position();
}

void LaserBolt::Update() {
    const Vector3 position = m_transform->Position();
    // The test runs in the plane z = 0. From (1, 2, 0.3) to (4, 6, 0.1) the ray starts at (1, 2,
    // 0), runs along (3, 4, 0) and is 5 long.
    const Vector3 moved{position.x - m_lastPos.x, position.y - m_lastPos.y, 0};
    const Vector3 from{m_lastPos.x, m_lastPos.y, 0};
    m_lastPos = position;
    // A bolt that has not moved gives the ray no direction, as in the frame it is placed.
    if (const float length = Magnitude(moved); length > 0) {
        if (const auto hit = Physics::Raycast(from, moved, length, GameLogic::layerBitsLaserHit)) {
            Hit(hit->collider, hit->point);
            return;
        }
    }
    const Handle<GameCamera>& camera = GameLogic::gameCamera();
    if (camera && !camera->KeepAliveWorldBounds().Contains(position)) SpawnerManager::KillObject(GetGameObject(), true);
}

void LaserBolt::Hit(const Handle<Collider>& collider, Vector3 point) {
    // The collider may sit on a child, while the Edible is looked up on the prefab's root.
    const Handle<Transform> root = Util::GetRootPrefab(collider->GetTransform());
    if (const auto edible = root->GetComponent<Edible>()) {
        if (m_isIce) {
            // A creature that can't be frozen still uses up the bolt.
            if (edible->CanBeFrozen()) edible->OnFreeze(m_stunTime, /*noSound=*/false, /*killOnFreeze=*/false);
        } else if (edible->CanBeLaserStunned()) {
            edible->OnLaserStun(m_stunTime, /*electricShark=*/false);
        }
    }
    ParticleID particle = m_particleId;
    // Only the default laserHit depends on the layer struck; a bolt with another particle id shows
    // that one everywhere.
    if (m_particleId == ParticleID::laserHit) {
        const bool solid = ((1 << collider->GetGameObject()->Layer()) & kSolidHitLayers) != 0;
        particle = solid ? ParticleID::laserHit : ParticleID::laserFlash;
    }
    ParticleManager::EmitBatchedParticle(particle, point);
    if (m_shooter) m_shooter->AttemptPlayStunSound();
    SpawnerManager::KillObject(GetGameObject());
}
