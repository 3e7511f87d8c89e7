/*
 * Tests SocialPlatform_Google against the Java classes reached through Bridge. Where a test needs
 * its own behaviour, it redefines a Java method and answers through the proxy's onResult, posted
 * so that it comes after the method has returned. The tests therefore have to run frames or wait
 * for a task before they look at results. Achievements need a completed sign-in first.
 */
#include <gmock/gmock.h>

#include "engine/platform/Bridge.h"
#include "engine/platform/Preferences.h"
#include "services/social/SocialPlatform_Google.h"
#include "support/Game.h"

using testing::ElementsAre;

namespace {

class GooglePlatformTest : public testing::Test {
protected:
    GooglePlatformTest() { game.GoToTitle(); }

    Game game;
    Ref<SocialPlatform_Google> platform = New<SocialPlatform_Google>();
};

}  // namespace

TEST_F(GooglePlatformTest, TwoSignInsShareOneAuthentication) {
    int authentications = 0;
    const JavaObject client = Bridge::FindClass("com.google.android.gms.games.PlayGamesClient");
    client.Define("authenticate", [&](const JavaArguments& arguments) -> JavaValue {
        ++authentications;
        // The second argument is the listener that waits for the result. It is copied into the
        // posted function, which runs after this one has returned.
        const JavaObject proxy = arguments.at(1).AsObject();
        // Posting the answer leaves the first sign-in open while the second one arrives. An
        // immediate answer would never let the two overlap.
        Bridge::Post([proxy] { proxy.Call("onResult", true); });
        return {};
    });
    std::vector<std::string> answers;
    platform->Login({kNoOwner, [&](bool success) { answers.push_back(success ? "first" : "first failed"); }}, true);
    platform->Login({kNoOwner, [&](bool success) { answers.push_back(success ? "second" : "second failed"); }}, true);
    RunFrames(5);
    // The second call joins the sign-in under way instead of starting another, and both callbacks
    // are then called in the order of the calls.
    EXPECT_EQ(authentications, 1);
    EXPECT_THAT(answers, ElementsAre("first", "second"));
    EXPECT_EQ(platform->mSocialUserID, "g1742093");
    EXPECT_EQ(platform->mSocialUserName, "Diver");
    EXPECT_EQ(Preferences::GetInt("GOOGLE_PLUS_SIGNED_IN"), 1);
    // Left set, this flag would make later sign-ins look as if one were still running.
    EXPECT_FALSE(platform->mLoginInProccess);
}

TEST_F(GooglePlatformTest, CredentialsCarryAFreshCodeForFifteenMinutes) {
    const auto credentials = platform->GetCredentialsAsync(true);
    ASSERT_TRUE(RunUntil([&] { return credentials.IsFinished(); }, 2));
    ASSERT_TRUE(credentials.Result());
    EXPECT_EQ(credentials.Result()->socialID, "g1742093");
    EXPECT_EQ(credentials.Result()->accessToken, "code-1");
    // 15 minutes of 60 seconds each.
    EXPECT_EQ(credentials.Result()->expiry, 900);
}

TEST_F(GooglePlatformTest, NoCodeMeansNoCredentials) {
    // Both a value without content and an empty text must count as no code. The code is captured
    // by value, as the posted answer runs later.
    for (const JavaValue& code : {JavaValue(), JavaValue("")}) {
        Bridge::FindClass("com.google.android.gms.games.PlayGamesClient")
            .Define("requestServerSideAccess", [code](const JavaArguments& arguments) -> JavaValue {
                const JavaObject proxy = arguments.at(1).AsObject();
                Bridge::Post([proxy, code] { proxy.Call("onResult", code); });
                return {};
            });
        std::vector<bool> answers;
        platform->GetCredentials({kNoOwner,
                                  [&](bool success, auto credentials) {
                                      answers.push_back(success);
                                      // Records whether credentials came along, so each pass
                                      // leaves two entries: the failure itself and the absence of
                                      // credentials.
                                      answers.push_back(credentials.has_value());
                                  }},
                                 true);
        RunFrames(5);
        EXPECT_THAT(answers, ElementsAre(false, false));
    }
}

TEST_F(GooglePlatformTest, AnAchievementIsReportedCompleteAndReadBack) {
    // The result can be read without running a frame, because a post without a sign-in is refused
    // on the spot.
    EXPECT_FALSE(platform->PostAchievementAsync("MS_TROPICAL_NAME").Result());  // not signed in
    // The sign-in may finish at once or take some frames. The task is not kept, so the wait
    // watches IsLogged instead.
    ASSERT_TRUE(platform->LoginAsync(true).IsFinished() || RunUntil([&] { return platform->IsLogged(); }, 1));
    RunFrames(3);
    const Task<bool> posted = platform->PostAchievementAsync("MS_TROPICAL_NAME");
    // An id that the platform doesn't know fails immediately, even while the post above is still
    // waiting for its answer.
    EXPECT_FALSE(platform->PostAchievementAsync("MS_NOT_THERE").Result());
    ASSERT_TRUE(RunUntil([&] { return posted.IsFinished(); }, 1));
    EXPECT_TRUE(posted.Result());

    const auto status = platform->ObtainAchievementsStatusAsync();
    ASSERT_TRUE(RunUntil([&] { return status.IsFinished(); }, 1));
    ASSERT_TRUE(status.Result());
    // The whole map is compared, so an achievement that was never posted must not show up.
    EXPECT_EQ(*status.Result(), (std::map<std::string, bool>{{"MS_TROPICAL_NAME", true}}));
    // Game ids are translated to Google's own, which are 18 characters long here.
    EXPECT_EQ(platform->mAchievementIdToGoogleAchievementId.at("MS_TROPICAL_NAME").size(), 18u);
}
