#pragma once

#include "engine/core/Enum.h"

/// The three panels of the honour road that pay gems.
ENUM(GetHonorPanelType, domiRoad_1, domiRoad_2, domiRoad_3);
