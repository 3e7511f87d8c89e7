/*
 * Registers the two ends as fields under their own names, and holds the methods that need the
 * engine's random and formatting code.
 */
#include "foundation/utilities/Range.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"

namespace Tarvo {

REGISTER(Range) {
    FIELD(min);
    FIELD(max);
}

float Range::GetRandom() const { return engine::Random::Range(min, max); }

std::string Range::ToString() const { return engine::Concat("[", min, " - ", max, "]"); }

}  // namespace Tarvo
