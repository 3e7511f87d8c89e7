#pragma once

#include "engine/core/Enum.h"

/// The phases of the day and night cycle. `AnyTime` is for things that are bound to none.
ENUM(DayState, Sunrise, Morning, Evening, Night, AnyTime);
