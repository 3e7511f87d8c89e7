#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"

class SharkRecord;
enum class SharkType : int;

/// The regional features' own values in the save, and a few of their helpers.
namespace QRV::QRVTool {

inline constexpr const char* versionSuffixFile = "versionSuffix";

// A key is a path with dots (UserDataKey.h). Until the save is loaded, reads give the default and writes are lost.
// A write changes the save in memory only.
DateTime getUserDataByKey(std::string_view key, DateTime defaultValue);
bool getUserDataByKey(std::string_view key, bool defaultValue);
std::string getUserDataByKey(std::string_view key, std::string_view defaultValue);
std::string getUserDataByKey(std::string_view key, const char* defaultValue);
int getUserDataByKey(std::string_view key, int defaultValue);
float getUserDataByKey(std::string_view key, float defaultValue);
void setUserDataByKey(std::string_view key, DateTime value);
/// A bool, a text, an int or a float.
void setUserDataByKey(std::string_view key, Value value);
/// The stored map itself, or null.
Value getUserDataDictionaryByKey(std::string_view key);
void setUserDataDictionaryByKey(std::string_view key, Value dictionary);
void resetUserDataDictionaryByKey(std::string_view key);

std::string VersionSuffix();
DateTime InstallDateTime();

Ref<SharkRecord> sharkStats(SharkType sharkType);
/// Whether a basic shark of type `from` or later can be played: the bar that the event modes and the shark home set.
bool hasPlayableBasicSharkFrom(SharkType from);
/// The same for a mode's button, whose one-time badge is raised, and noted under `hintKey`, the first time it is true.
bool isModeUnlocked(SharkType from, std::string_view hintKey, bool& needNewHint);
/// False when the shark could be played already.
bool UnlockShark(SharkType sharkType, const std::string& source);
/// Adds one to the inventory.
bool archiveShopItem(const std::string& itemId);

void setParentAndReset(const Handle<Transform>& transform, const Handle<Transform>& parent);
/// The two largest units, in the player's language.
std::string formatTimeSpan(TimeSpan span);
bool IsDeviceTablet();
std::string getAppRateURL(const std::string& applicationId);

}  // namespace QRV::QRVTool
