#pragma once

#include "foundation/Prelude.h"

namespace Tarvo::VantorObjectExtensions {

/// Both do nothing for what is empty or already destroyed.
inline void DestroyObject(const Handle<SceneThing>& thing) { Destroy(thing); }
inline void DestroyObjectImmediate(const Handle<SceneThing>& thing) { DestroyImmediate(thing); }

/// The handle itself while its object lives, and after that one that never had any.
template <class T>
Handle<T> Null(const Handle<T>& thing) {
    return thing ? thing : nullptr;
}

}  // namespace Tarvo::VantorObjectExtensions
