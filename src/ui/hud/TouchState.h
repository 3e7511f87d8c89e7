#pragma once

#include "engine/core/Enum.h"

/// What a finger is doing in this frame.
ENUM(TouchState, none, pressed, held, released);
