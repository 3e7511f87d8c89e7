/*
 * Holds the percentage texts and the bouncing curve, which build on the inline helpers of the
 * header.
 */
#include "foundation/extensions/FloatExtensions.h"

#include "engine/core/Format.h"

namespace Tarvo::FloatExtensions {

std::string ToPercentageString(float v) { return engine::Format("{0}%", v); }

// Rounding applies to the percentage, not the fraction: 0.1234 with 1 decimal becomes 12.3.
std::string NormalizedToPercentageString(float v, int decimals) {
    return ToPercentageString(NormalizedToPercentage(v, decimals));
}

// Beyond a half the line turns back towards 0: 0.75 gives 2 - 1.5 = 0.5, and -0.75 gives -0.5.
float FromNormalizedRangeToBouncingSignedRange(float v) {
    return std::abs(v) > 0.5f ? 2 * engine::Sign(v) - 2 * v : 2 * v;
}

}  // namespace Tarvo::FloatExtensions
