/*
 * Searches a capsule each frame for edible things and fires a spike at the first one found, then
 * waits out a pause before it searches again. Three lists run in parallel, with one slot per
 * position: where a spike sits, the spike itself and its collider. `CreateProjectiles` fills the
 * empty slots, and `Shoot` empties one and hands its spike over to fly alone. Spikes are either
 * made in advance and refilled once the whole row is spent, or made at the moment of a shot.
 */
#include "creatures/hazards/SpikeThrower.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "creatures/ai/AIAccurateProjectile.h"
#include "creatures/hazards/Projectile.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/utilities/Util.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(SpikeThrower) {
    FIELD(m_coolDownTimes);
    FIELD(m_projectilePrefab);
    FIELD(m_projectilePosition);
    OPTIONAL_FIELD(m_shootParticle);
    FIELD(m_createProjectileAtShotMoment);
}

namespace {

constexpr float kSharkSpeedShare = 1.5f;
constexpr float kDamage = 1000;

bool FlowIsIn(FlowManager::EState state) { return Rozu::_Instance->_FlowManager->State == state; }

}  // namespace

void SpikeThrower::Awake() { m_capsule = GetComponent<CapsuleCollider>(); }

void SpikeThrower::Start() {
    m_totalProjectiles = static_cast<int>(m_projectilePosition.size());
    m_currentProjectile.resize(m_totalProjectiles);
    m_projectileCollider.resize(m_totalProjectiles);
    if (!m_createProjectileAtShotMoment) CreateProjectiles();
    // Comes after the spikes are made, so a shark shown in the menus can wear them while `Update`
    // stays off.
    if (FlowIsIn(FlowManager::EState::InFrontEnd) || FlowIsIn(FlowManager::EState::ResultsScreen)) SetEnabled(false);
}

void SpikeThrower::CreateProjectiles() {
    for (int index = 0; index < m_totalProjectiles; ++index) {
        // A slot that still holds its spike is kept; a second one would leave the first hanging
        // there without an owner.
        if (m_currentProjectile[index]) continue;
        const Handle<Projectile> spike = m_currentProjectile[index] =
            Instantiate(m_projectilePrefab, m_projectilePosition[index]);
        m_projectileCollider[index] = spike->GetComponent<Collider>();
        // A worn spike must not touch anything. `Shoot` turns the collider on again.
        m_projectileCollider[index]->SetEnabled(false);
        if (FlowIsIn(FlowManager::EState::InFrontEnd))
            Util::SetLayerRecursively(spike->GetGameObject(), GameLogic::layerIndexPlayer);
    }
}

void SpikeThrower::Update() {
    if (App::paused() || !GameLogic::player() || GameLogic::player()->isDead()) return;
    m_stateTime += Time::Delta();
    if (m_state == EState::CoolDown) {
        if (m_stateTime < m_coolDownTime) return;
        m_state = EState::Active;
        // The search resumes in the next frame, so even a pause of 0 costs a frame between shots.
        m_stateTime = 0;
        return;
    }
    const auto found = Util::OverlapCapsule(GetTransform(), m_capsule, GameLogic::layerBitsEdible, true).ToList();
    if (found.empty()) return;
    m_target = found.front()->GetTransform();
    if (m_createProjectileAtShotMoment) CreateProjectiles();
    Shoot();
}

void SpikeThrower::Shoot() {
    if (m_projectileIndex >= m_totalProjectiles || !m_currentProjectile[m_projectileIndex]) return;
    // Emptying the slot is what lets `CreateProjectiles` fill it again.
    const auto spike = std::exchange(m_currentProjectile[m_projectileIndex], nullptr).As<AIAccurateProjectile>();
    const Handle<Transform> transform = spike->GetTransform();
    // Once detached, the spike no longer moves and turns with the shark.
    transform->SetParent(nullptr);
    m_projectileCollider[m_projectileIndex]->SetEnabled(true);
    // Changes this spike alone, not the prefab. With a speed of 10 and a shark's base speed of 8
    // it flies at 10 + 1.5 * 8 = 22.
    spike->m_projectileSpeed += kSharkSpeedShare * GameLogic::player()->baseSpeed();
    transform->SetRight(m_target->Position() - transform->Position());
    spike->Init(GetTransform()->Position(), m_target, kDamage, true);

    // Read before the index moves on, so the pause belongs to the spike just fired. A list that is
    // too short gives no pause.
    m_coolDownTime = m_projectileIndex < std::ssize(m_coolDownTimes) ? m_coolDownTimes[m_projectileIndex] : 0;
    // With three spikes the index runs 0, 1, 2 and then wraps, refilling the row. When spikes are
    // made at the shot, the index stays 0 and so does the pause used.
    if (!m_createProjectileAtShotMoment && ++m_projectileIndex == m_totalProjectiles) {
        m_projectileIndex = 0;
        CreateProjectiles();
    }
    m_state = EState::CoolDown;
    m_stateTime = 0;
    if (m_shootParticle) m_shootParticle->Play();
}
