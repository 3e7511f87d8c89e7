#pragma once

#include "foundation/Prelude.h"

/// Sends birds over a shark that is near the surface.
class BirdSpawner : public Component {};
