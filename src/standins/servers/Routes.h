#pragma once

#include "standins/servers/Service.h"

namespace standins {

class Database;

/// The seasonal competition, whose week the switch reply dates and the live-events server keeps.
inline constexpr const char* kCompetitionEventId = "event12402";

/// The clock, the restriction check and the settings file.
std::vector<Route> GameRoutes();
/// The privilege cards of each user id: bought with a paid order of the operator's, claimed once a day.
std::vector<Route> CardRoutes(Database& database);
/// The duel profiles of each user id: "register" fetches (by GET) or stores one (by POST), "seticon" changes its
/// picture.
std::vector<Route> DuelProfileRoutes(Database& database);
/// The duel server: the configuration, the queue that pairs each player with a bot of its own, the matches, their
/// scores and claims, and each user's duel points (DuelServer.h).
std::vector<Route> DuelRoutes(Database& database);
/// The point shop of the duel server, which sells for the points of DuelRoutes, and the duel points of the daily tasks.
std::vector<Route> DuelShopRoutes(Database& database);
/// The recharge events, one after the other from the first question: each counts purchases for a week, and its rows
/// can be claimed for two days more.
std::vector<Route> RechargeRoutes(Database& database);
/// The switches and their extensions, and the celebrations.
std::vector<Route> ActivityRoutes(Database& database);
/// The celebrations whose switches are on: their tasks of this and last week and of this month, and each player's
/// totals, which the uploads add to.
std::vector<Route> CelebrationRoutes(Database& database);
/// Whether the switch table has that switch on.
bool SwitchIsOn(std::string_view name);
/// The accounts with their saves, which tell the duel server of each player's runs (DuelTables.h), and the purchase
/// log.
std::vector<Route> CloudSaveRoutes(Database& database);
std::vector<Route> LogRoutes();
/// The developer's users server: the automatic accounts, their sessions and profiles. A session's storage keys are
/// for `storageUrl`.
std::vector<Route> UsersRoutes(Database& database, std::string storageUrl);
/// The cloud-save storage: each account's object, read and written with the keys of a sign-in.
std::vector<Route> StorageRoutes(Database& database);
/// The developer's live-events server: the server time, the running events and each account's best scores.
std::vector<Route> LiveEventRoutes(Database& database);
/// The publisher's profile service, which tells the player's country.
std::vector<Route> ProfileRoutes();
/// The regional analytics service, which keeps each event that it is sent with its verdict on the signature.
std::vector<Route> EventRoutes(Database& database);
/// The regional identity service, which keeps each account's real-name record: only the birth date and an id.
std::vector<Route> IdentityRoutes(Database& database);
/// The attribution service, which keeps each start and event that the attribution SDK reports.
std::vector<Route> AttributionRoutes(Database& database);
/// The operator's log service, which keeps each log entry and tracking call that the operator's SDK hands on.
std::vector<Route> OperatorLogRoutes(Database& database);
/// The legal site: its index, the licence, the terms of use, the privacy policy and the cookie policy.
std::vector<Route> LegalRoutes();
/// The publisher's online services: no churn recommendation and no news, and the older news feed with an empty
/// channel. Pictures that the news names are found only when a test feeds them.
std::vector<Route> PublisherRoutes();
/// The web pages that the main menu links to, and this device's stand-in app store: a page for each app with a button
/// that installs it, and the page that an installed app opens on.
std::vector<Route> PageRoutes(Database& database);
/// The cross-promotion server: the window of the sibling games' promotion, a week before today to a month after.
std::vector<Route> CrossPromotionRoutes();

}  // namespace standins
