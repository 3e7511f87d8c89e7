#pragma once

#include "foundation/Prelude.h"

/// Makes the segments of a long body follow its head.
class EelPartFollow : public Component {};
