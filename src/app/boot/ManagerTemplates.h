#pragma once

#include "foundation/Prelude.h"

/// Copies a manager's template to the origin, unrotated, and gives the manager on it.
template <class Manager>
Handle<Manager> InstantiateManager(const Handle<GameObject>& source) {
    return Instantiate(source, Vector3(0), Quaternion(1, 0, 0, 0))->GetComponent<Manager>();
}
