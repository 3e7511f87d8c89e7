/*
 * Builds the set of local servers around one database, and points the game's settings at the ports
 * they were given. StartServers creates the set anew and StopServers deletes it, also at engine
 * shutdown. The query functions read what the routes have stored in the same database, and return
 * nothing while no servers run.
 */
#include "standins/servers/Servers.h"

#include "engine/core/Frame.h"
#include "engine/core/Json.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Setting.h"
#include "standins/servers/Database.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/DuelTables.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

/// The developer's servers take their paths with the "/".
std::string WithoutSlash(const std::string& url) { return url.substr(0, url.size() - 1); }

// Takes the first list by value so that it can grow it and hand it back. The order counts, since a
// service uses the first route that matches: routes joined earlier win over later ones.
std::vector<Route> Joined(std::vector<Route> first, const std::vector<Route>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Members are built from top to bottom and destroyed from bottom to top. The database must stay
// first, because the routes hold references to it and may use it until their service has joined
// its threads.
struct RegionalServers {
    Database database{Paths::Data() / "standins" / "servers.db"};
    Service game{"game",
                 Joined(Joined(Joined(Joined(Joined(GameRoutes(), CardRoutes(database)), DuelProfileRoutes(database)),
                                      DuelRoutes(database)),
                               DuelShopRoutes(database)),
                        RechargeRoutes(database))};
    Service cloudSave{"cloudSave", CloudSaveRoutes(database)};
    Service activity{"activity", ActivityRoutes(database)};
    Service log{"log", LogRoutes()};
    Service pages{"pages", PageRoutes(database)};
    Service crossPromotion{"crossPromotion", CrossPromotionRoutes()};
    Service storage{"storage", StorageRoutes(database)};
    // Needs the storage server's port, so `storage` has to be declared above it.
    Service users{"users", UsersRoutes(database, WithoutSlash(storage.Url()))};
    Service profile{"profile", ProfileRoutes()};
    Service liveEvents{"liveEvents", LiveEventRoutes(database)};
    Service identity{"identity", IdentityRoutes(database)};
    Service events{"events", EventRoutes(database)};
    Service attribution{"attribution", AttributionRoutes(database)};
    Service operatorLog{"operatorLog", OperatorLogRoutes(database)};
    Service legal{"legal", LegalRoutes()};
    Service publisher{"publisher", PublisherRoutes()};
};

RegionalServers* running = nullptr;  // not a static object, whose threads would be joined after main

void StopServers() {
    // Comes before the delete, so that the duel code is handed null while the database still
    // exists.
    UseDuelDatabase(nullptr);
    // Clears `running` before the servers go down. Deleting null does nothing, so stopping twice,
    // or before any start, is harmless.
    delete std::exchange(running, nullptr);
}

FRAME_SYSTEM(Phase::Shutdown, StopServers);

// Parses the first column of each row, so the query has to select the JSON text first.
std::vector<Value> KeptJson(const char* query) {
    std::vector<Value> kept;
    if (!running) return kept;
    for (const Database::Row& row : running->database.Run(query)) kept.push_back(Json::Parse(row.at(0).AsString()));
    return kept;
}

}  // namespace

void StartServers() {
    // A repeated start replaces the old servers. They must be gone before the new ones open the
    // same database file.
    StopServers();
    DuelServer::Reset();
    running = new RegionalServers;
    Setting::SetDefault("regional.gameUrl", running->game.Url());
    Setting::SetDefault("cloudSave.url", running->cloudSave.Url());
    Setting::SetDefault("activity.url", running->activity.Url());
    Setting::SetDefault("regional.logUrl", running->log.Url());
    Setting::SetDefault("links.parents", running->pages.Url() + "parents");
    Setting::SetDefault("links.recordFiling", running->pages.Url() + "record-filing");
    Setting::SetDefault("links.surveyHost", running->pages.Url());
    Setting::SetDefault("device.storeUrl", running->pages.Url() + "store/");
    Setting::SetDefault("device.appsUrl", running->pages.Url() + "apps/");
    Setting::SetDefault("regional.crossPromotionUrl", running->crossPromotion.Url());
    Setting::SetDefault("S3BaseURL", WithoutSlash(running->storage.Url()));
    Setting::SetDefault("gameServer.usersUrl", WithoutSlash(running->users.Url()));
    Setting::SetDefault("gameServer.liveEventsUrl", running->liveEvents.Url() + "ZQX");
    Setting::SetDefault("gameServer.demoUrl", WithoutSlash(running->users.Url()));
    Setting::SetDefault("gameServer.dataDeletionUrl", running->pages.Url() + "ZQE/DataDeletionRequest");
    Setting::SetDefault("regional.realNameUrl", running->identity.Url());
    Setting::SetDefault("publisher.profileUrl", running->profile.Url() + "profile/?epoch=1");
    Setting::SetDefault("regionalEvents.url", running->events.Url());
    Setting::SetDefault("attribution.serviceUrl", running->attribution.Url());
    Setting::SetDefault("operator.logUrl", running->operatorLog.Url());
    Setting::SetDefault("legal.url", WithoutSlash(running->legal.Url()));
    Setting::SetDefault("publisher.servicesUrl", WithoutSlash(running->publisher.Url()));
    Setting::SetDefault("publisher.oldNewsUrl", WithoutSlash(running->publisher.Url()));
}

std::vector<Servers::KeptEvent> Servers::UserEvents() {
    std::vector<KeptEvent> kept;
    if (!running) return kept;
    for (const Database::Row& row : running->database.Run("SELECT document, verdict FROM user_events ORDER BY id")) {
        // A document that does not parse is kept as the text value of its column, so a test can
        // still see it.
        kept.push_back({Json::TryParse(row.at(0).AsString()).value_or(row.at(0)), row.at(1).AsString() == "accepted"});
    }
    return kept;
}

std::vector<Value> Servers::AttributionRecords() {
    return KeptJson("SELECT record FROM attribution_records ORDER BY id");
}

bool StoreHasInstalled(const std::string& appId) {
    // The result is a bool, so one row of any content is enough. The check of `running` comes
    // first because the query goes through it.
    return running && !running->database.Run("SELECT 1 FROM installed_apps WHERE app_id = ?", {appId}).empty();
}

std::vector<Value> Servers::OperatorLog() { return KeptJson("SELECT entry FROM operator_log ORDER BY id"); }

}  // namespace standins
