/*
 * Gives the duel routes their common ground: a constant table of classes, ids, point balances, the
 * signature check and the reply envelopes. Class lookups return pointers into the table, or null
 * when nothing matches. The last id and the balances are kept in the database, not in memory. A
 * route that can lose its reply passes the finished answer through DuelDelivered, which may throw.
 */
#include "standins/servers/DuelTables.h"

#include <strings.h>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Setting.h"
#include "standins/servers/Database.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/Service.h"

namespace standins {
namespace {

using namespace engine;

const Setting kDuelAuthSalt{"regional.authSalt", "reef"};

/// Fees that a run or two of the class's sharks pays; a win pays the fee back and as much again less a cut.
const std::vector<DuelClass> kClasses = {
    {"shallows", 1, {"mako", "hammerhead", "tiger"}, 300, 5, 540, 9, 10, 20},
    {"reef", 2, {"greatWhite", "megalodon", "alien"}, 900, 10, 1620, 18, 15, 30},
    {"openwater", 3, {"mosasaur", "xeno", "moby"}, 2500, 20, 4500, 36, 20, 40},
    {"deep", 4, {"dino", "devada", "sharkjira"}, 6000, 30, 10800, 54, 25, 50},
    {"abyss", 5, {"abysshark", "kraken", "luminite", "vevarara", "viking"}, 12000, 40, 21600, 72, 30, 60},
};

Value DuelNumbers(std::initializer_list<int> numbers) {
    Value list = Value::NewList();
    for (const int number : numbers) list.Append(number);
    return list;
}

}  // namespace

const std::vector<DuelClass>& DuelClasses() { return kClasses; }

const DuelClass* FindDuelClass(const std::string& name) {
    for (const DuelClass& duelClass : kClasses) {
        if (name == duelClass.name) return &duelClass;
    }
    return nullptr;
}

// The search stops at the first class that lists the shark, so a shark should stand in one class
// only.
const DuelClass* DuelClassOf(const std::string& shark) {
    for (const DuelClass& duelClass : kClasses) {
        for (const char* member : duelClass.sharks) {
            if (strcasecmp(member, shark.c_str()) == 0) return &duelClass;
        }
    }
    return nullptr;
}

std::string DuelConfiguration() {
    Value configuration = Value::NewMap();
    for (const DuelClass& duelClass : kClasses) {
        Value sharks = Value::NewList();
        for (const char* shark : duelClass.sharks) sharks.Append(shark);
        // The gem figure stands twice in "fee" and "reward" but once in "pvppoint": shallows gives
        // [300, 5, 5], [540, 9, 9] and [10, 20].
        configuration.Set(
            duelClass.name,
            ValueMap{{"shark", sharks},
                     {"fee", DuelNumbers({duelClass.coinFee, duelClass.gemFee, duelClass.gemFee})},
                     {"reward", DuelNumbers({duelClass.coinReward, duelClass.gemReward, duelClass.gemReward})},
                     {"pvppoint", DuelNumbers({duelClass.coinPoints, duelClass.gemPoints})}});
    }
    return Json::Write(configuration);
}

int64_t DuelNowMs() { return DateTime::UtcNow().ToUnixMilliseconds(); }

int64_t NewDuelId(Database& database) {
    const auto rows = database.Run("SELECT last_id FROM duel_ids WHERE rowid = 1");
    const int64_t last = rows.empty() ? 0 : rows[0][0].AsInt64();
    // Taking the larger of the two keeps ids rising when two fall in one millisecond or the clock
    // goes back: with 5000 given last and the clock at 4990, the next is 5001.
    const int64_t id = std::max(DuelNowMs(), last + 1);
    database.Run("INSERT OR REPLACE INTO duel_ids (rowid, last_id) VALUES (1, ?)", {id});
    return id;
}

int DuelPointsOf(Database& database, const std::string& user) {
    const auto rows = database.Run("SELECT points FROM duel_points WHERE user_id = ?", {user});
    return rows.empty() ? 0 : static_cast<int>(rows[0][0].AsInt64());
}

void AddDuelPoints(Database& database, const std::string& user, int points) {
    // A new user's row starts at the amount itself. A negative amount lowers the balance, 300 and
    // -240 leaving 60, and nothing here stops it at zero, so callers compare the price first.
    database.Run(
        "INSERT INTO duel_points (user_id, points) VALUES (?, ?) "
        "ON CONFLICT (user_id) DO UPDATE SET points = points + excluded.points",
        {user, points});
}

bool IsDuelSignedByGame(const Request& request) {
    const std::string path(Text::TrimStart(request.path, "/"));
    // The signature is the middle 16 of the MD5's 32 hex digits, taken over the salt, a slash and
    // the path without its leading slash.
    return request.Header("auth") == Encoding::ToHex(Crypto::Md5(kDuelAuthSalt.Text() + "/" + path)).substr(8, 16);
}

std::string DuelDelivered(const std::string& message, std::string answer) {
    // Call this after the database writes: the exception replaces only the answer, and what the
    // route has stored stays done.
    if (DuelServer::TakeLostReply(message)) throw std::runtime_error("the reply to " + message + " was lost");
    return answer;
}

std::string DuelData(Value data) { return Json::Write(ValueMap{{"data", std::move(data)}}); }

std::string DuelError(const std::string& error) { return Json::Write(ValueMap{{"err", error}}); }

}  // namespace standins
