/*
 * Answers sign-in, profile and ping requests for game accounts, with accounts and sessions kept in
 * two database tables. A sign-in reads the credentials, creates, adopts or checks an account, then
 * opens a session row. The profile update afterwards has to present that session's token together
 * with the account id. Success is JSON under "response"; a refusal is JSON under "error" with
 * status 200, so a client tells them apart by the body. The routes hold a reference to the
 * database, which must outlive them.
 */
#include <variant>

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

// Sent as a length of time (86400) in sessionExpiry, whereas the storage lifetime below is added
// to the clock and sent as a point in time.
constexpr int kSessionSeconds = 24 * 3600;
constexpr int kStorageSeconds = 3600;
constexpr int kSocialSeconds = -1;  // the automatic account never runs out
// The reason code in the refusal's data, shared by a wrong password and a missing session. The
// next constant is the outer error code, the same for each refusal.
constexpr int kAuthFailed = -6;
constexpr int kAuthErrorCode = -7;
constexpr int kUnauthorized = 401;
constexpr const char* kBucket = "gulpy-saves";

// Two hex digits per byte, so NewSecret(8) is 16 characters long.
std::string NewSecret(int bytes) { return Encoding::ToHex(Crypto::RandomBytes(bytes)); }

// The table holds this digest and not the password itself. A stored password can therefore be
// compared but not read back.
std::string Digest(const std::string& password) { return Encoding::ToHex(Crypto::Sha256(password)); }

/// The same automatic id always gives the same account id, so a server that lost its file knows the player again.
std::string TarvoIdOf(const std::string& automaticId) {
    // A "T" and the first 15 of the digest's 64 hex digits make a 16-character id. Changing the
    // prefix or the length would give a returning player another id once the account row is gone.
    return "T" + Text::ToUpper(Encoding::ToHex(Crypto::Sha256("tarvo:" + automaticId)).substr(0, 15));
}

// The password field has two meanings: FindAccount fills it with the stored digest, while an
// account that leaves SignIn carries the plain text.
struct Account {
    std::string automaticId;
    std::string password;
    std::string tarvoId;
    std::string alias;
    std::string profileImage;
    std::string state;
};

/// The users server's own error reply, which the command envelope carries as text in its message.
Reply Refusal(int failureReason, std::string_view failureMessage) {
    // This object is turned into text first and then set as a string inside the outer error. A
    // reader parses twice: the body, then its message.
    const Value usersError = ValueMap{
        {"error", ValueMap{{"name", "AuthError"},
                           {"message", failureMessage},
                           {"code", kAuthErrorCode},
                           {"data", ValueMap{{"failureReason", failureReason}, {"failureMessage", failureMessage}}}}}};
    return {.status = 200,
            .body = Json::Write(ValueMap{{"error", ValueMap{{"message", Json::Write(usersError)},
                                                            {"name", "AuthError"},
                                                            {"status", std::to_string(kUnauthorized)}}}})};
}

// Looks an account up by its automatic id. The result holds the digest in its password field until
// SignIn has compared it.
std::optional<Account> FindAccount(Database& database, const std::string& automaticId) {
    const auto rows =
        database.Run("SELECT password_digest, tarvo_id, alias, profile_image FROM game_accounts WHERE automatic_id = ?",
                     {automaticId});
    if (rows.empty()) return std::nullopt;
    return Account{automaticId,           rows[0][0].AsString(), rows[0][1].AsString(),
                   rows[0][2].AsString(), rows[0][3].AsString(), "Authenticated"};
}

// Expects the plain password and digests it here. Alias and picture are not part of the insert;
// UpdateProfile writes them later.
void StoreAccount(Database& database, const Account& account) {
    database.Run("INSERT INTO game_accounts (automatic_id, password_digest, tarvo_id) VALUES (?, ?, ?)",
                 {account.automaticId, Digest(account.password), account.tarvoId});
}

/// A new account, a known one with its password, or one that this server has forgotten and takes on trust.
std::variant<Account, Reply> SignIn(Database& database, const std::string& id, const std::string& password) {
    // No id means a first visit. The client learns the made-up id ("A" and 16 hex digits) and the
    // 32-digit password from the session reply, and must send both next time.
    if (id.empty()) {
        Account account{.automaticId = "A" + NewSecret(8), .password = NewSecret(16), .state = "NewUser"};
        account.tarvoId = TarvoIdOf(account.automaticId);
        StoreAccount(database, account);
        return account;
    }
    std::optional<Account> known = FindAccount(database, id);
    // The password that comes with an unknown id becomes that account's password, and later
    // sign-ins are compared with it.
    if (!known) {
        Account adopted{.automaticId = id, .password = password, .tarvoId = TarvoIdOf(id), .state = "Authenticated"};
        StoreAccount(database, adopted);
        return adopted;
    }
    if (known->password != Digest(password)) return Refusal(kAuthFailed, "Wrong password");
    // The digest gives way to the plain text because Session sends this field back as automaticPW;
    // a client that stored the digest would fail its next sign-in.
    known->password = password;
    return *known;
}

// Adds a new row per sign-in and leaves earlier rows alone. The storage keys are saved beside the
// token, and the reply repeats the token inside cloudCredentials.
Value Session(Database& database, const Account& account, const std::string& storageUrl) {
    const std::string sessionToken = NewSecret(16);
    const std::string accessKey = "AK" + Text::ToUpper(NewSecret(8));
    const std::string secretKey = NewSecret(20);
    // Read once so that the row and both expiry fields of the reply agree: at 1000 all three say
    // 4600.
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    database.Run(
        "INSERT INTO game_sessions (session_token, tarvo_id, access_key, secret_key, expires) VALUES (?, ?, ?, ?, ?)",
        {sessionToken, account.tarvoId, accessKey, secretKey, now + kStorageSeconds});
    return ValueMap{{"tarvoID", account.tarvoId},
                    {"savePath", account.tarvoId},
                    {"bucket", kBucket},
                    {"sessionToken", sessionToken},
                    {"sessionExpiry", kSessionSeconds},
                    {"cloudCredentialsExpiry", now + kStorageSeconds},
                    {"socialExpiry", kSocialSeconds},
                    {"authState", account.state},
                    {"upgradeAvailable", false},
                    {"cloudSaveAvailable", true},
                    {"automaticID", account.automaticId},
                    {"automaticPW", account.password},
                    {"authType", "AUTOMATIC"},
                    {"alias", account.alias},
                    {"profileImage", account.profileImage},
                    {"cloudCredentials", ValueMap{{"AccessKeyId", accessKey},
                                                  {"SecretAccessKey", secretKey},
                                                  {"BaseURL", storageUrl},
                                                  {"S3Region", "local"},
                                                  {"SessionToken", sessionToken},
                                                  {"Expiration", now + kStorageSeconds}}}};
}

Reply Auth(Database& database, const std::string& storageUrl, const Request& request) {
    // Upper-cased before the comparison, so "automatic" is accepted too.
    const std::string method = Text::ToUpper(request.Param("authMethod"));
    if (method != "AUTOMATIC") return Refusal(-5, "Unknown auth method");
    const Value credentials = Json::TryParse(request.Param("credentials")).value_or(Value());
    // A value that is not text counts as empty, and an empty id leads SignIn to create an account.
    const std::string id = credentials["socialID"].IsString() ? credentials["socialID"].AsString() : "";
    const std::string password = credentials["accessToken"].IsString() ? credentials["accessToken"].AsString() : "";
    const auto signedIn = SignIn(database, id, password);
    if (const Reply* refused = std::get_if<Reply>(&signedIn)) return *refused;
    return {.body = Json::Write(ValueMap{{"response", Session(database, std::get<Account>(signedIn), storageUrl)}})};
}

/// The account of a valid session, or nothing.
std::optional<std::string> SessionAccount(Database& database, const Request& request) {
    // Token and account id must match in the same row, so a token does not work with another
    // account's id.
    const auto rows = database.Run("SELECT tarvo_id FROM game_sessions WHERE session_token = ? AND tarvo_id = ?",
                                   {request.Param("sessionToken"), request.Param("tarvoID")});
    if (rows.empty()) return std::nullopt;
    return rows[0][0].AsString();
}

// The storage address is unused but stays in the signature, since the route helper takes one
// function type for its handlers.
Reply UpdateProfile(Database& database, const std::string&, const Request& request) {
    const std::optional<std::string> tarvoId = SessionAccount(database, request);
    if (!tarvoId) return Refusal(kAuthFailed, "No valid session");
    // The account id comes from the session row, and both columns are overwritten together.
    database.Run("UPDATE game_accounts SET alias = ?, profile_image = ? WHERE tarvo_id = ?",
                 {request.Param("alias"), request.Param("profileImage"), *tarvoId});
    return {.body = Json::Write(ValueMap{{"response", ValueMap{{"alias", request.Param("alias")}}}})};
}

/// The account library's own answer: the users server's reply itself, without the command envelope.
Reply DemoAuth(Database& database, const std::string& storageUrl, const Request& request) {
    // Runs the ordinary sign-in with all its effects on the database, then takes one layer off a
    // refusal: the text that Refusal put into the message becomes the whole body.
    const Reply reply = Auth(database, storageUrl, request);
    const Value envelope = Json::Parse(reply.body);
    if (envelope.Contains("response")) return reply;
    return {.body = envelope["error"]["message"].AsString()};
}

}  // namespace

std::vector<Route> UsersRoutes(Database& database, std::string storageUrl) {
    // Turns a plain function into a route by binding the two shared arguments. The address is
    // copied into each route, the database only referenced.
    const auto route = [&database, storageUrl](std::string path,
                                               Reply (*answer)(Database&, const std::string&, const Request&)) {
        return Route{.path = std::move(path), .reply = [&database, storageUrl, answer](const Request& request) {
                         return answer(database, storageUrl, request);
                     }};
    };
    return {route("Auth", Auth),
            route("MetaData", UpdateProfile),
            route("CHINA_ZQE/Auth", DemoAuth),
            {"Ping", [](const Request&) { return std::string(R"({"response":{"Pong":true}})"); }}};
}

}  // namespace standins
