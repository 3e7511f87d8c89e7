/*
 * Verifies players' identity numbers and tells their age by account. A verification stores the
 * birth date with a fresh random pi, and a later query reads that row back. The age is worked out
 * at each reply from the stored date, so it grows without a new verification. Both routes take the
 * account from the second path segment, and their replies share one "errcode" field, where -1
 * means known.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "standins/servers/Database.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

constexpr int kKnown = -1;
constexpr int kNoRecord = 8;
constexpr int kNoMatch = 1;
constexpr const char* kAccountPrefix = "zqei-";
constexpr size_t kIdLength = 18;
// One weight for each of the 17 digits that precede the check character.
constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10X98765432";

/// The birth date that a well-formed identity number holds, as "yyyyMMdd"; the service keeps nothing else of it.
std::optional<std::string> BirthDateOf(std::string number) {
    // Upper case lets a final "x" match the "X" among the check characters.
    number = Text::ToUpper(number);
    if (number.size() != kIdLength) return std::nullopt;
    int sum = 0;
    for (size_t i = 0; i + 1 < kIdLength; ++i) {
        if (number[i] < '0' || number[i] > '9') return std::nullopt;
        sum += (number[i] - '0') * kWeights[i];
    }
    // The remainder picks the expected last character: a weighted sum of 24 leaves 2, which is
    // "X", and a sum of 22 leaves 0, which is "1". Eleven characters cover all the remainders.
    if (number.back() != kCheckCharacters[sum % 11]) return std::nullopt;
    const std::string birth = number.substr(6, 8);
    if (!DateTime::TryParseExact(birth, "yyyyMMdd", DateStyle::Universal)) return std::nullopt;
    return birth;
}

int AgeOf(const std::string& birth) {
    const DateTime born = DateTime::ParseExact(birth, "yyyyMMdd", DateStyle::Universal);
    const DateTime today = DateTime::UtcNow().Date();
    int age = today.Year() - born.Year();
    // The year is not counted until the birthday is reached: born on 15 June 2000, one is 19 on 14
    // June 2020 and 20 the day after.
    if (born.AddYears(age) > today) --age;
    return age;
}

Reply Known(int age, const std::string& pi) {
    return {.body = Json::Write(ValueMap{{"data", ValueMap{{"age", age}, {"pi", pi}}}, {"errcode", kKnown}})};
}

Reply Refused(int code, std::string_view why) {
    return {.body = Json::Write(ValueMap{{"errcode", code}, {"err", why}})};
}

/// The developer account id behind "zqei-", or nothing.
std::optional<std::string> AccountOf(const Request& request) {
    // "zqei-42" gives "42"; a missing segment, another prefix or the bare prefix gives nothing.
    if (request.segments.size() < 2 || !request.segments[1].starts_with(kAccountPrefix)) return std::nullopt;
    std::string account = request.segments[1].substr(std::string_view(kAccountPrefix).size());
    if (account.empty()) return std::nullopt;
    return account;
}

Reply GetRecord(Database& database, const Request& request) {
    const std::optional<std::string> account = AccountOf(request);
    if (!account) return Refused(kNoMatch, "no account");
    const auto rows = database.Run("SELECT birth_date, pi FROM identity_records WHERE account = ?", {*account});
    if (rows.empty()) return Refused(kNoRecord, "no record");
    return Known(AgeOf(rows[0][0].AsString()), rows[0][1].AsString());
}

Reply Verify(Database& database, const Request& request) {
    const std::optional<std::string> account = AccountOf(request);
    const std::optional<std::string> birth =
        request.segments.size() == 3 ? BirthDateOf(request.segments[2]) : std::nullopt;
    const Value& name = request.json["name"];
    // A bad account, number or name all get the same answer. The name need only be a non-empty
    // string; it is neither stored nor compared with the number.
    if (!account || !birth || !name.IsString() || name.AsString().empty()) {
        return Refused(kNoMatch, "name and number do not match");
    }
    // Twelve random bytes make 24 hex digits after "PI". Verifying an account again replaces both
    // its birth date and its pi, so the earlier pi is no longer found.
    const std::string pi = "PI" + Encoding::ToHex(Crypto::RandomBytes(12));
    database.Run(
        "INSERT INTO identity_records (account, birth_date, pi) VALUES (?, ?, ?) "
        "ON CONFLICT (account) DO UPDATE SET birth_date = excluded.birth_date, pi = excluded.pi",
        {*account, *birth, pi});
    return Known(AgeOf(*birth), pi);
}

}  // namespace

std::vector<Route> IdentityRoutes(Database& database) {
    const auto route = [&database](std::string path, Reply (*answer)(Database&, const Request&)) {
        // The inner lambda copies the function pointer, which is a parameter and ends with this
        // call, but refers to the database, which must outlive the routes.
        return Route{.path = std::move(path),
                     .reply = [&database, answer](const Request& request) { return answer(database, request); }};
    };
    return {route("getrealnameinfo_gov", GetRecord), route("realnameverify_gov", Verify)};
}

}  // namespace standins
