#pragma once

#include "engine/scene/GameObject.h"

/// Stock callbacks for a pool of views. `T` is `GameObject` or a component class:
///
///     pool.GetAction += PoolDelegates::EnableGameObjectAction<StepView>;
namespace Tarvo::PoolDelegates {

template <class T>
void EnableGameObjectAction(const engine::Handle<T>& item) {
    item->GetGameObject()->SetActive(true);
}

template <class T>
void DisableGameObjectAction(const engine::Handle<T>& item) {
    item->GetGameObject()->SetActive(false);
}

/// An inactive copy of `prefab` under `parent`.
template <class T>
engine::Handle<T> InstantiatePrefabCreateAction(const engine::Handle<T>& prefab,
                                                const engine::Handle<engine::Transform>& parent) {
    engine::Handle<T> copy = engine::Instantiate(prefab, parent);
    DisableGameObjectAction(copy);
    return copy;
}

}  // namespace Tarvo::PoolDelegates
