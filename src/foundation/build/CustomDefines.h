/*
 * Keeps a set of boolean switches in one inline variable shared by the whole program, with a
 * reading function for each. The functions look at the variable on every call, so a switch set at
 * startup needs no rebuild, while one changed later would reach only the calls that follow.
 */
#pragma once

/// Developer switches, all off as shipped.
namespace Tarvo::CustomDefines {

struct Switches {
    bool forceBadDeviceStorage = false;
    bool useProductionLinks = false;
    bool keepAllSpawners = false;
    bool forceConsole = false;
    bool forceGamepad = false;
    // Stored apart from noProbex: setting one leaves the other as it was.
    bool probexBuild = false;
    bool noProbex = false;
    bool useLocalRemoteConfig = false;
    bool forceUserAsChurner = false;
    bool ignoreCloudSaveNewerVersionChecks = false;
    bool godMode = false;
    bool playerDisableBoostDrain = false;
    bool playerDisableHealthDrain = false;
};

/// Change it only before the game starts.
inline Switches selected;

// These return copies, so a switch can be changed only through selected.
inline bool ForceBadDeviceStorage() { return selected.forceBadDeviceStorage; }
inline bool UseProductionLinks() { return selected.useProductionLinks; }
inline bool KeepAllSpawners() { return selected.keepAllSpawners; }
inline bool ForceConsole() { return selected.forceConsole; }
inline bool ForceGamepad() { return selected.forceGamepad; }
inline bool ProbexBuild() { return selected.probexBuild; }
inline bool NoProbex() { return selected.noProbex; }
inline bool UseLocalRemoteConfig() { return selected.useLocalRemoteConfig; }
inline bool ForceUserAsChurner() { return selected.forceUserAsChurner; }
inline bool IgnoreCloudSaveNewerVersionChecks() { return selected.ignoreCloudSaveNewerVersionChecks; }
inline bool GodMode() { return selected.godMode; }
inline bool PlayerDisableBoostDrain() { return selected.playerDisableBoostDrain; }
inline bool PlayerDisableHealthDrain() { return selected.playerDisableHealthDrain; }

}  // namespace Tarvo::CustomDefines
