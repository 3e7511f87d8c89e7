#pragma once

#include "foundation/Prelude.h"

/// Sign-in, leaderboard and achievements of the social platform.
namespace SocialFeatures {

/// False while there is no service to sign in to, so that retrying is pointless.
inline bool CanSignIn() {
    PENDING();
    return false;
}
inline void Auth_InBootTime(Action<bool> callback) {
    PENDING();
    callback(false);
}
inline void Leaderboard_OpenWindow() { PENDING(); }
inline void Achievements_OpenWindow() { PENDING(); }
inline void Leaderboard_UpdateScore(int64_t /*score*/) { PENDING(); }
inline void Achievements_SetAsCompleted(const std::string& /*id*/) { PENDING(); }
inline void Achievements_FlushAll(Action<> callback = nullptr) {
    PENDING();
    callback();
}

inline int64_t m_bestScore = 0;
inline int64_t m_unpostedScore = 0;
inline std::string m_unpostedAchievements;  // ids joined by "-"

inline std::string GetUnpostedAchievements() {
    PENDING();
    return m_unpostedAchievements;
}
inline void SetUnpostedAchievements(const std::string& ids) {
    PENDING();
    if (!ids.empty()) m_unpostedAchievements = ids;
}

}  // namespace SocialFeatures
