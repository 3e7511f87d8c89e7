#pragma once

#include <map>

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

namespace Tarvo::Server {
class Error;
}

ENUM(ESocialPlatform, None, Facebook, GooglePlay, AmazonCircle, AppleGameCenter, AppleSignIn, Debug, Tarvo, Weibo);

/// The social platform that the player is signed in to: sign-in, the user's id, name and picture, credentials that the
/// game server accepts, one leaderboard and the platform's achievements. Each platform is a subclass; callers never
/// know which one they hold. The base behaviour is that of a platform where nobody is signed in.
class SocialPlatform : public Object {
public:
    using ESocialPlatform = ::ESocialPlatform;

    /// What the game server is given to prove who the player is.
    class SocialPlatformCredentials {
    public:
        /// An expiry below 1 second means none: `expiry` stays -1 and `expiresAt` is the construction time.
        SocialPlatformCredentials(std::string socialID, std::optional<std::string> accessToken, int32_t expiry);

        /// "socialID" and "accessToken", in that order; an absent token maps to an absent value.
        std::vector<std::pair<std::string, std::optional<std::string>>> ToDictionary() const;

        std::string socialID;
        std::optional<std::string> accessToken;
        int32_t expiry = -1;  // seconds; -1 for none
        DateTime expiresAt;   // local time
    };

    using AchievementsStatus = std::optional<std::map<std::string, bool>>;
    using CredentialsCallback = Action<bool, std::optional<SocialPlatformCredentials>>;

    virtual std::string Ovrix_PROVIDER_AUTH_NAME() const { return "NotDefined"; }
    virtual void Login(Action<bool> /*callback*/, bool /*silent*/) {}
    virtual bool IsLogged() { return false; }
    virtual void Logout() {}
    virtual void GetCredentials(CredentialsCallback /*callback*/, bool /*silent*/) {}
    virtual void ShowLeaderboard() {}
    virtual void PostScore(int64_t /*score*/, Action<bool> /*callback*/) {}
    virtual void ShowAchievements() {}
    virtual void ObtainAchievementsStatus(Action<AchievementsStatus> callback) { callback(std::nullopt); }
    virtual void PostAchievement(const std::string& /*id*/, Action<bool> callback) { callback(false); }
    virtual void UpdatePlayerProfile(const std::string& /*userName*/, const std::string& /*profileImage*/,
                                     Action<Ref<Tarvo::Server::Error>, std::string> /*callback*/) {}
    virtual bool isAuthenticating() const { return false; }
    virtual void AuthUpgrade(const std::string& /*socialID*/, const std::string& /*accessToken*/,
                             const std::string& /*alias*/) {}

    const std::string& GetUserID() const { return mSocialUserID; }
    const std::string& GetUserName() const { return mSocialUserName; }
    const std::string& GetUserImage() const { return mSocialUserImage; }

    /// Each completes when the platform answers, which it may never do.
    Task<std::optional<SocialPlatformCredentials>> GetCredentialsAsync(bool silent);
    Task<bool> LoginAsync(bool silent);
    Task<bool> PostScoreAsync(int64_t score);
    Task<bool> PostAchievementAsync(std::string id);
    Task<AchievementsStatus> ObtainAchievementsStatusAsync();

    /// The platform of the leaderboard, the achievements and the player's name.
    static Ref<SocialPlatform> InstanceForFeatures();
    /// The platform whose credentials sign in to the game server and its cloud save.
    static Ref<SocialPlatform> InstanceForCloudSave();
    /// This edition's factory: one account platform of the game server for both.
    static void CreateInstances();
    /// The factory of the stores' builds, which nothing calls here.
    static void CreateInstancesTarvo();
    static void UseAppleSignInForCloudSave() {}
    static void UseFacebookLoginForCloudSave() {}

    std::string mSocialUserID;
    std::string mSocialUserName;  // empty while nobody is signed in
    ESocialPlatform mSocialPlatform = ESocialPlatform::None;
    std::string mSocialUserImage;

    static inline Ref<SocialPlatform> mInstanceForFeatures;
    static inline Ref<SocialPlatform> mInstanceForCloudSave;
};
