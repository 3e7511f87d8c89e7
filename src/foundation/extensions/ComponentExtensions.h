#pragma once

#include "foundation/Prelude.h"

namespace Tarvo::ComponentExtensions {

inline void DestroyComponent(const Handle<Component>& component) { Destroy(component); }
inline void DestroyComponentImmediate(const Handle<Component>& component) { DestroyImmediate(component); }

/// The component must still exist.
inline void DestroyGameObject(const Handle<Component>& component) { Destroy(component->GetGameObject()); }
inline void DestroyGameObjectImmediate(const Handle<Component>& component) {
    DestroyImmediate(component->GetGameObject());
}

}  // namespace Tarvo::ComponentExtensions
