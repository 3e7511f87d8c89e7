/*
 * Names the four directions clockwise, starting from up.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Tarvo {

ENUM(CardinalDirection, Up, Right, Down, Left);

}  // namespace Tarvo
