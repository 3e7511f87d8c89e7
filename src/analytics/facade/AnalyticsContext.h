#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/AnalyticsSubjects.h"
#include "engine/core/DateTime.h"
#include "sharks/SharkType.h"

/// What the facade knows about the player besides the arguments of a report. The save keeps the totals; the values of
/// a run start afresh with each run. Times are in seconds.
namespace TarvoAnalytics {

inline constexpr int NUM_SHARKS = kSharkTypeCount;
inline constexpr int NUM_LEVELS = 21;
template <class T>
using PerShark = std::array<T, NUM_SHARKS>;
template <class T>
using PerSharkLevel = PerShark<std::array<T, NUM_LEVELS>>;
using AreaTimes = engine::OrderedMap<Area, float>;

inline constexpr PerShark<const char*> SHARK_NAME = {"Reef",
                                                     "Mako",
                                                     "Hammerhead",
                                                     "Tiger",
                                                     "GreatWhite",
                                                     "Megalodon",
                                                     "Horror",
                                                     "Ice",
                                                     "Robo",
                                                     "Alien",
                                                     "Mosasaur",
                                                     "XenoShark",
                                                     "Pyro",
                                                     "Box",
                                                     "Narwhal",
                                                     "MobyDick",
                                                     "Ghost",
                                                     "Dino",
                                                     "Vodorivovu",
                                                     "Wereshark",
                                                     "Devada",
                                                     "Sharkjira",
                                                     "Abysshark",
                                                     "Kraken",
                                                     "Luminite",
                                                     "HammerheadEvolved",
                                                     "MosasaurEvolved",
                                                     "SharkjiraEvolved",
                                                     "TigerEvolved",
                                                     "XenoSharkEvolved",
                                                     "AbyssharkEvolved",
                                                     "Vevarara",
                                                     "Viking",
                                                     "CookieCutter",
                                                     "VevararaEvolved",
                                                     "Tylosaur",
                                                     "Hyppocampus"};
static_assert(SHARK_NAME.back() != nullptr, "every shark needs its name in the reports");
inline constexpr const char* BTN_ORIGIN_MAINMENU = "main_menu";
inline constexpr const char* BTN_ORIGIN_POPUP_TAB = "popup_tab";
inline constexpr const char* BANK_RESULT_SUCCESS = "Success";
inline constexpr const char* BANK_RESULT_FAIL = "Fail";
inline constexpr const char* kNoUpsell = "UNDEFINED";

/// One level-up of a run. Its figures cover all runs of the shark: at the level just left, and at every level.
struct LevelUpData {
    std::string sharkName;
    int levelReached = 0;
    int64_t scorePerLevel = 0;
    int timePerLevel = 0;
    int coinsPerLevel = 0;
    int gemsPerLevel = 0;
    int64_t scoreSinceFirstLevel = 0;
    int timeSinceFirstLevel = 0;
    int coinsSinceFirstLevel = 0;
    int gemsSinceFirstLevel = 0;
    int coinsBalance = 0;
    int gemsBalance = 0;
};

struct BossesKilledData {
    Boss boss = Boss::None;
    int spawned = 0;
    int killed = 0;
};

struct InvadersBattleStruct {
    InvaderArchetype invaderIA{};
    SharkType sharkName{};
    EInvadersBattleResult result{};
    std::string spawnerSku;
    std::string coordinates;
};

/// As the about panel shows it. Nothing in this edition sets it.
inline AnalyticsState analyticsState = AnalyticsState::ANALYTICS_NOT_LOADED;

// Identity
inline std::optional<std::string> m_UserGUID = "unknown";
inline std::string m_InstallerPackageName = "unknown";
inline bool m_IsFirstTimeInstall = true;

// Sessions and days
inline int m_SessionNum = 1;
inline std::array<int, 7> m_sessionsPerDay{};  // runs started, by day number modulo 7
inline int m_GameDay = 0;
inline int m_DaysInARow = 0;
inline int m_RealDay = 0;
inline int m_LastRealDay = 0;
inline int m_DaysSinceLastPlayed = 0;
inline engine::DateTime m_pauseDateTime;
inline int64_t m_TotalAppOpenTime = 0;
inline float m_AppOpenTimeAtLastSave = 0;
inline bool m_GamePlaySessionWasStarted = false;
inline bool m_GamePlaySessionRunning = false;
inline bool m_adShowedInThisSession = false;
inline int m_KeepPlayedTime = 0;
inline std::string m_GameDayList;
inline std::map<ELoadingTimesAction, engine::DateTime> mLoadingTimesStartedAt;

// The first-time funnel
inline bool m_IsUserInFirstTimeFunnel = true;
inline int mLastFirstFunnelStep = -1;
inline int64_t m_LastFunnelEventTime = 0;

// All runs
inline int m_GameLoopCount = 0;
inline int m_GameLoopDone = 0;
inline int m_NonPersistentGameLoopCount = 0;
inline int m_GamesSinceLastLevelUp = 0;
inline int m_SaveMeUseCount = 0;
inline int m_AreaPortalsEntered = 0;
inline int m_TimeSpentInGame = 0;
inline int64_t m_ScoreTotal = 0;
inline int m_CoinsCollectedTotal = 0;
inline int m_GemsCollectedTotal = 0;
inline PerShark<int> m_TimeShark{};
inline PerShark<int64_t> m_ScoreShark{};
inline PerShark<int> m_CoinsCollectedShark{};
inline PerShark<int> m_GemsCollectedShark{};
inline PerSharkLevel<int> m_TimeSharkLevel{};
inline PerSharkLevel<int64_t> m_ScoreSharkLevel{};
inline PerSharkLevel<int> m_CoinsCollectedSharkLevel{};
inline PerSharkLevel<int> m_GemsCollectedSharkLevel{};

// This run. "Previous" is at its last level-up, and "Level" since then.
inline std::string m_GameRunId;
inline std::string m_KilledBy = "Unknown";
inline int64_t m_LevelScorePrevious = 0;
inline int m_LevelTimePrevious = 0;
inline int m_LevelCoinsPrevious = 0;
inline int m_LevelGemsPrevious = 0;
inline int m_GameCoinsSpent = 0;
inline int m_GameLevelCoinsSpent = 0;
inline int m_GameGemsSpent = 0;
inline int m_GameLevelGemsSpent = 0;
inline std::vector<LevelUpData> m_LevelUpDatas;
inline engine::OrderedMap<Boss, BossesKilledData> m_bossesKilled;
inline int m_CountObjectsFound = 0;
inline std::string m_NamesObjectsFound;
inline std::string m_AreaPortalName;
inline int m_XmasGiftsCollected = 0;
inline bool m_GiantCrabCaveFound = false;
inline int m_nbMapUsed = 0;
inline int m_nbGoldRushDone = 0;
inline std::vector<InvadersBattleStruct> mInvadersBattleStruct;
inline int mInvadersSessionId = 0;

// The shark as it starts the run, with its equipment
inline float m_initHealth = 0;
inline float m_initHealthDrain = 0;
inline float m_initSpeed = 0;
inline float m_initBoostTime = 0;
inline float m_initGoldRushDuration = 0;
inline float m_initGoldRushPointsMultiplier = 0;

// Money
inline int m_TotalDollarsPurchased = 0;
inline int m_TotalPurchaseCount = 0;
inline int m_TotalOfferPurchaseCount = 0;
inline int m_TotalCoinsSpent = 0;
inline int m_TotalGemsSpent = 0;
inline int m_TotalCoinsPurchased = 0;
inline int m_TotalGemsPurchased = 0;
inline int BuyNumber = 0;
inline bool mIsPayingSession = false;

// The store, and what the player could not afford
inline std::string m_UpsellSource = kNoUpsell;
inline std::string m_UpSellItem = kNoUpsell;
inline std::string m_UpsellCurrencyType;
inline int m_UpsellCurrencyAmount = 0;
inline EUpsellAction m_UpsellPreviousAction = EUpsellAction::None;
inline int mItemsShopEntryCounter = 0;
inline int mIAPStoreOpennedCount = 0;
inline EIAPStoreOrigin mIAPStoreOrigin = EIAPStoreOrigin::MenuButton;
inline int mIapTaskRetry = 0;
inline std::map<int, float> mIapTaskLastTimeSinceStartup;
inline int mTopUpAttent = 1;

// What is reported only once
inline std::vector<std::string> socialPlatformLoginsAreadyNotified;
inline std::optional<std::string> previousLocalizationReported;
inline bool mConsentPopupAlreadyShown = false;

/// Whole days since the start of the day of `past`, by the server's clock. These are never negative.
int GetDaysSince(engine::DateTime past);
int GetDaysSince(engine::DateTime recent, engine::DateTime past);
/// The same by the device's clock.
int GetDaysSinceTarvo(engine::DateTime past);
int64_t GetAppOpenTime();
inline int GetRealGamePlayTime() { return m_TimeSpentInGame; }

inline bool HasEverSpentMoney() { return m_TotalDollarsPurchased != 0; }
std::string GetSpenderType();
/// Only grows as the player plays, so it tells which of two saves is further on.
uint32_t CalculateGameProgress();

SharkType ActiveShark();
int SharkGrowthLevel();
/// From 0 to 10.
int GetProgressForSharkAbsolute(SharkType sharkType);
/// The same, in a band of NUM_LEVELS values of the shark's own. A locked shark gives 0.
int GetProgressForShark(SharkType sharkType);
/// These two take `none` for the active shark.
int GetSharkProgressionInt(SharkType type = SharkType{-1});
int GetSharkProgressionAbsoluteInt(SharkType type = SharkType{-1});
std::string GetSharkProgression();
/// How far the player has got with the basic sharks.
int GetMaxSharkProgression();
int GetTotalSharkProgression();

}  // namespace TarvoAnalytics
