#pragma once

#include "foundation/Prelude.h"
#include "foundation/tickables/ITickable.h"
#include "foundation/utilities/FastBounds2D.h"
#include "run/areas/Area.h"

namespace engine {
class Renderer;
class RigidBody;
}  // namespace engine

namespace TransitionFramework {
template <class T>
struct SubjectChangedEventArgs;
}

class AttachedChildSpawner;
class Spawner;

/// Links an object to the spawner that made it. It knows whether the object is on screen, culls it when it is not and
/// its spawner sleeps, and reports its end so that the spawner can bring it back.
class SpawnedObject : public Component, public Tarvo::ITickable {
public:
    void Init(const Handle<Spawner>& spawnedBy, const Handle<AttachedChildSpawner>& child);

    const Handle<Spawner>& spawner() const { return m_spawner; }
    const Handle<AttachedChildSpawner>& childSpawner() const { return m_childSpawner; }
    const Handle<Spawner>& parentSpawner() const { return m_parentSpawner; }
    /// Off screen, the body is kinematic and the collider off.
    bool physicsCull() const { return m_physicsCull; }
    void SetPhysicsCull(bool cull) { m_physicsCull = cull; }
    bool offScreenCull() const { return m_offScreenCull; }
    void SetOffScreenCull(bool cull) { m_offScreenCull = cull; }
    /// Whether it stands in for one that was culled.
    bool restore() const { return m_restore; }
    /// Makes a cull count as a kill.
    void SetRequestKill(bool kill) { m_requestKill = kill; }
    bool isOnScreen() const { return m_isOnScreen; }
    bool beingCulled() const { return m_beingCulled; }

    /// It counts as on screen while the camera sees this renderer.
    void SetCullingDependent(const Handle<Renderer>& renderer) { m_cullingDependent = renderer; }
    /// Before the first frame, only the last call counts.
    void IncreaseCullingSize(float incX, float incY);

    void Tick() override;
    /// Tells `OnKilled` once, however often it is asked. False when it had been told already.
    bool ReportEnd(bool onlyCulled);
    virtual void OnKilled(bool onlyCulled);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void UpdateCulling();

    Handle<Transform> m_transform;
    FastBounds2D m_cullingBounds;
    bool m_isOnScreen = false;

private:
    float CullingSize() const;
    void UpdatePhysicsCull();
    void HandleCurrentAreaSubjectChanged(TransitionFramework::SubjectChangedEventArgs<Area>& change);
    void StopWatchingArea();

    Handle<Spawner> m_spawner;
    Handle<AttachedChildSpawner> m_childSpawner;
    Handle<Spawner> m_parentSpawner;
    Handle<RigidBody> m_rigidbody;
    Handle<Collider> m_collider;
    Handle<Renderer> m_cullingDependent;
    Vector2 m_requestedExtraCullingSize{};
    Area m_area = Area::MainMap;
    bool m_physicsCull = false;
    bool m_offScreenCull = true;
    bool m_restore = false;
    bool m_requestKill = false;
    bool m_initialized = false;
    bool m_beingCulled = false;
    bool m_hasEnded = false;

    REGISTERED(SpawnedObject, Component);
};

/// A bird has no spawner to wait for: it is culled as soon as it is off screen, but not in its first seconds.
class SpawnedBird : public SpawnedObject {
public:
    static constexpr float m_minLifeTime = 4;

    void OnKilled(bool onlyCulled) override;

    Event<Handle<SpawnedBird>> Killed;

private:
    void Start() override;
    void UpdateCulling() override;

    float m_lifeTime = 0;

    REGISTERED(SpawnedBird, SpawnedObject);
};
