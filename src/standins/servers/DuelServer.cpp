/*
 * Holds the orders that tests give the duel server and hands them out to its routes. One mutex
 * guards all of the shared state, so a test may change an order while a server thread reads it.
 * Orders last until Reset, which leaves the database pointer as it is.
 */
#include "standins/servers/DuelServer.h"

#include <map>
#include <mutex>

#include "standins/servers/Database.h"
#include "standins/servers/DuelTables.h"

namespace standins {
namespace {

std::mutex controlMutex;
std::map<std::string, int> lostReplies;
bool neverPair = false;
bool olderShop = false;
int shopOffers = kDuelShopOffers;
Database* duelDatabase = nullptr;  // the running servers'

}  // namespace

void UseDuelDatabase(Database* database) {
    const std::lock_guard lock(controlMutex);
    duelDatabase = database;
}

void DuelServer::LoseReplies(const std::string& message, int times) {
    const std::lock_guard lock(controlMutex);
    lostReplies[message] = times;
}

bool DuelServer::TakeLostReply(const std::string& message) {
    const std::lock_guard lock(controlMutex);
    const auto found = lostReplies.find(message);
    if (found == lostReplies.end() || found->second <= 0) return false;
    // An order of 2 loses two replies: the count falls to 1, then to 0, and an entry at 0 loses
    // nothing more.
    --found->second;
    return true;
}

void DuelServer::NeverPair(bool never) {
    const std::lock_guard lock(controlMutex);
    neverPair = never;
}

bool DuelNeverPairs() {
    const std::lock_guard lock(controlMutex);
    return neverPair;
}

void DuelServer::SetShopOffers(bool olderCatalogue, int offers) {
    const std::lock_guard lock(controlMutex);
    olderShop = olderCatalogue;
    shopOffers = offers;
}

DuelShopOrder DuelShopOrdered() {
    const std::lock_guard lock(controlMutex);
    // Both values are read under one lock, so they come from the same SetShopOffers call.
    return {olderShop, shopOffers};
}

void DuelServer::Reset() {
    {
        const std::lock_guard lock(controlMutex);
        lostReplies.clear();
        neverPair = false;
        olderShop = false;
        shopOffers = kDuelShopOffers;
    }
    ResetDuelBot();
}

int DuelServer::Points(const std::string& user) {
    const std::lock_guard lock(controlMutex);
    // The lock spans the query, so UseDuelDatabase waits for it to end before changing the
    // pointer.
    return duelDatabase ? DuelPointsOf(*duelDatabase, user) : 0;
}

void DuelServer::SetPoints(const std::string& user, int points) {
    const std::lock_guard lock(controlMutex);
    if (!duelDatabase) return;
    duelDatabase->Run("INSERT OR REPLACE INTO duel_points (user_id, points) VALUES (?, ?)", {user, points});
}

}  // namespace standins
