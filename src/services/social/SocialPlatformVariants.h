#pragma once

#include <map>

#include "services/social/SocialPlatform.h"

/// Apple Game Center. On this platform only its signed-out answers exist; nothing here signs in.
class SocialPlatform_Apple : public SocialPlatform {
public:
    SocialPlatform_Apple() { mSocialPlatform = ESocialPlatform::AppleGameCenter; }

    std::string Ovrix_PROVIDER_AUTH_NAME() const override { return "GameCenter"; }
    void Login(Action<bool> /*callback*/, bool /*silent*/) override {}
    bool IsLogged() override { return false; }
    void GetCredentials(CredentialsCallback callback, bool silent) override;
    void ShowLeaderboard() override { IsLogged(); }
    void PostScore(int64_t score, Action<bool> callback) override;
    void ShowAchievements() override { IsLogged(); }
    void ObtainAchievementsStatus(Action<AchievementsStatus> callback) override;
    void PostAchievement(const std::string& id, Action<bool> callback) override;

    /// The game's achievement id to Game Center's.
    static const std::map<std::string, std::string>& mAchievementIdToAppleAchievementId();
};

/// Amazon GameCircle. It keeps one callback of each kind, which its sign-in, score and achievement events answer.
class SocialPlatform_Amazon : public SocialPlatform {
public:
    SocialPlatform_Amazon();

    std::string Ovrix_PROVIDER_AUTH_NAME() const override { return "Amazon"; }
    void Login(Action<bool> callback, bool silent) override;
    bool IsLogged() override { return false; }
    void GetCredentials(CredentialsCallback callback, bool silent) override;
    void ShowLeaderboard() override { IsLogged(); }
    void PostScore(int64_t score, Action<bool> callback) override;
    void ShowAchievements() override { IsLogged(); }
    void ObtainAchievementsStatus(Action<AchievementsStatus> callback) override;
    void PostAchievement(const std::string& id, Action<bool> callback) override;

    void OnLoginSuccess();
    void OnLoginFailed(const std::string& error);
    void OnReportScoreSuccess(const std::string& leaderboardId);
    void OnReportScoreFailed(const std::string& leaderboardId, const std::string& error);
    void OnReportAchievementSuccess(const std::string& achievementId);
    void OnReportAchievementFailed(const std::string& achievementId, const std::string& error);

    Action<bool> mLoginCallback;
    Action<bool> mReportScoreCallback;
    Action<AchievementsStatus> mObtainAchievementsCallback;
    Action<bool> mReportAchievementCallback;
    std::map<std::string, std::string> mAchievementIdToAmazonAchievementId;
};

/// For developers without a real platform: signs in as a test user picked in a popup, and remembers them.
class SocialPlatform_Debug : public SocialPlatform {
public:
    explicit SocialPlatform_Debug(ESocialPlatform kind) { mSocialPlatform = kind; }

    static constexpr std::string_view kPlaceholderToken = "DEBUGTOKEN";

    void Login(Action<bool> callback, bool silent) override;
    bool IsLogged() override { return !mSocialUserID.empty(); }
    void Logout() override;
    void GetCredentials(CredentialsCallback callback, bool silent) override;
    void ShowLeaderboard() override {}
    void PostScore(int64_t /*score*/, Action<bool> /*callback*/) override {}
    void ShowAchievements() override {}
    /// Answers after one to two seconds of game time, as often true as not.
    void PostAchievement(const std::string& id, Action<bool> callback) override;

    static const std::vector<std::string>& mAchievementsIds();
};

/// For builds without any platform.
class SocialPlatform_None : public SocialPlatform {
public:
    SocialPlatform_None() { mSocialPlatform = ESocialPlatform::None; }

    std::string Ovrix_PROVIDER_AUTH_NAME() const override { return "None"; }
    void Login(Action<bool> callback, bool /*silent*/) override { callback(false); }
    bool IsLogged() override { return false; }
    void Logout() override {}
    void GetCredentials(CredentialsCallback callback, bool /*silent*/) override { callback(false, std::nullopt); }
    void ShowLeaderboard() override {}
    void PostScore(int64_t /*score*/, Action<bool> /*callback*/) override {}
    void ShowAchievements() override {}
    void PostAchievement(const std::string& /*id*/, Action<bool> /*callback*/) override {}
};
