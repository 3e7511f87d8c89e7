#pragma once

#include <string>

namespace Tarvo::Stats {

/// The text behind the run's "Stats Breakdown" row: what the worn items, companions, power-ups and item set add to
/// the current shark, its values with them next to its base values, and the shark's catalogue figures.
namespace GameplayStatsCalculator {

/// Needs a run with its player shark.
std::string GetStatsPrettyString();

}  // namespace GameplayStatsCalculator

}  // namespace Tarvo::Stats
