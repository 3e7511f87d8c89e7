/*
 * Holds the values as inline variables, so that all sources which include the header share one
 * copy of each. Nothing here loads, saves or locks them: the initial values hold until other code
 * assigns new ones. GameProgress fills in some of them at the launch.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "services/device/PlatformUtils.h"

/// Business values that many features read, and the bookkeeping about the player that the save keeps. Times are local.
namespace GameProgress::BizLogic {

// Only AvailableForFree makes ReviewGameProgressAtLaunch give the player the map.
ENUM(EGameMapFlow, AvailableInShop, AvailableInGame, AvailableForFree);

inline DateTime m_lastSaved;  // the time of the launch until a save is loaded
inline DateTime m_lastPlayed;
inline DateTime m_firstGame;
inline DateTime m_lastIAPDone;
inline int DailyRewardCounter = 0;
inline int DailyRewardTotalConsecutiveDays = 0;
inline DateTime m_dailyRewardLastCollected;
inline bool ControlsDevadaShown = false;
inline bool ControlsDAZShown = false;
inline int m_evolveScreenVisits = 0;
inline int m_facebookLikePrompts = 0;
inline int m_twitterFollowPrompts = 0;
// Set by GameProgress::IsLaboratoyAvailable whenever it is called.
inline bool m_hasEverUnlockedDodovLab = false;
inline bool SpecialSharkLabAlert = false;
inline int m_numHighscoreAchieved = 0;
inline int m_storeVisits = 0;
inline int m_adsStartedCount = 0;
inline int m_adsSessionsWithAnyAdShownCount = 0;
inline bool mCloudSaveBonusRewarded = false;
inline int m_playedSessionsNeededToUnlockSecretArea = 3;

inline int mSaveMe_SecondsToWait = 3;
inline int mSaveMe_MaxTotalSaves = 8;
// Separate from SaveMe_MaxNumSaveMeVideos further down, which starts at 1; changing one leaves the
// other as it is.
inline int mSaveMe_MaxVideoAdsAllowed = 2;
inline bool mSaveMe_LastSaveAtLastGemsSlot = true;
inline bool mSaveMe_AdsSavesAdvanceGemsSlots = false;
inline bool mSaveMe_FreeSavesAdvanceGemsSlots = false;
// Six costs, each double the one before, while mSaveMe_MaxTotalSaves allows eight saves: an index
// of 6 or 7 would lie past the end.
inline std::vector<int> mSaveMe_GemsSlotsCost{1, 2, 4, 8, 16, 32};

inline bool m_enabledContactButton = true;
inline bool m_forceContactUsWebsite = false;
inline std::string m_forceContactUsWebsiteUntilVersion;
inline std::string m_contactUsURL;

inline bool mIsAdsFree = false;
inline int mResultsVideoAdMultiplier = 2;
inline std::string mResultsVideoAdMultiplierTID = "TID_ADSWATCH_RESULTS";
inline int mResultsAdsFreeMultiplier = 2;

inline EGameMapFlow mGameMapFlow = EGameMapFlow::AvailableInShop;
inline int mGameMapAvailableInGameSinceGameRun = 2;
// GameProgress::Init sets this to the present time only if it has no value yet.
inline DateTime m_AppStartedOrResumedAt;
inline int m_ovrixLoginRetriesInterval = 30;
inline int m_maxDaysAllowedForLiveEvent = 60;
inline bool m_getTimeFromServerInLiveEvents = false;

inline bool m_frameRateEnabled = false;
inline bool m_frameRateAt60fps = false;
inline bool m_frameRateChanged = false;
inline PlatformUtils::DeviceType m_frameRateMinDeviceType = PlatformUtils::DeviceType::ultra;
// This and the next flag are independent, and nothing here keeps both from being true.
inline bool m_frameRateSet30fpsByDefault = false;
inline bool m_frameRateSet60fpsByDefault = false;

inline bool m_sharkUpgradesUsingADS = false;
inline std::string m_offersIcon = "Pig";
inline bool m_userInCleanGroup = false;  // the control group, which experiments, events and offers leave alone
inline int m_lastGameRunRecovered = 0;
inline bool m_FBCloudGamingTournamentsEnabled = false;
inline int SaveMe_MaxNumSaveMeVideos = 1;

inline bool IsAdsFree() { return mIsAdsFree; }
// Changes the value in memory only; saving it is up to the caller.
inline void SetIsAdsFree(bool adsFree) { mIsAdsFree = adsFree; }

}  // namespace GameProgress::BizLogic
