#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The way to the developer's Android plug-in and to a few facts of the platform.
namespace TarvoNativeBinding {

std::string PersistentDataPath();
inline std::string GetExternalStorageDir() { return PersistentDataPath(); }
std::string GetBundleVersion();

bool HasCutout();
std::array<int16_t, 4> GetCutoutOffsets_LeftRightTopBottom();

/// From now on the plug-in tells TarvoNativeReceiver when the television is unplugged.
void AddHdmiPlugReceiver();
void GetGPGAccessToken();

/// In this edition no box is shown and no answer comes.
void ShowMessageBox(std::string_view title, std::string_view message, int msg_id = -1);
void ShowMessageBoxWithButtons(std::string_view title, std::string_view message, std::string_view ok_button,
                               std::string_view cancel_button, int msg_id = -1);

// This edition answers the rest without asking the plug-in, and callers rely on these very answers.
inline std::string GetAndroidID() { return "0123456789"; }
inline std::string GetAdvertisingIdentifier() { return "0123456789"; }
inline bool IsLimitAdTrackingEnabled() { return false; }
inline std::string GetUserLocation() { return "XX"; }

inline int GetNumGamepads() { return 0; }
inline bool IsHardwareKeyboardAvailable() { return false; }
inline bool IsAndroidTVDevice() { return false; }
inline bool IsIPodMusicPlaying() { return false; }
inline int GetMessageBoxButtonPressed() { return 0; }

inline bool IsAppInstalled(std::string_view app_package_name) { return false; }
inline std::string GetAppVersion(std::string_view app_package_name) { return "NA"; }
inline std::optional<std::string> GetInstallReferrer() { return std::nullopt; }
inline std::string GetInstallerPackageName(std::string_view appPackageName) { return {}; }

inline bool HasPermission(std::string_view permission) { return true; }
inline void TryShowPermissionExplanation(std::string_view permission, std::string_view messageTitle,
                                         std::string_view messageInfo) {}
inline bool ShouldShowRequestPermissionRationale(std::string_view permission) { return true; }
inline void OpenSettingsPage() {}

inline int GetMemoryUsage() { return 0; }
inline int GetTotalMemoryPSS() { return 0; }
inline int64_t GetMaxHeapMemory() { return 0; }
inline int64_t GetUsedHeapMemory() { return 0; }
inline int64_t GetMaxDeviceMemory() { return 0; }
inline int64_t GetAvailableDeviceMemory() { return 0; }
inline int64_t GetDeviceMemoryThreshold() { return 0; }

}  // namespace TarvoNativeBinding
