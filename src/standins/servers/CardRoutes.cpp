/*
 * Serves the day cards: what a card still pays, its purchase against a paid order, and the daily
 * claim. The handlers check the path first, then load a `CardState` from the database, change it
 * and store it again. Purchases also write the order's id to a second table, which keeps one order
 * from counting twice. Days are whole numbers counted in UTC, so a card's span and its last claim
 * can be compared directly.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Setting.h"
#include "standins/operator/OrderBook.h"
#include "standins/servers/Database.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

// The same setting as the game's, so that the two agree on the signature.
const Setting kCardAuthSalt{"regional.authSalt", "reef"};

constexpr int kCardDone = -1;
constexpr int kCardRefused = 1;
constexpr int64_t kSecondsPerDay = 24 * 3600;
// Segment 0 is the route's own name, which is why each handler asks for one segment more than it
// has arguments.
constexpr size_t kUserSegment = 1;

struct CardKind {
    const char* code;
    int64_t days;
};
constexpr CardKind kCardKinds[] = {{"w", 7}, {"m", 30}};

std::optional<int64_t> DaysOf(const std::string& code) {
    for (const CardKind& kind : kCardKinds) {
        if (code == kind.code) return kind.days;
    }
    return std::nullopt;
}

// Whole days since the Unix epoch, so the day changes at midnight UTC: second 172799 is still in
// day 1, second 172800 starts day 2.
int64_t Today() { return DateTime::UtcNow().ToUnixSeconds() / kSecondsPerDay; }

std::string CardDone(ValueMap data = {}) {
    return Json::Write(ValueMap{{"data", std::move(data)}, {"errcode", kCardDone}});
}

std::string CardRefused(std::string_view why) { return Json::Write(ValueMap{{"errcode", kCardRefused}, {"err", why}}); }

constexpr const char* kBadPath = "bad path";

/// A card covers the days from `first` to `last`, and each of them pays once.
struct CardState {
    int64_t first = 0;
    // One less than `first`, so a default state covers no day at all and is never active.
    int64_t last = -1;
    // -1 matches no real day, and means that nothing was claimed yet.
    int64_t claimedDay = -1;

    bool Active() const { return first <= Today() && Today() <= last; }
    bool DrawnToday() const { return claimedDay == Today(); }
    // Today counts only until it is claimed. A "w" card bought on day 100 runs to day 106 and has
    // 6 + 1 = 7 claims left, and 6 after the first claim. Days that passed unclaimed are lost.
    int64_t ClaimsLeft() const { return Active() ? last - Today() + (DrawnToday() ? 0 : 1) : 0; }
};

std::optional<CardState> Load(Database& database, const std::string& user, const std::string& card) {
    const auto rows =
        database.Run("SELECT first_day, last_day, claimed_day FROM cards WHERE user_id = ? AND card = ?", {user, card});
    if (rows.empty()) return std::nullopt;
    return CardState{rows[0][0].ToInt64(), rows[0][1].ToInt64(), rows[0][2].ToInt64()};
}

void Store(Database& database, const std::string& user, const std::string& card, const CardState& state) {
    database.Run(
        "INSERT OR REPLACE INTO cards (user_id, card, first_day, last_day, claimed_day) VALUES (?, ?, ?, ?, ?)",
        {user, card, state.first, state.last, state.claimedDay});
}

/// "querycardinfo/user/card"
std::string CardInfo(Database& database, const Request& request) {
    if (!request.HasSegments(3)) return CardRefused(kBadPath);
    const std::string& user = request.segments.at(kUserSegment);
    const std::string& card = request.segments.at(2);
    if (!DaysOf(card)) return CardRefused("unknown card");
    // A user without a row gets the default state, and so a successful reply with no card and no
    // days, not a refusal.
    const CardState state = Load(database, user, card).value_or(CardState{});
    return CardDone({{"hasCard", state.Active()},
                     {"dailyRewardDrawn", state.Active() && state.DrawnToday()},
                     {"dayRemain", state.ClaimsLeft()}});
}

/// The game signs the path that it sent with the salt that both know.
bool IsSigned(const Request& request) {
    const std::string path(Text::TrimStart(request.path, "/"));
    const std::string digest = Encoding::ToHex(Crypto::Md5(kCardAuthSalt.Text() + "/" + path));
    // Only the middle 16 of the digest's 32 hex digits are sent and compared.
    return request.Header("auth") == digest.substr(8, 16);
}

bool IsPaid(const std::string& transaction) {
    const std::vector<Order> orders = OrderBook::All();
    return std::ranges::any_of(orders, [&](const Order& order) { return order.id == transaction; });
}

/// "purchasecard/user/transaction/card": a paid order starts a card, or lengthens the running one; an order that was
/// registered before changes nothing, and succeeds again.
std::string CardPurchase(Database& database, const Request& request) {
    if (!request.HasSegments(4)) return CardRefused(kBadPath);
    const std::string& user = request.segments.at(kUserSegment);
    const std::string& transaction = request.segments.at(2);
    const std::string& card = request.segments.at(3);
    const std::optional<int64_t> days = DaysOf(card);
    if (!days) return CardRefused("unknown card");
    if (!IsSigned(request)) return CardRefused("bad auth");
    // Looked up before the payment, so a repeated report succeeds without adding days again.
    if (!database.Run("SELECT 1 FROM card_orders WHERE transaction_id = ?", {transaction}).empty()) return CardDone();
    if (!IsPaid(transaction)) return CardRefused("unknown order");

    CardState state = Load(database, user, card).value_or(CardState{});
    // A new card starts with its last day set to yesterday, so that adding the days makes today
    // count: 7 days from day 100 end on day 106. A running card skips this and keeps its remaining
    // days: one that ends on day 102 then ends on day 109.
    if (!state.Active()) state = {.first = Today(), .last = Today() - 1, .claimedDay = state.claimedDay};
    state.last += *days;
    Store(database, user, card, state);
    database.Run("INSERT INTO card_orders (transaction_id, user_id, card) VALUES (?, ?, ?)", {transaction, user, card});
    return CardDone();
}

/// "withdrawcardreward/user/card"
std::string CardClaim(Database& database, const Request& request) {
    if (!request.HasSegments(3)) return CardRefused(kBadPath);
    const std::string& user = request.segments.at(kUserSegment);
    const std::string& card = request.segments.at(2);
    std::optional<CardState> state = Load(database, user, card);
    if (!state || !state->Active()) return CardRefused("no card");
    if (state->DrawnToday()) return CardRefused("already drawn today");
    state->claimedDay = Today();
    Store(database, user, card, *state);
    // Thrown after the claim is stored: the reward counts as drawn although the game gets no
    // reply, and a second try is refused as already drawn today.
    if (DuelServer::TakeLostReply("withdrawcardreward")) throw std::runtime_error("the reply to the claim was lost");
    return CardDone();
}

}  // namespace

// The handlers hold a reference to the database, which must outlive the routes.
std::vector<Route> CardRoutes(Database& database) {
    return {{"querycardinfo", [&database](const Request& request) { return CardInfo(database, request); }},
            {"purchasecard", [&database](const Request& request) { return CardPurchase(database, request); }},
            {"withdrawcardreward", [&database](const Request& request) { return CardClaim(database, request); }}};
}

}  // namespace standins
