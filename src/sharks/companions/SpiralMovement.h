#pragma once

#include "foundation/Prelude.h"

/// Whirls a creature that has been caught by a companion.
class SpiralMovement : public Component {};
