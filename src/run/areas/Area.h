#pragma once

#include "engine/core/Enum.h"

/// The parts of the sea. All lie in the run's scenes; portals and doors lead from one to another.
ENUM(Area, None, MainMap, Arctic, AlienWorld, CrabCave, VolcanoIsland, Titanic, Hyperspace);
