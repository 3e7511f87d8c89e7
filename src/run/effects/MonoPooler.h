#pragma once

#include "foundation/utilities/TinyState.h"
#include "run/effects/Pooler.h"

/// Something whose state tells one use from the next.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual Tarvo::TinyState& State() = 0;
};

/// Marks an object as an item of a pool.
class PooledObject : public Component, public IPoolable {
public:
    Tarvo::TinyState& State() override { return m_state; }

private:
    Tarvo::TinyState m_state;

    REGISTERED(PooledObject, Component);
};

/// Hands out objects and takes them back.
class MonoPooler : public Component {
public:
    using Item = Handle<PooledObject>;

    virtual Item SpawnObject(const Vector3& position, const Quaternion& rotation);
    void DespawnObject(const Item& toPool);
    void ClearPooler() { m_pooler.ClearEntirePool(); }

    void SetCreateFunc(Callback<Item()> create) { m_pooler.CreateFunc = std::move(create); }
    void SetDestroyFunc(Action<Item> destroy) { m_pooler.DestroyFunc = std::move(destroy); }
    /// The usual `DestroyFunc`.
    static void DestroyItem(Item item);

protected:
    void OnDestroy() override { ClearPooler(); }

    Pooler<Item> m_pooler;

    REGISTERED(MonoPooler, Component);
};

/// A pool of copies of one template. It takes an item back unasked once that has been out for a while and is off
/// screen.
class PrefabTimedMonoPooler : public MonoPooler {
public:
    Item SpawnObject(const Vector3& position, const Quaternion& rotation) override;
    void ClearEntirePool();

    float m_minDespawnTimeSeconds = 1;
    float m_visibilityCheckCycleSeconds = 0.5f;
    Handle<GameObject> m_pooledPrefab;

private:
    void Awake() override;
    void OnEnable() override;
    Item CreateItem();
    Routine ReturnWhenOffScreen(Item item);

    Wait m_minDespawnTimeWfs;
    Wait m_visibilityCheckWfs;

    REGISTERED(PrefabTimedMonoPooler, MonoPooler);
};
