/*
 * Follows an object from spawn to end and culls it once the camera has left it behind. `Init`
 * stores the spawners and subscribes to area changes, `Start` sizes the culling bounds, and each
 * `Tick` moves them and may ask `SpawnerManager` to kill the object. `ReportEnd` lets the end
 * through to `OnKilled` once, where the base version tells the spawners and unsubscribes.
 * `SpawnedBird` replaces both the culling test and the report.
 */
#include "run/spawning/SpawnedObject.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "creatures/world/AttachedChildSpawner.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/tickables/TickablesContainerTickable.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/player/Player.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "ui/transitions/Subject.h"

REGISTER(SpawnedObject) {}
REGISTER(SpawnedBird) {}

namespace {

constexpr float kDiagonal = 1.4142f;  // so that the square holds the object however it turns
constexpr float kBackgroundZ = 1;
constexpr float kJetPackExtraHeight = 10;

// A missing spawner counts as inactive, so it does not hold back a cull.
bool IsActive(const Handle<Spawner>& spawner) { return spawner && spawner->state() == Spawner::State::active; }

Ref<TransitionFramework::Subject<Area>> CurrentAreaSubject() {
    const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance();
    return areas ? areas->CurrentAreaSubject() : nullptr;
}

}  // namespace

void SpawnedObject::Init(const Handle<Spawner>& spawnedBy, const Handle<AttachedChildSpawner>& child) {
    m_spawner = spawnedBy;
    m_childSpawner = child;
    // The `Spawner` beside the child spawner can then keep this object alive as well, through
    // `UpdateCulling`.
    if (child) m_parentSpawner = child->GetComponent<Spawner>();
    // Without a spawner there is no area to belong to, so area changes are not watched.
    if (!spawnedBy) return;

    spawnedBy->m_spawnedObject = this;
    m_area = spawnedBy->m_area;
    m_restore = spawnedBy->IsRestoring();
    if (const auto area = CurrentAreaSubject())
        area->Changed += {this, &SpawnedObject::HandleCurrentAreaSubjectChanged};
}

void SpawnedObject::HandleCurrentAreaSubjectChanged(TransitionFramework::SubjectChangedEventArgs<Area>& change) {
    // An object that hangs on a parent is left alone, here as in `UpdateCulling`.
    if (change.NewValue != m_area && !GetTransform()->Parent()) SpawnerManager::KillObject(GetGameObject(), true);
}

void SpawnedObject::StopWatchingArea() {
    if (const auto area = CurrentAreaSubject())
        area->Changed -= {this, &SpawnedObject::HandleCurrentAreaSubjectChanged};
}

void SpawnedObject::OnEnable() {
    if (Rozu::_Instance) Rozu::_Instance->SpawnedObjectTickable()->Add(this);
}

void SpawnedObject::OnDisable() {
    if (Rozu::_Instance) Rozu::_Instance->SpawnedObjectTickable()->RemoveNow(this);
}

void SpawnedObject::OnDestroy() {
    // Covers an object destroyed without a reported end, whose handler would otherwise stay
    // subscribed.
    if (!m_hasEnded) StopWatchingArea();
}

void SpawnedObject::Start() {
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    m_collider = GetComponent<Collider>();
    // Extra size requested before this point is added here. The first visibility test uses the
    // plain screen bounds, while later ones use the keep-alive bounds.
    m_cullingBounds.Set(m_transform->Position(), ToVector3(Vector2(CullingSize()) + m_requestedExtraCullingSize));
    m_isOnScreen = m_cullingBounds.Intersects(GameCamera::screenWorldBoundsFast);
    m_initialized = true;
}

float SpawnedObject::CullingSize() const {
    float size = 1;
    if (const Handle<Renderer> renderer = GetComponentInChildren<Renderer>()) {
        const Vector3 box = renderer->WorldBounds().Size();
        // The longest side counts: a box of 3 by 2 by 1 gives about 4.24. Without a renderer the
        // size stays 1.
        size = std::max({box.x, box.y, box.z}) * kDiagonal;
    }
    const float z = m_transform->Position().z;
    const Handle<GameCamera>& camera = GameLogic::gameCamera();
    if (z <= kBackgroundZ || !camera) return size;

    // The camera sees more of the sea the farther back it looks.
    const Vector2 view = camera->ViewSizePerUnit() * (z - GameCamera::positionZ);
    const FastBounds2D& screen = GameCamera::screenWorldBoundsFast;
    // Widens the bounds by the larger surplus of the view at that depth: 60 by 34 against a screen
    // of 50 by 30 adds 10.
    return size + std::max(view.x - screen.w(), view.y - screen.h());
}

void SpawnedObject::IncreaseCullingSize(float incX, float incY) {
    if (m_initialized) {
        // From here on, calls add up instead of replacing one another.
        m_cullingBounds.UpdateSize(m_cullingBounds.w() + incX, m_cullingBounds.h() + incY);
    } else {
        m_requestedExtraCullingSize = {incX, incY};
    }
}

void SpawnedObject::Tick() {
    if (m_initialized && !App::paused()) UpdateCulling();
}

void SpawnedObject::UpdateCulling() {
    m_cullingBounds.UpdateCentre(m_transform->Position());
    m_isOnScreen = m_cullingBounds.Intersects(GameCamera::keepAliveWorldBoundsFast);
    // A second chance for an object whose own bounds are outside while the renderer it depends on
    // is still visible.
    if (!m_isOnScreen && m_cullingDependent && GameLogic::gameCamera()) {
        m_isOnScreen = GameLogic::gameCamera()->IsVisible(m_cullingDependent->WorldBounds());
    }
    if (m_physicsCull && m_rigidbody) UpdatePhysicsCull();

    // An active spawner, its own or the parent one, keeps the object alive off screen.
    if (m_isOnScreen || !m_offScreenCull || IsActive(m_spawner) || IsActive(m_parentSpawner)) return;
    if (!m_transform->Parent()) SpawnerManager::KillObject(GetGameObject(), true);
}

void SpawnedObject::UpdatePhysicsCull() {
    // The body should be kinematic exactly when off screen, so differing flags mean that nothing
    // has changed. Body and collider are touched only on a switch.
    if (m_rigidbody->IsKinematic() != m_isOnScreen) return;
    m_rigidbody->SetIsKinematic(!m_isOnScreen);
    if (m_collider) m_collider->SetEnabled(m_isOnScreen);
}

bool SpawnedObject::ReportEnd(bool onlyCulled) {
    // The flag is set before `OnKilled` runs, so a call made from within it already gets false.
    if (std::exchange(m_hasEnded, true)) return false;
    OnKilled(onlyCulled);
    return true;
}

void SpawnedObject::OnKilled(bool onlyCulled) {
    // With a kill requested, both spawners are told of a kill even if the object was only culled.
    m_beingCulled = onlyCulled && !m_requestKill;
    if (m_spawner) m_spawner->OnSpawnedObjectKilled(this, m_beingCulled);
    if (m_childSpawner) m_childSpawner->OnSpawnedObjectKilled(this, m_beingCulled);
    StopWatchingArea();
}

void SpawnedBird::Start() {
    // The base goes first, so the extra height is added to finished bounds instead of replacing an
    // earlier request.
    SpawnedObject::Start();
    if (GameLogic::player() && GameLogic::player()->hasJetPack()) IncreaseCullingSize(0, kJetPackExtraHeight);
}

void SpawnedBird::UpdateCulling() {
    m_lifeTime += Time::Delta();
    // For its first 4 seconds a bird's bounds and on-screen flag are not updated either, so it can
    // start outside the view.
    if (m_lifeTime < m_minLifeTime) return;
    m_cullingBounds.UpdateCentre(m_transform->Position());
    // The flag follows the plain screen, but the cull below waits until the bird has left the
    // keep-alive bounds.
    m_isOnScreen = m_cullingBounds.Intersects(GameCamera::screenWorldBoundsFast);
    if (!m_cullingBounds.Intersects(GameCamera::keepAliveWorldBoundsFast)) {
        SpawnerManager::KillObject(GetGameObject(), true);
    }
}

void SpawnedBird::OnKilled(bool /*onlyCulled*/) {
    // The base version is not called, so only the listeners of `Killed` hear of the end. They are
    // dropped afterwards.
    Killed(this);
    Killed.Clear();
}
