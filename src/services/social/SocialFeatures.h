#pragma once

#include "foundation/Prelude.h"

/// The game's use of the social platform of features: the sign-in at boot, the leaderboard and the run's score, and the
/// achievements, which are the completed missions of seven sharks. A completed mission waits in a saved list until the
/// platform confirms its post; a score whose post failed is posted again after the next boot-time sign-in.
namespace SocialFeatures {

constexpr char DELIMITER = '-';  // between the ids of the saved list

void Auth_InBootTime(Action<bool> callback);
void Leaderboard_OpenWindow();
void Leaderboard_UpdateScore(int64_t score);
void Achievements_OpenWindow();
void RefreshAchievementsCompleted(Action<> callback);
/// Only adds the id to the list; the next flush posts it.
void Achievements_SetAsCompleted(const std::string& id);
void Achievements_FlushAll(Action<> callback = nullptr);
/// Posts the list from its end, one id at a time. At most one flush posts and one waits behind it.
Routine Achievements_FlushAll_Task(Action<> callback);

/// An empty text leaves the list as it is.
void SetUnpostedAchievements(const std::string& ids);
std::string GetUnpostedAchievements();
/// The current id of an id that older saves hold.
std::string FixAchievementNameId(const std::string& id);
bool DEV_IsPendingToFlush(const std::string& id);

inline int64_t m_bestScore = 0;
inline int64_t m_unpostedScore = 0;  // the last score whose post failed; 0 after one that succeeded
inline std::vector<std::string> m_achievementsArray;
inline bool mFlushTaskRunning = false;
inline bool mFlushTaskHasQueue = false;

}  // namespace SocialFeatures
