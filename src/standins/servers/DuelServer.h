#pragma once

#include <string>

#include "engine/core/Enum.h"

/// The duel server inside the game service: what tests may ask of it beyond the failures of Servers.h, and the point
/// balance that its routes share. Safe on any thread.
namespace standins::DuelServer {

/// When the bot's run ends after the pairing: its own time, at once, never, at once with `SetBotScore`'s score, or with
/// the player's score once it is in.
ENUM(BotRun, Usual, AtOnce, Never, AtSetScore, AtPlayersScore);

/// The next `times` requests of that message ("withdraw", "purchase", "scorev2", "register", "dailyevent", and the
/// privilege card's "withdrawcardreward") are carried out, and their replies lost.
void LoseReplies(const std::string& message, int times = 1);
/// Whether a reply of that message is to be lost now; uses up one turn.
bool TakeLostReply(const std::string& message);
/// Queues stay unpaired, however often they are polled.
void NeverPair(bool never = true);
/// For the matches paired from now on.
void SetBotRun(BotRun run, int score = 0);
/// The point shop prices the older catalogue's offers in place of the current ones, and only the first `offers` of
/// them.
void SetShopOffers(bool olderCatalogue, int offers = 8);
/// Ends the test's orders.
void Reset();

/// A user's duel point balance: 0 for one that has none.
int Points(const std::string& user);
void SetPoints(const std::string& user, int points);

}  // namespace standins::DuelServer
