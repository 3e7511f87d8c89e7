/*
 * Stores and serves the duel profiles, one row per user, with the name, the icon and the platform
 * kept as text. Both routes take the user from the path, write first and then answer by reading
 * the row back, so the reply shows what is stored. The queue in the duel routes needs such a row
 * before it gives out a ticket.
 */
#include "engine/core/Json.h"
#include "standins/servers/Database.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/DuelTables.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

// Sent along with the error text when the user has no stored profile.
constexpr int kNoSuchUser = 11;
constexpr size_t kProfileUserSegment = 1;

std::string ProfileOf(Database& database, const std::string& user) {
    const auto rows = database.Run("SELECT name, icon, platform FROM duel_profiles WHERE user_id = ?", {user});
    if (rows.empty()) return Json::Write(ValueMap{{"err", "no such user"}, {"errcode", kNoSuchUser}});
    return Json::Write(
        ValueMap{{"data", ValueMap{{"name", rows[0][0]}, {"icon", rows[0][1]}, {"platform", rows[0][2]}}}});
}

/// A member of the body as the game sends it: text.
std::string ProfileMember(const Request& request, std::string_view key) {
    // A body that is no map, or lacks the member, gives empty text rather than null, which the
    // table's NOT NULL columns would refuse.
    const Value& value = request.json.IsMap() ? request.json[key] : Value();
    return value.IsNull() ? std::string() : value.ToString();
}

/// "register/user": GET fetches the profile; POST stores the three members, replacing an older profile.
std::string RegisterProfile(Database& database, const Request& request) {
    // The count is the index plus one: the user at index 1 needs two segments. Checked before the
    // look-up below.
    if (!request.HasSegments(kProfileUserSegment + 1)) return DuelError(kDuelBadPath);
    const std::string& user = request.segments.at(kProfileUserSegment);
    if (request.method == "POST") {
        database.Run(
            "INSERT OR REPLACE INTO duel_profiles (user_id, name, icon, platform) VALUES (?, ?, ?, ?)",
            {user, ProfileMember(request, "name"), ProfileMember(request, "icon"), ProfileMember(request, "platform")});
    }
    // Thrown after the write, so the profile is stored although the caller gets no reply; sending
    // it again replaces it with the same values.
    if (DuelServer::TakeLostReply("register")) throw std::runtime_error("the reply to register was lost");
    return ProfileOf(database, user);
}

/// "seticon/user": changes a stored profile's picture.
std::string SetProfileIcon(Database& database, const Request& request) {
    if (!request.HasSegments(kProfileUserSegment + 1)) return DuelError(kDuelBadPath);
    const std::string& user = request.segments.at(kProfileUserSegment);
    // For an unknown user this changes no row, and the read that follows answers "no such user".
    database.Run("UPDATE duel_profiles SET icon = ? WHERE user_id = ?", {ProfileMember(request, "icon"), user});
    return ProfileOf(database, user);
}

}  // namespace

// The handlers hold the database by reference, so it has to outlive the routes.
std::vector<Route> DuelProfileRoutes(Database& database) {
    return {{"register", [&database](const Request& request) { return RegisterProfile(database, request); }},
            {"seticon", [&database](const Request& request) { return SetProfileIcon(database, request); }}};
}

}  // namespace standins
