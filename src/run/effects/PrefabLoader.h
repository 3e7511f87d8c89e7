#pragma once

#include "foundation/Prelude.h"

/// Warms the engine up behind the loading screen, by making and destroying one copy of each listed template.
class PrefabLoader : public Component {
public:
    /// Only the first call does anything.
    Task<> PreloadAsync();

    std::vector<Handle<GameObject>> prefabs;

private:
    std::optional<std::vector<Handle<GameObject>>> m_instances;

    REGISTERED(PrefabLoader, Component);
};
