#pragma once

#include "engine/core/Enum.h"

/// What steers the shark. `webgl` is the touch controls together with the keyboard's axes.
ENUM(ControlMethod, tilt, touch, joystick, mouse, keyboard, webgl);
