#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace tool {

/// The creatures that the benches of a run's powers fill the sea with.
inline constexpr const char* kSeaCreatures[] = {"Tang",   "Lanternfish", "Cod",       "Tuna",
                                                "Turtle", "Barracuda",   "Jellyfish1"};

/// The shark rests in open water at `where`, neither hungry nor hurt and unable to swim, with nothing alive round it.
void ClearTheSea(engine::Vector3 where, int settleFrames);
/// Baby sharks at play near `where`, as a player who has bought them has them.
void BringBabies(engine::Vector3 where, int count);
/// The lightning rain, a shark's own power, striking about `where` until the run ends.
void StartLightningRain(engine::Vector3 where);
/// Runs one frame and measures it.
double SimulatedMilliseconds();
double Percentile(std::vector<double> values, int percent);

}  // namespace tool
