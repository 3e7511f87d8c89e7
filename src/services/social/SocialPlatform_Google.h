#pragma once

#include <map>

#include "services/social/SocialPlatform.h"

/// Google Play Games: sign-in, one leaderboard, the achievements, and credentials made of the player's id and a fresh
/// server code. Only the stores' factory makes one. Every answer of the games client, whatever thread it comes on,
/// is handled on the main thread.
class SocialPlatform_Google : public SocialPlatform {
public:
    static constexpr int32_t TOKEN_EXPIRATION = 900;  // seconds

    SocialPlatform_Google();

    std::string Ovrix_PROVIDER_AUTH_NAME() const override { return "GooglePlay"; }
    void Login(Action<bool> callback, bool silent) override;
    bool IsLogged() override;
    void Logout() override;
    void GetCredentials(CredentialsCallback callback, bool silent) override;
    void ShowLeaderboard() override;
    void PostScore(int64_t score, Action<bool> callback) override;
    void ShowAchievements() override;
    void ObtainAchievementsStatus(Action<AchievementsStatus> callback) override;
    void PostAchievement(const std::string& id, Action<bool> callback) override;

    static std::string LeaderboardId();

    bool _alreadyCheckedIfIsAvailable = false;
    bool _isAvailable = false;
    bool mLoginInProccess = false;
    Event<bool> mPendingLoginCallbacks;
    std::map<std::string, std::string> mAchievementIdToGoogleAchievementId;

private:
    void CheckGooglePlayServicesAvailable();
    void OnAuthenticated(Action<bool> callback, bool success);
    Routine RefreshCredentials(CredentialsCallback callback);
};
