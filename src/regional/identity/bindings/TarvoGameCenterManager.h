/*
 * Lets callers use leaderboards, achievements and sign-in without checking the edition: the calls
 * do nothing and the player counts as signed out. Instance gives an empty handle until Initialise
 * has made the object.
 */
#pragma once

#include "foundation/Prelude.h"

/// Leaderboards and achievements, which this edition does not have.
class TarvoGameCenterManager : public Component {
public:
    static Handle<TarvoGameCenterManager> Instance() { return s_instance; }
    static void Initialise();

    void PostScore(int64_t score) {}
    void PostAchievement(std::string_view achievementId) {}
    void ShowLeaderboard() {}
    void ShowAchievements() {}
    void AttemptAutoLogin() {}
    void GoogleSignOut() {}
    /// Never answers.
    void GooglePlaySignIn(bool silent, bool showError, Action<bool> callback) {}
    // Stays false even after GooglePlaySignIn, which ignores its callback.
    bool IsGooglePlaySignedIn() const { return false; }

private:
    static inline Handle<TarvoGameCenterManager> s_instance;

    REGISTERED(TarvoGameCenterManager, Component);
};
