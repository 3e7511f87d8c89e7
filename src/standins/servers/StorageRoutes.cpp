/*
 * Stores and returns save files over HTTP in the manner of S3, with requests signed in their query
 * string. Each request passes Refuse first, which looks up the session of its access key, checks
 * token, expiry and signature, and then who owns the path. Transfer then writes or reads the
 * object in the database.
 */
#include <fmt/core.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "standins/servers/Database.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

constexpr int kForbidden = 403;
constexpr int kStorageNotFound = 404;
// In "/gulpy-saves/T7/slot1" segment 0 is "gulpy-saves" and segment 1, the account, is "T7".
constexpr size_t kOwnerSegment = 1;  // bucket/account

struct Session {
    std::string tarvoId;
    std::string secretKey;
    std::string sessionToken;
};

Reply Refusal(int status, std::string_view code) {
    return {.status = status,
            .body = fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Error><Code>{}</Code></Error>", code),
            .contentType = "application/xml"};
}

std::optional<Session> SessionOfKey(Database& database, const std::string& accessKey) {
    const auto rows = database.Run(
        "SELECT tarvo_id, secret_key, session_token, expires FROM game_sessions WHERE access_key = ?", {accessKey});
    if (rows.empty()) return std::nullopt;
    return Session{rows[0][0].AsString(), rows[0][1].AsString(), rows[0][2].AsString()};
}

/// The string to sign, rebuilt from the request as it came.
std::string StringToSign(const Request& request) {
    // An absent header still leaves its empty line. A GET with neither MD5 nor type, and Expires
    // 1700000000, starts with "GET", two empty lines and "1700000000".
    std::string text = request.method + "\n" + request.Header("Content-MD5") + "\n" + request.Header("Content-Type") +
                       "\n" + request.Param("Expires") + "\n";
    // The signature depends on the order of these headers. The map yields them sorted by name, in
    // the lower case that Read gave them.
    for (const auto& [name, value] : request.headers) {
        if (name.starts_with("x-amz-")) text += name + ":" + value + "\n";
    }
    return text + Encoding::UnescapeUrl(request.path);
}

/// Why the request may not touch the object, if it may not.
std::optional<Reply> Refuse(Database& database, const Request& request) {
    const std::optional<Session> session = SessionOfKey(database, request.Param("AWSAccessKeyId"));
    const std::optional<int64_t> expires = TryParseInt64(request.Param("Expires"));
    // The session is tested first because the next condition reads from it. An Expires that is no
    // number is refused like one in the past; one equal to the current second still passes.
    if (!session || request.Header("x-amz-security-token") != session->sessionToken || !expires ||
        *expires < DateTime::UtcNow().ToUnixSeconds()) {
        return Refusal(kForbidden, "InvalidSecurity");
    }
    // Uses the secret stored for the access key, so only a client that holds the same secret gets
    // the same result.
    const std::string signature = Encoding::ToBase64(Crypto::HmacSha1(session->secretKey, StringToSign(request)));
    if (signature != request.Param("Signature")) return Refusal(kForbidden, "SignatureDoesNotMatch");
    // A valid signature proves only which account is asking. This keeps account T7 out of T8's
    // objects.
    if (request.segments.size() <= kOwnerSegment || request.segments[kOwnerSegment] != session->tarvoId) {
        return Refusal(kForbidden, "AccessDenied");
    }
    return std::nullopt;
}

Reply Transfer(Database& database, const Request& request) {
    if (const std::optional<Reply> refusal = Refuse(database, request)) return *refusal;
    // The decoded path is the key, so different escapings of one path reach the same object.
    const std::string path = Encoding::UnescapeUrl(request.path);
    if (request.method == "PUT") {
        database.Run("INSERT OR REPLACE INTO storage_objects (path, data) VALUES (?, ?)",
                     {path, Encoding::ToBase64(request.body)});
        return {.body = ""};
    }
    const auto rows = database.Run("SELECT data FROM storage_objects WHERE path = ?", {path});
    if (rows.empty()) return Refusal(kStorageNotFound, "NoSuchKey");
    return {.body = Encoding::FromBase64(rows[0][0].AsString()), .contentType = "application/octet-stream"};
}

}  // namespace

std::vector<Route> StorageRoutes(Database& database) {
    return {
        {.path = "gulpy-saves", .reply = [&database](const Request& request) { return Transfer(database, request); }}};
}

}  // namespace standins
