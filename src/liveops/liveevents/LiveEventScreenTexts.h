#pragma once

#include <string>

#include "liveops/liveevents/Leaderboard.h"

/// The texts that the live-event screens share.
namespace LiveEventScreenTexts {

/// A number with group separators, in the current language's way.
std::string Grouped(int64_t number);
/// An entry's score in its event's way: a number, a time or a count of the generic key.
std::string ScoreText(const Tarvo::Leaderboard::Entry& entry);
/// "第12名", or "第12名（前10%）" for the player inside a tier that is not the last.
std::string PositionText(const Tarvo::Leaderboard::Entry& entry, bool isPlayer);
/// Whether the entry is the signed-in player's.
bool IsPlayer(const Tarvo::Leaderboard::Entry& entry);
/// The social platform's user name, or "我".
std::string PlayerName();

}  // namespace LiveEventScreenTexts
