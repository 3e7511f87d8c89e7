#include "engine/core/Json.h"
#include "standins/servers/Database.h"
#include "standins/servers/DuelTables.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

constexpr const char* kNotEnoughPoints = "not enough pvp point";
constexpr int kAlreadyClaimedToday = 80;

/// The seven skins of three duel sharks, and a shark of its own.
const std::vector<DuelOffer> kCurrentOffers = {
    {"pvpshop_1", "Skin DarkHammer Hero", 240}, {"pvpshop_2", "Skin LordSnappy Base", 80},
    {"pvpshop_3", "Skin LordSnappy Pro", 160},  {"pvpshop_4", "Skin LordSnappy Hero", 240},
    {"pvpshop_5", "Skin Magmajira Base", 100},  {"pvpshop_6", "Skin Magmajira Pro", 200},
    {"pvpshop_7", "Skin Magmajira Hero", 300},  {"pvpshop_8", "vodorivovu", 600},
};

/// What the shop offered before: accessories and babies.
const std::vector<DuelOffer> kOlderOffers = {
    {"pvpold_1", "TarvoD Chain", 120},
    {"pvpold_2", "Punk Wig", 90},
    {"pvpold_3", "Moustache", 60},
    {"pvpold_4", "Baby Seal", 150},
    {"pvpold_5", "Fireworks Accessory", 110},
    {"pvpold_6", "Baby Astronaut", 200},
    {"pvpold_7", "Baby Parrot", 150},
    {"pvpold_8", "vodorivovu", 600},
};

/// The duel points that a daily task pays, by the game's task id.
int DailyTaskPoints(const std::string& task) {
    constexpr const char* kDuelTask = "9";
    constexpr int kDuelTaskPoints = 20;
    return task == kDuelTask ? kDuelTaskPoints : 0;
}

/// Only once the route has checked that the path has it.
const std::string& Segment(const Request& request, size_t index) { return request.segments.at(index); }

/// "shop/user": the offers by key, each with the name of its item and its price.
std::string ShopRoute(Database&, const Request&) {
    const DuelShopOrder order = DuelShopOrdered();
    const std::vector<DuelOffer>& offers = DuelShopCatalogue(order.older);
    Value items = Value::NewMap();
    for (size_t i = 0; i < offers.size() && static_cast<int>(i) < order.offers; ++i)
        items.Set(offers[i].key, ValueMap{{"name", offers[i].name}, {"price", offers[i].price}});
    return DuelData(ValueMap{{"items", items}});
}

/// "purchase/user/key": takes the price once for each user and offer, and answers with the balance left.
std::string PurchaseRoute(Database& database, const Request& request) {
    if (!request.HasSegments(3)) return DuelError(kDuelBadPath);
    const std::string& user = Segment(request, 1);
    const std::string& key = Segment(request, 2);
    const DuelOffer* offer = FindDuelOffer(key);
    if (!offer) return DuelError("no such offer");
    if (!database.Run("SELECT 1 FROM duel_purchases WHERE user_id = ? AND offer_key = ?", {user, key}).empty())
        return DuelError("Error 1062: Duplicate entry '" + user + "-" + key + "' for key 'PRIMARY'");
    if (DuelPointsOf(database, user) < offer->price) return DuelError(kNotEnoughPoints);
    database.Run("INSERT INTO duel_purchases (user_id, offer_key) VALUES (?, ?)", {user, key});
    AddDuelPoints(database, user, -offer->price);
    return DuelDelivered("purchase", DuelData(ValueMap{{"balance", DuelPointsOf(database, user)}}));
}

/// "dailyevent/user/task/day", signed: pays a daily task's points once for each user, task and day.
std::string DailyEventRoute(Database& database, const Request& request) {
    if (!IsDuelSignedByGame(request)) return DuelError("bad auth");
    if (!request.HasSegments(4)) return DuelError(kDuelBadPath);
    const std::string& user = Segment(request, 1);
    const std::string& task = Segment(request, 2);
    const std::string& day = Segment(request, 3);
    const int points = DailyTaskPoints(task);
    if (points == 0) return DuelError("no such task");
    if (!database.Run("SELECT 1 FROM duel_daily_claims WHERE user_id = ? AND task = ? AND day = ?", {user, task, day})
             .empty()) {
        return Json::Write(
            ValueMap{{"err", ValueMap{{"errcode", kAlreadyClaimedToday}, {"msg", "already claimed today"}}}});
    }
    database.Run("INSERT INTO duel_daily_claims (user_id, task, day) VALUES (?, ?, ?)", {user, task, day});
    AddDuelPoints(database, user, points);
    return DuelDelivered("dailyevent", DuelData(ValueMap{{"pvppoint", DuelPointsOf(database, user)}}));
}

}  // namespace

const std::vector<DuelOffer>& DuelShopCatalogue(bool older) { return older ? kOlderOffers : kCurrentOffers; }

const DuelOffer* FindDuelOffer(const std::string& key) {
    for (const bool older : {false, true}) {
        for (const DuelOffer& offer : DuelShopCatalogue(older)) {
            if (key == offer.key) return &offer;
        }
    }
    return nullptr;
}

std::vector<Route> DuelShopRoutes(Database& database) {
    const auto on = [&database](std::string (*answer)(Database&, const Request&)) {
        return [&database, answer](const Request& request) { return answer(database, request); };
    };
    return {{"shop", on(ShopRoute)}, {"purchase", on(PurchaseRoute)}, {"dailyevent", on(DailyEventRoute)}};
}

}  // namespace standins
