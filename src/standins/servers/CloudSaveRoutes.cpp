/*
 * Keeps one cloud save for each token and carries out the orders on it: check, register, move, log
 * in, check the login and upload. `OrderRoute` wraps each order in the same steps, a digest check
 * before it and a reply code for storage errors after it. Orders that touch an existing save go
 * through `Authenticate` first. A login records the device and a login time, and later orders
 * compare against them to notice that another device has taken over.
 */
#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "standins/servers/Database.h"
#include "standins/servers/DuelTables.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

// These numbers select the route for an incoming order, so they have to match what the game sends.
enum OrderType { kCheck = 0, kMove = 1, kLogin = 2, kOnlineCheck = 3, kUpload = 4, kRegister = 9 };

enum Code {
    kDone = 200,
    kNoCloudSave = 243,
    kLoggedIn = 260,
    kOnline = 270,
    kUploaded = 271,
    kOtherDevice = 272,
    kStorageError = 273,
    kLoginRefused = 279,
    kHasCloudSave = 291,
    kDamagedOrder = 400,
};

struct Account {
    std::string device;  // of the latest login
    int64_t loginTime = 0;
    std::string gameData;  // Base64, as it came
};

std::string UpperMd5(BytesView data) { return Text::ToUpper(Encoding::ToHex(Crypto::Md5(data))); }

// The token goes into the digest, so two accounts with the same password store different values.
std::string PasswordDigest(const Value& order) {
    return Encoding::ToHex(Crypto::HmacSha256(order["Token"].AsString(), order["PassWord"].AsString()));
}

Value Reply(Code code) { return ValueMap{{"recode", static_cast<int>(code)}}; }

/// Nothing for an unknown account or a wrong password.
std::optional<Account> Authenticate(Database& database, const Value& order) {
    const auto rows =
        database.Run("SELECT device, login_time, game_data FROM cloud_saves WHERE token = ? AND password_digest = ?",
                     {order["Token"], PasswordDigest(order)});
    if (rows.empty()) return std::nullopt;
    return Account{rows[0][0].AsString(), rows[0][1].AsInt64(), rows[0][2].AsString()};
}

// The update goes by the token alone, so callers must have authenticated the order before.
void StoreSave(Database& database, const Value& order) {
    // What is stored must decode at the next login.
    const Bytes save = Encoding::FromBase64(order["GameData"].AsString());
    database.Run("UPDATE cloud_saves SET game_data = ? WHERE token = ?", {order["GameData"], order["Token"]});
    NoteSavedRuns(database, save);  // the duel opponents score by the runs that it tells
}

Value Check(Database& database, const Value& order) {
    const bool isKnown = !database.Run("SELECT 1 FROM cloud_saves WHERE token = ?", {order["Token"]}).empty();
    return Reply(isKnown ? kHasCloudSave : kNoCloudSave);
}

Value Register(Database& database, const Value& order) {
    // A token that is already registered keeps its password and its save, and the reply is the
    // same as for a new one.
    database.Run("INSERT OR IGNORE INTO cloud_saves (token, password_digest) VALUES (?, ?)",
                 {order["Token"], PasswordDigest(order)});
    return Reply(kDone);
}

Value Move(Database& database, const Value& order) {
    Register(database, order);
    // `Register` leaves a known token as it is, so this is where a wrong password for it shows,
    // before its save could be overwritten.
    if (!Authenticate(database, order)) return Reply(kLoginRefused);
    StoreSave(database, order);
    return Reply(kDone);
}

Value Login(Database& database, const Value& order) {
    const std::optional<Account> account = Authenticate(database, order);
    if (!account) return Reply(kLoginRefused);
    // Login times always grow, even for two logins in the same second: with 1000 stored and the
    // clock at 1000, the new one is 1001. `CheckOnline` relies on this to tell the earlier login
    // from the later.
    const int64_t loginTime = std::max(DateTime::UtcNow().ToUnixSeconds(), account->loginTime + 1);
    database.Run("UPDATE cloud_saves SET device = ?, login_time = ? WHERE token = ?",
                 {order["MacSting"], loginTime, order["Token"]});

    const Value reply = Reply(kLoggedIn);
    reply.Set("request", std::to_string(loginTime));
    // The digest is taken over the decoded bytes, while "stream" carries the save in Base64.
    reply.Set("MD5", UpperMd5(Encoding::FromBase64(account->gameData)));
    reply.Set("stream", account->gameData);
    return reply;
}

Value CheckOnline(Database& database, const Value& order) {
    const std::optional<Account> account = Authenticate(database, order);
    if (!account) return Reply(kLoginRefused);
    // Equal only for the latest login; any login since then has changed the stored time.
    return Reply(account->loginTime == order["lastLoginTime"].AsInt64() ? kOnline : kOtherDevice);
}

Value Upload(Database& database, const Value& order) {
    const std::optional<Account> account = Authenticate(database, order);
    if (!account) return Reply(kLoginRefused);
    // Only the device of the latest login may upload, so an older device can't overwrite the newer
    // one's progress.
    if (account->device != order["MacSting"].AsString()) return Reply(kOtherDevice);
    StoreSave(database, order);
    return Reply(kUploaded);
}

Route OrderRoute(Database& database, OrderType type, Value (*carryOut)(Database&, const Value&)) {
    const auto answer = [&database, carryOut](const Request& request) {
        // Checked over the raw body before the order runs, so a damaged one changes nothing.
        if (request.md5 != UpperMd5(request.body)) return Json::Write(Reply(kDamagedOrder));
        try {
            // Only an `IoError` becomes a reply code; other exceptions leave the handler.
            return Json::Write(carryOut(database, request.json));
        } catch (const IoError&) {
            return Json::Write(Reply(kStorageError));
        }
    };
    return {"upload", answer, type};
}

}  // namespace

std::vector<Route> CloudSaveRoutes(Database& database) {
    // The order routes keep a reference to the database, which must outlive them. "onlog" takes no
    // part in the digest check and answers the same to any request.
    return {OrderRoute(database, kCheck, Check),
            OrderRoute(database, kMove, Move),
            OrderRoute(database, kLogin, Login),
            OrderRoute(database, kOnlineCheck, CheckOnline),
            OrderRoute(database, kUpload, Upload),
            OrderRoute(database, kRegister, Register),
            {"onlog", [](const Request&) { return "success"; }}};
}

}  // namespace standins
