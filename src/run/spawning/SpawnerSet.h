#pragma once

#include <set>

#include "engine/core/Handle.h"

class Spawner;

/// Ordered by the spawners' ids, not their addresses, so that runs repeat.
using SpawnerSet = std::set<engine::Handle<Spawner>>;
