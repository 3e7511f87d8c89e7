/*
 * Lets code that holds a component reach or destroy either that component or the whole object
 * carrying it. The game object forms go through the component's owner, so its other components go
 * with it.
 */
#pragma once

#include "foundation/Prelude.h"
#include "foundation/extensions/GameObjectExtensions.h"

namespace Tarvo::ComponentExtensions {

/// Throws `CastError` for a plain transform.
inline Handle<RectTransform> GetRectTransform(const Handle<Component>& component) {
    return GameObjectExtensions::GetRectTransform(component->GetGameObject());
}

inline void DestroyComponent(const Handle<Component>& component) { Destroy(component); }
inline void DestroyComponentImmediate(const Handle<Component>& component) { DestroyImmediate(component); }

/// The component must still exist.
inline void DestroyGameObject(const Handle<Component>& component) { Destroy(component->GetGameObject()); }
// Reads the owner through the component first, so here too the component must still exist.
inline void DestroyGameObjectImmediate(const Handle<Component>& component) {
    DestroyImmediate(component->GetGameObject());
}

}  // namespace Tarvo::ComponentExtensions
