#pragma once

#include "app/progress/BizLogic.h"
#include "engine/core/Value.h"
#include "sharks/SharkType.h"

class GulpySharkLogger;
class RemoteConfigManager;

/// Business rules that features share: who a piece of content is for, what a reward is, and how a lost run is made
/// good.
namespace GameProgress {

ENUM(EHiddenFor, Unknown, Children, Adults, Adults_AnalyticsIN, Adults_AnalyticsOUT, Adults_MarketingIN,
     Adults_MarketingOUT);

constexpr int USERS_IN_CLEAN_GROUP_PER_1000 = 10;
constexpr int JSONVersion = 7;  // the newest criteria that this game understands
constexpr const char* DATE_FORMAT = "yyyy-MM-dd";

inline bool mGameRunRecoveryDisabled = false;
inline bool mMultiplyCoinsRecoveryDisabled = false;

/// Runs before the save is loaded: starts the clocks of `BizLogic` and draws a new player's control group.
void Init();
void ReviewGameProgressAtLaunch();
void LoadRemoteConfiguration(RemoteConfigManager& provider);
bool IAP_IsPayer();
bool IsLaboratoyAvailable();

/// Whether every condition of the map holds now. An unreadable one fails, with an error on `channel`.
bool MeetsCriteria(const Value& criteria, GulpySharkLogger& channel);
/// Whether the user is in one of the comma-separated `EHiddenFor` groups.
bool MustBeHiddenFor(std::string_view groups);

// A reward's SKU is a shark's name, "Coins", "Gems" or a shop item's id.
bool IsRewardSkuAShark(std::string_view sku);
SharkType GetRewardSkuShark(std::string_view sku);
bool IsRewardSkuCurrency(std::string_view sku);
bool IsRewardSkuAnItem(std::string_view sku);
bool IsRewardSkuValid(std::string_view sku);
bool OwnsReward(const std::string& sku);
/// Currency flies in from the transform or position, when there is one.
void ApplyReward(const std::string& sku, int amount, Handle<Transform> from, bool autoEquip);
void ApplyRewardFromPosition(const std::string& sku, int amount, std::optional<Vector3> position, bool autoEquip);

/// Notes the run in progress in the preferences, in case the process dies.
void BackupGameRunProgress(int coins, int gems);
void BackupGameCoinsMultiply(int coins, int multiplier);
/// Whether the noted run is owed to the player; with `showPopup` it is also offered.
Task<bool> CheckGameRunRecoveryAsync(bool showPopup);

}  // namespace GameProgress
