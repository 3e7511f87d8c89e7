#pragma once

#include <string>
#include <vector>

#include "app/catalog/SharkStatsContent.h"

/// What a shark lacks of what every shark needs: its record in the roster's content, its menu and run templates, its
/// in-game, discount and museum icons, and the texts of its names and descriptions.
std::vector<std::string> SharkProblems(SharkType shark, const Ref<SharkStatsContent::Stats>& stats);

/// The same for every value of `SharkType` but none, and a value that the count of sharks leaves out.
std::vector<std::string> SharkRosterProblems(const SharkStatsContent& roster);
