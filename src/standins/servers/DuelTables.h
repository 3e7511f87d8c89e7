#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/platform/Bytes.h"

namespace standins {

class Database;
struct Request;

/// One class of the duel configuration: its sharks, wagers, rewards and points, as the game reads them.
struct DuelClass {
    const char* name;
    int number;  // the match record's "class"
    std::vector<const char*> sharks;
    int coinFee, gemFee;
    int coinReward, gemReward;
    int coinPoints, gemPoints;
};

const std::vector<DuelClass>& DuelClasses();
const DuelClass* FindDuelClass(const std::string& name);
/// The class of a shark named as the game names it, case ignored.
const DuelClass* DuelClassOf(const std::string& shark);
/// The configuration file, unenveloped.
std::string DuelConfiguration();

/// The engine's UTC clock, in milliseconds since 1970.
int64_t DuelNowMs();
/// A queue ticket or match id: the clock in milliseconds, always beyond the last one given.
int64_t NewDuelId(Database& database);

/// What a new player scores in a duel's 180 seconds with the shark, named as the game names it, case ignored.
std::optional<int> NewcomersDuelScore(const std::string& shark);
/// What the user scores in a duel with the shark, as far as the server can tell: the median of the latest scores that
/// the user sent with it; else of his latest with any shark, each as much more or less than a new player scores with
/// that shark; else what his runs with it make in a duel's time, as his save tells; else what a new player scores with
/// it.
int TypicalDuelScore(Database& database, const std::string& user, const std::string& shark);
/// Takes in a save that the game uploads: what the runs of the duel id that it holds make with each shark in a duel's
/// time, their score a second over as long as his runs last on average, 180 seconds at most. It replaces what an
/// earlier save told; a save that cannot be read tells nothing and changes nothing.
void NoteSavedRuns(Database& database, engine::BytesView save);

/// The bot's side of a match paired now: a shark of the class wearing nothing, a name of its own, a head of 1 to 14 at
/// level 0 to 3 without property, and half to one and a half times the player's typical score, once its run is over.
struct DuelBot {
    std::string name;
    std::string shark;
    int icon = 1;
    int avatarLevel = 0;
    int64_t endsAtMs = 0;  // -1 never
    int score = 0;
    bool scoresAsPlayer = false;  // the player's score, once it is in
};
DuelBot MakeDuelBot(const DuelClass& duelClass, int64_t matchId, int64_t pairedAtMs, int typicalScore);

/// A user's duel point balance, 0 when none is kept; and a change of it.
int DuelPointsOf(Database& database, const std::string& user);
void AddDuelPoints(Database& database, const std::string& user, int points);

/// For DuelServer.h: the database of the running servers, or none; whether queues pair; the bot's orders.
void UseDuelDatabase(Database* database);
bool DuelNeverPairs();
void ResetDuelBot();

/// The game signs some paths with the salt that both know.
bool IsDuelSignedByGame(const Request& request);
/// The answer, unless a test said to carry the request out and lose its reply: the game then hears nothing of what was
/// done.
std::string DuelDelivered(const std::string& message, std::string answer);

/// The point shop's offers: a key, the game's name of the item or shark, and the price in points.
struct DuelOffer {
    const char* key;
    const char* name;
    int price;
};
inline constexpr int kDuelShopOffers = 8;
const std::vector<DuelOffer>& DuelShopCatalogue(bool older);
const DuelOffer* FindDuelOffer(const std::string& key);
/// What a test ordered of the shop (DuelServer.h).
struct DuelShopOrder {
    bool older = false;
    int offers = kDuelShopOffers;
};
DuelShopOrder DuelShopOrdered();

/// The envelope of every duel reply.
std::string DuelData(engine::Value data);
std::string DuelError(const std::string& error);
/// The error of a path that lacks a user or an id that its route needs.
inline constexpr const char* kDuelBadPath = "bad path";

}  // namespace standins
