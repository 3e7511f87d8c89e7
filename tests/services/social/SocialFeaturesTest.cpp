/*
 * Drives the static SocialFeatures functions for achievements, scores, the boot sign-in and the
 * achievements window. The fixture brings a game to its title and then installs a TestPlatform as
 * the features instance, so that each call ends in an object that records it and answers on
 * demand. SocialFeatures keeps its lists, scores and flush flags in static members, which the
 * tests set and read directly. Flushes and the spinner depend on time, so those tests advance the
 * game with RunFrames and RunSeconds.
 */
#include <gmock/gmock.h>

#include "engine/platform/Preferences.h"
#include "services/social/SocialFeatures.h"
#include "services/social/SocialPlatform.h"
#include "support/Game.h"
#include "ui/framework/GUIRoot.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A platform that answers as the test says, and remembers what it was asked.
class TestPlatform : public SocialPlatform {
public:
    // Without a loginAnswer the callback is dropped and the sign-in stays unanswered.
    void Login(Action<bool> callback, bool silent) override {
        logins.push_back(silent);
        if (loginAnswer) callback(*loginAnswer);
    }
    void PostScore(int64_t score, Action<bool> callback) override {
        scores.push_back(score);
        callback(scoreAnswer);
    }
    // The id is recorded before any answer, so posted also lists attempts that fail later. With
    // answerAtOnce off, the callback is parked in waiting until the test calls it with the result
    // it wants.
    void PostAchievement(const std::string& id, Action<bool> callback) override {
        posted.push_back(id);
        if (answerAtOnce) return callback(true);
        waiting.push_back(std::move(callback));
    }
    void ShowAchievements() override { ++windows; }

    std::optional<bool> loginAnswer;
    bool scoreAnswer = false;
    bool answerAtOnce = true;
    std::vector<bool> logins;
    std::vector<int64_t> scores;
    std::vector<std::string> posted;
    std::vector<Action<bool>> waiting;
    int windows = 0;
};

class SocialFeaturesTest : public testing::Test {
protected:
    SocialFeaturesTest() {
        game.GoToTitle();
        // Replaces the instance after the title is reached, so that the calls made by the tests go
        // to this platform.
        SocialPlatform::mInstanceForFeatures = platform;
    }

    // Declared before platform, so the game is built first and torn down last.
    Game game;
    Ref<TestPlatform> platform = New<TestPlatform>();
};

}  // namespace

TEST_F(SocialFeaturesTest, AFlushPostsTheListFromItsEndWithinOneStep) {
    // The second B is dropped, and the list keeps the order in which the ids first came.
    for (const char* id : {"A", "B", "C", "B"}) SocialFeatures::Achievements_SetAsCompleted(id);
    EXPECT_EQ(SocialFeatures::GetUnpostedAchievements(), "A-B-C");
    int calledBack = 0;
    SocialFeatures::Achievements_FlushAll({kNoOwner, [&] { ++calledBack; }});
    // Ids are taken from the end of the list. As the platform answers within the call, the whole
    // flush is over without a single frame being run.
    EXPECT_THAT(platform->posted, ElementsAre("C", "B", "A"));
    EXPECT_THAT(SocialFeatures::m_achievementsArray, IsEmpty());
    EXPECT_EQ(calledBack, 1);
    EXPECT_FALSE(SocialFeatures::mFlushTaskRunning);
}

TEST_F(SocialFeaturesTest, FlushesQueueBehindOneAnotherAndAThirdCallsBackAtOnce) {
    platform->answerAtOnce = false;
    for (const char* id : {"A", "B"}) SocialFeatures::Achievements_SetAsCompleted(id);
    std::vector<int> calledBack;
    // The flush number is captured by value because the loop variable changes before the callbacks
    // run.
    for (int flush : {1, 2})
        SocialFeatures::Achievements_FlushAll({kNoOwner, [&, flush] { calledBack.push_back(flush); }});
    RunFrames();
    ASSERT_TRUE(SocialFeatures::mFlushTaskHasQueue);
    // One flush is running and one is queued, so there is no room for a third. It calls back
    // straight away and posts nothing.
    SocialFeatures::Achievements_FlushAll({kNoOwner, [&] { calledBack.push_back(3); }});
    EXPECT_THAT(calledBack, ElementsAre(3));

    // The first flush posts B and waits for its answer; A's post fails and stays for the next.
    ASSERT_THAT(platform->posted, ElementsAre("B"));
    // The last parked callback belongs to the latest post, here B. Only after this answer does the
    // flush go on to A.
    platform->waiting.back()(true);
    RunSeconds(1.1);
    ASSERT_THAT(platform->posted, ElementsAre("B", "A"));
    platform->waiting.back()(false);
    RunSeconds(1.1);
    // A failed post does not hold up the flush: it ends and reports to its caller although A is
    // still unposted.
    EXPECT_THAT(calledBack, ElementsAre(3, 1));
    EXPECT_THAT(platform->posted, ElementsAre("B", "A"));  // the second waits out its five seconds

    // Together with the 1.1 seconds above this passes the five-second wait, so the second flush
    // starts and tries A again.
    RunSeconds(5);
    ASSERT_THAT(platform->posted, ElementsAre("B", "A", "A"));
    platform->waiting.back()(true);
    RunSeconds(1.1);
    EXPECT_THAT(calledBack, ElementsAre(3, 1, 2));
    EXPECT_THAT(SocialFeatures::m_achievementsArray, IsEmpty());
}

TEST(SocialFeatures, TheSavedListTakesTheCurrentIds) {
    struct Case {
        std::string saved, kept;
    };
    // Old ids are replaced by the current ones, and ids that match nothing are kept. The match is
    // case-sensitive, so "ms_tropical" stays, and so does the gap between two hyphens. The last
    // case expects the list of the case before it, so the order of the cases matters.
    for (const auto& [saved, kept] : {Case{"MS_Tropical-MS_MegaJelly", "MS_TROPICAL_NAME-MS_MEGA_JELLY_NAME"},
                                      {"MS_POINTS_7_NAME-unknown", "MS_POINTS_7_NAME-unknown"},
                                      {"MS_Alien_SharkMen--ms_tropical", "MS_ALIEN_SHARK_MEN_NAME--ms_tropical"},
                                      {"", "MS_ALIEN_SHARK_MEN_NAME--ms_tropical"}}) {
        SCOPED_TRACE(saved);
        SocialFeatures::SetUnpostedAchievements(saved);
        EXPECT_EQ(SocialFeatures::GetUnpostedAchievements(), kept);
    }
    EXPECT_TRUE(SocialFeatures::DEV_IsPendingToFlush("MS_ALIEN_SHARK_MEN_NAME"));
    // Only the saved list is translated. A question asked with an old id finds nothing.
    EXPECT_FALSE(SocialFeatures::DEV_IsPendingToFlush("MS_Alien_SharkMen"));
}

TEST_F(SocialFeaturesTest, EveryScoreIsPostedAndAFailedOneIsKept) {
    struct Case {
        int64_t score;
        bool answer;
        int64_t best, unposted;
    };
    // The state carries over from case to case. 500 fails and is kept as best and unposted; 200 is
    // posted although it is lower, and its success clears the unposted score to 0. Then -3 fails
    // and is kept without touching the best, and a failed 0 leaves the same value as having
    // nothing to post.
    for (auto [score, answer, best, unposted] :
         {Case{500, false, 500, 500}, {200, true, 500, 0}, {-3, false, 500, -3}, {0, false, 500, 0}}) {
        SCOPED_TRACE(score);
        platform->scoreAnswer = answer;
        SocialFeatures::Leaderboard_UpdateScore(score);
        EXPECT_EQ(platform->scores.back(), score);
        EXPECT_EQ(SocialFeatures::m_bestScore, best);
        EXPECT_EQ(SocialFeatures::m_unpostedScore, unposted);
    }
}

TEST_F(SocialFeaturesTest, TheBootSignInPostsAgainWhatWaits) {
    platform->loginAnswer = false;
    // Both the score and the achievement must be waiting before the sign-in. They are posted even
    // though it fails, so the posting does not depend on its result.
    SocialFeatures::m_unpostedScore = 70;
    SocialFeatures::Achievements_SetAsCompleted("MS_TROPICAL_NAME");
    std::vector<bool> answers;
    SocialFeatures::Auth_InBootTime({kNoOwner, [&](bool success) { answers.push_back(success); }});
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(platform->logins, ElementsAre(false));
    EXPECT_THAT(platform->scores, ElementsAre(70));
    EXPECT_THAT(platform->posted, ElementsAre("MS_TROPICAL_NAME"));
}

TEST_F(SocialFeaturesTest, GooglePlaySignsInSilentlyOrAsksOnlyOnce) {
    platform->mSocialPlatform = ESocialPlatform::GooglePlay;
    platform->loginAnswer = true;
    struct Case {
        int signedIn, prompted;
        std::vector<bool> logins;
        bool answer;
    };
    // Someone already prompted and not signed in is left alone and gets false. Someone signed in
    // before is signed in silently, and someone never prompted is asked openly once.
    for (const auto& [signedIn, prompted, logins, answer] :
         {Case{0, 1, {}, false}, {1, 1, {true}, true}, {0, 0, {false}, true}}) {
        SCOPED_TRACE(testing::Message() << signedIn << prompted);
        Preferences::SetInt("GOOGLE_PLUS_SIGNED_IN", signedIn);
        Preferences::SetInt("PROMPTED_FTE_GPG_SIGN_IN", prompted);
        // The platform is shared by all cases, so the sign-ins of the last one have to go.
        platform->logins.clear();
        std::optional<bool> answered;
        SocialFeatures::Auth_InBootTime({kNoOwner, [&](bool success) { answered = success; }});
        EXPECT_EQ(platform->logins, logins);
        EXPECT_EQ(answered, answer);
        // In the last case the value was 0, so this shows that asking marks the player as
        // prompted.
        EXPECT_EQ(Preferences::GetInt("PROMPTED_FTE_GPG_SIGN_IN"), 1);
    }
}

TEST_F(SocialFeaturesTest, TheAchievementsWindowShowsTheSpinnerForThreeSeconds) {
    platform->loginAnswer = true;
    const Handle<GUIRoot> gui = GUIRoot::Instance();
    ASSERT_TRUE(gui);
    SocialFeatures::Achievements_OpenWindow();
    EXPECT_TRUE(gui->IsSpinnerEnabled());
    EXPECT_EQ(platform->windows, 1);
    // The window opens at once, but the spinner stays. 2.9 seconds fall just short of three, and
    // 0.2 more go past them.
    RunSeconds(2.9);
    EXPECT_TRUE(gui->IsSpinnerEnabled());
    RunSeconds(0.2);
    EXPECT_FALSE(gui->IsSpinnerEnabled());

    // When the sign-in fails, the spinner is gone on return and no second window opens.
    platform->loginAnswer = false;
    SocialFeatures::Achievements_OpenWindow();
    EXPECT_FALSE(gui->IsSpinnerEnabled());
    EXPECT_EQ(platform->windows, 1);
}
