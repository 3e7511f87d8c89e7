/*
 * Covers what SocialPlatform provides for every platform: the two shared instances, the
 * credentials value and the Async functions that turn callbacks into tasks. The base class is used
 * directly to show its default answers, and AnsweringPlatform overrides GetCredentials to feed the
 * task wrapper with chosen results.
 */
#include "regional/identity/SocialPlatformTarvo.h"
#include "services/social/SocialPlatform.h"
#include "support/Testing.h"

using Credentials = SocialPlatform::SocialPlatformCredentials;

TEST(SocialPlatform, BothInstancesAreTheEditionsAccountPlatform) {
    const Ref<SocialPlatform> cloudSave = SocialPlatform::InstanceForCloudSave();
    // Compares the object addresses: both uses share one platform, and with it one sign-in state.
    EXPECT_EQ(cloudSave.Get(), SocialPlatform::InstanceForFeatures().Get());
    EXPECT_EQ(cloudSave->mSocialPlatform, ESocialPlatform::Tarvo);
    // A dynamic_cast of a pointer gives null when the type doesn't fit, so this checks the actual
    // class behind the base pointer.
    EXPECT_NE(dynamic_cast<QRV::SocialPlatformTarvo*>(cloudSave.Get()), nullptr);
}

TEST(SocialPlatform, CredentialsWithoutAPositiveExpiryNeverRunOut) {
    struct Case {
        int32_t expiry;
        int32_t kept;
        double secondsLater;
    };
    // 0 and -5 are both stored as -1, and expiresAt is then simply the time of creation. Code must
    // look at expiry before it trusts expiresAt, or credentials without a limit would seem to have
    // run out already.
    for (auto [expiry, kept, secondsLater] : {Case{0, -1, 0}, {-5, -1, 0}, {1, 1, 1}, {900, 900, 900}}) {
        SCOPED_TRACE(expiry);
        // The clock is read on both sides of the constructor, so expiresAt can be checked as a
        // range without knowing the exact moment.
        const DateTime before = DateTime::Now();
        const Credentials credentials("id", "code", expiry);
        const DateTime after = DateTime::Now();
        EXPECT_EQ(credentials.expiry, kept);
        EXPECT_GE(credentials.expiresAt, before.AddSeconds(secondsLater));
        EXPECT_LE(credentials.expiresAt, after.AddSeconds(secondsLater));
    }
}

TEST(SocialPlatform, CredentialsGiveTheIdAndTheTokenEvenWhenAbsent) {
    const auto withToken = Credentials("player", "secret", -1).ToDictionary();
    ASSERT_EQ(withToken.size(), 2u);
    // The order of the entries is fixed: the id comes first, then the token.
    EXPECT_EQ(withToken[0], (std::pair<std::string, std::optional<std::string>>{"socialID", "player"}));
    EXPECT_EQ(withToken[1], (std::pair<std::string, std::optional<std::string>>{"accessToken", "secret"}));

    const auto withoutToken = Credentials("player", std::nullopt, -1).ToDictionary();
    // A missing token keeps its entry with an empty value, so the list has the same keys in either
    // case.
    EXPECT_EQ(withoutToken[1].first, "accessToken");
    EXPECT_FALSE(withoutToken[1].second);
}

TEST(SocialPlatform, TheBaseBehaviourIsThatOfNobodySignedIn) {
    const Ref<SocialPlatform> platform = New<SocialPlatform>();
    EXPECT_EQ(platform->Ovrix_PROVIDER_AUTH_NAME(), "NotDefined");
    EXPECT_FALSE(platform->IsLogged());

    const Task<bool> achievement = platform->PostAchievementAsync("MS_TROPICAL_NAME");
    // The achievement functions answer at once, with false or with no status, and need no frames.
    ASSERT_TRUE(achievement.IsCompleted());
    EXPECT_FALSE(achievement.Result());

    const auto status = platform->ObtainAchievementsStatusAsync();
    ASSERT_TRUE(status.IsCompleted());
    EXPECT_FALSE(status.Result());

    // These three get no answer from the base class, so their tasks stay open. Code that waits for
    // one of them needs a platform that overrides the function.
    const Task<bool> score = platform->PostScoreAsync(10);
    const Task<bool> login = platform->LoginAsync(true);
    const auto credentials = platform->GetCredentialsAsync(true);
    RunFrames(3);
    EXPECT_FALSE(score.IsFinished());
    EXPECT_FALSE(login.IsFinished());
    EXPECT_FALSE(credentials.IsFinished());
}

namespace {

/// Answers credentials the way it is told to.
class AnsweringPlatform : public SocialPlatform {
public:
    // Passes on both values as they are, even a failure that carries credentials, and does so
    // within the call.
    void GetCredentials(CredentialsCallback callback, bool /*silent*/) override { callback(success, credentials); }

    bool success = false;
    std::optional<Credentials> credentials;
};

}  // namespace

TEST(SocialPlatform, CredentialsComeOnlyFromASuccessfulAnswerThatCarriesThem) {
    struct Case {
        bool success;
        bool carries;
        bool present;
    };
    // The third case carries credentials but reports failure, and the task must still come out
    // empty. Having them is not enough without success.
    for (auto [success, carries, present] : {Case{true, true, true}, {true, false, false}, {false, true, false}}) {
        SCOPED_TRACE(testing::Message() << success << carries);
        const Ref<AnsweringPlatform> platform = New<AnsweringPlatform>();
        platform->success = success;
        // Has to be filled before the request, because the platform answers during it.
        if (carries) platform->credentials.emplace("player", "token", 900);
        const auto task = platform->GetCredentialsAsync(false);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result().has_value(), present);
        // The result may only be dereferenced when it holds something.
        if (present) EXPECT_EQ(task.Result()->socialID, "player");
    }
}
