#pragma once

#include "services/device/DeviceQuality.h"

/// Decides the tier from a table of known models, or else from the processor count and the memory; the latter never
/// gives Ultra.
namespace Tarvo::LegacyPerformanceScoreCalculator {

DeviceQuality Calculate();

}
