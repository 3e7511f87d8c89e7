/*
 * Checks how the debug, Apple, Amazon and None platforms answer sign-in, credential and
 * achievement calls. The debug platform is driven through its on-screen choice of test users, and
 * what it remembers is read back through a second instance and the preferences. The others are
 * called directly, and most answers are read at once, without running a frame. Sign-in callbacks
 * append to a vector, so a comparison covers the number and order of the answers as well as their
 * values.
 */
#include "engine/platform/Preferences.h"
#include "services/social/SocialPlatformVariants.h"
#include "support/Game.h"

TEST(SocialPlatformVariants, TheDebugPlatformRemembersItsTestUser) {
    Game game;
    game.GoToTitle();
    const Ref<SocialPlatform_Debug> platform = New<SocialPlatform_Debug>(ESocialPlatform::GooglePlay);
    std::vector<bool> answers;
    platform->Login({kNoOwner, [&](bool success) { answers.push_back(success); }}, true);
    // The frames let the choice of users appear before the tap, and let the answer arrive after
    // it.
    RunFrames(30);
    game.Tap("User2");
    RunFrames(30);
    ASSERT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(platform->mSocialUserID, "GooglePlay_User2");
    EXPECT_EQ(platform->mSocialUserName, "Player GooglePlay_User2");

    // This instance has not logged in, so the user it reports must have been kept outside the
    // first one.
    const Ref<SocialPlatform_Debug> later = New<SocialPlatform_Debug>(ESocialPlatform::GooglePlay);
    const auto credentials = later->GetCredentialsAsync(true);
    ASSERT_TRUE(credentials.IsCompleted());
    ASSERT_TRUE(credentials.Result());
    EXPECT_EQ(credentials.Result()->socialID, "GooglePlay_User2");
    EXPECT_EQ(credentials.Result()->accessToken, "DEBUGTOKEN");
    EXPECT_EQ(credentials.Result()->expiry, -1);

    later->Logout();
    EXPECT_FALSE(later->IsLogged());
    // Logout overwrites the key instead of deleting it, since a missing key would give the
    // fallback "gone".
    EXPECT_EQ(Preferences::GetString("DEV_SocialUserID", "gone"), "");
    later->Login({kNoOwner, [&](bool success) { answers.push_back(success); }}, true);
    RunFrames(30);
    game.Tap("CloseButton");
    RunFrames(30);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(Preferences::GetString("DEV_SocialUserID", "gone"), "");
}

TEST(SocialPlatformVariants, TheStoresAnswerSignedOutAtOnce) {
    const Ref<SocialPlatform_Apple> apple = New<SocialPlatform_Apple>();
    EXPECT_EQ(apple->Ovrix_PROVIDER_AUTH_NAME(), "GameCenter");
    EXPECT_FALSE(apple->PostAchievementAsync("MS_TROPICAL_NAME").Result());
    EXPECT_FALSE(apple->PostAchievementAsync("MS_NOT_THERE").Result());
    EXPECT_FALSE(apple->GetCredentialsAsync(true).Result());
    const auto& appleIds = SocialPlatform_Apple::mAchievementIdToAppleAchievementId();
    EXPECT_EQ(appleIds.size(), 63u);
    EXPECT_EQ(appleIds.at("MS_TROPICAL_NAME"), "gulpy_tropical");
    EXPECT_EQ(appleIds.at("MS_POINTS_6_NAME"), "grp.gulpy_points_6");

    const Ref<SocialPlatform_Amazon> amazon = New<SocialPlatform_Amazon>();
    EXPECT_EQ(amazon->mAchievementIdToAmazonAchievementId.at("MS_POINTS_6_NAME"), "gulpy_points_6");
    // The error is announced before the call that raises it.
    ExpectError("SocialPlatform AMAZON doesn't support GetCredentials!");
    EXPECT_FALSE(amazon->GetCredentialsAsync(true).Result());
    EXPECT_FALSE(amazon->ObtainAchievementsStatusAsync().Result());

    const Ref<SocialPlatform_None> none = New<SocialPlatform_None>();
    EXPECT_FALSE(none->LoginAsync(false).Result());
    EXPECT_FALSE(none->PostAchievementAsync("MS_TROPICAL_NAME").IsFinished());
}

TEST(SocialPlatformVariants, AmazonAnswersItsKeptSignInOnce) {
    const Ref<SocialPlatform_Amazon> amazon = New<SocialPlatform_Amazon>();
    std::vector<bool> answers;
    amazon->Login({kNoOwner, [&](bool success) { answers.push_back(success); }}, false);
    // The second callback stores the opposite of what it is told, which tells the two apart.
    // OnLoginFailed passes false, so it stores true; a call to the first callback, or a second
    // answer from OnLoginSuccess, would add a false.
    amazon->Login({kNoOwner, [&](bool success) { answers.push_back(!success); }}, false);
    amazon->OnLoginFailed("refused");
    amazon->OnLoginSuccess();
    EXPECT_EQ(answers, std::vector<bool>{true});  // only the second, once, for the failure
}
