#pragma once

#include "foundation/Prelude.h"

/// Marks a spawned object with the template that it was made from.
class PrefabInstance : public Component {
public:
    void Init(const Handle<GameObject>& initPrefab) { m_prefab = initPrefab; }
    Handle<GameObject> prefab() const { return m_prefab; }

private:
    Handle<GameObject> m_prefab;

    REGISTERED(PrefabInstance, Component);
};
