#pragma once

#include <optional>
#include <string>
#include <vector>

class RemoteConfigManager;

/// Decides whether this version must be updated before it may be played. With the settings as they start, it need not.
namespace ForceAppUpdate {

inline std::string mMinAppVersionAllowed;
inline std::vector<std::string> mUpdateAppVersions;  // consulted only while there is no minimum
inline std::string mMinOSversion;                    // older devices could not install the update
inline std::vector<std::string> mExcludedDeviceModels;
inline bool mPopupAlreadyShown = false;

/// A text that is no version is logged, and never demands an update.
bool IsAppUpdateRequired();
/// Once for each process.
void ShowAppUpdateMessage();
void LoadRemoteConfiguration(RemoteConfigManager& provider);

/// The API level. Both give nothing when the device does not answer.
std::optional<std::string> GetDeviceOSVersion();
std::optional<std::string> GetDeviceModel();

}  // namespace ForceAppUpdate
