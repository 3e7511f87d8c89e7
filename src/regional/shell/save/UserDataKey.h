/*
 * Names the dotted paths under which values lie in the save, as constants for fixed places and as
 * functions for those that depend on an id. Saved data is found by these exact texts, so changing
 * one leaves the old value unread. An id becomes part of the path, and a dot inside it would add a
 * level.
 */
#pragma once

#include <string>

/// Where the regional features keep their values in the save; see QRVTool.
namespace QRV::UserDataKey {

inline constexpr const char* RATE_ME_DONE = "rateme.done";
inline constexpr const char* RATE_ME_TIME = "rateme.time";
inline constexpr const char* keyInstallDate = "qrv.installDate";
inline constexpr const char* ANTIADDICTION_CLAIMED = "qrv.antiaddiction.claim";
inline constexpr const char* guestStart = "qrv.guest.s";
inline constexpr const char* guestTime = "qrv.guest.t";
inline constexpr const char* guestEnd = "qrv.guest.e";
inline constexpr const char* recharge = "qrv.recharge";
inline constexpr const char* rechargeID = "qrv.recharge.ID";
inline constexpr const char* task = "qrv.task";
// Lies under the same `qrv.task` as the entries of single tasks, so no task may have the id `k`.
inline constexpr const char* taskKey = "qrv.task.k";
// Ends with a dot, unlike `task`, so an id is appended directly: match 77 gives `qrv.pvp.77.c`.
inline constexpr const char* PVP = "qrv.pvp.";
inline constexpr const char* pvpPendingClaimedMatch = "qrv.pvp.pMIDs";
inline constexpr const char* missionDiscovery = "qrv.mDiscovery";
inline constexpr const char* sharkEvo = "qrv.evo";
inline constexpr const char* sharkHome = "qrv.sharkHome";

inline std::string rechargeClaimedKey(const std::string& id) { return "qrv.recharge.c." + id; }
// The brackets make a std::string first, since two C strings cannot be added. Task 12 gives
// `qrv.task.12.v`.
inline std::string taskValue(const std::string& tid) { return task + ("." + tid) + ".v"; }
inline std::string taskClaimed(const std::string& tid) { return task + ("." + tid) + ".c"; }
inline std::string pvpClaimedReward(const std::string& matchID) { return PVP + matchID + ".c"; }
inline std::string crossPromotionClaimed(const std::string& cpid) { return "qrv.cp." + cpid; }
inline std::string randomPack(const std::string& dateKey) { return "qrv.randomPack." + dateKey; }
// The details of a pack lie below the path that randomPack gives for the same date key.
inline std::string randomPackPID(const std::string& dateKey) { return randomPack(dateKey) + ".pid"; }
inline std::string randomPackGems(const std::string& dateKey) { return randomPack(dateKey) + ".gems"; }
inline std::string randomPackGemsClaimed(const std::string& dateKey) { return randomPack(dateKey) + ".claimed"; }
inline std::string randomPackPurchaseDateTime(const std::string& dateKey) { return randomPack(dateKey) + ".pDT"; }

}  // namespace QRV::UserDataKey
