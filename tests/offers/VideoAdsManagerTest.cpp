/*
 * Checks the rewards, answers and viewing limits of the one VideoAdsManager instance that all
 * these tests share. For the answers, a test first sets how the next video will end, then asks for
 * it and runs a few frames until the callback has been called. For the limits, it counts videos
 * and moves the calendar forward instead of waiting, while the counts and times shown are kept in
 * Preferences. Initialize has to run before rewards and limits are read, and the reset method has
 * to be chosen before that.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "foundation/utilities/UtilValues.h"
#include "offers/ads/VideoAdsManager.h"
#include "standins/operator/Videos.h"
#include "support/Game.h"

namespace {

using standins::Video;
namespace Videos = standins::Videos;
using Reset = VideoAdsManager::EResetMethod;

VideoAdsManager& Ads() { return *VideoAdsManager::Instance(); }

void AdvanceCalendar(TimeSpan span) { Clock::SetUtcTicks(Clock::UtcTicks() + span.Ticks()); }

// The moment that long ago as text, in the form in which the stored list of shown videos holds its
// times.
std::string Seconds(TimeSpan ago) { return std::to_string(Util::GetUnixTimestamp(DateTime::Now() - ago)); }

TEST(VideoAdRewards, CurrencyPlacesHaveTheirAmountsAndTheOthersNone) {
    EXPECT_EQ(Ads().GetCoinRewardX(AdLocationName::v4vcCoins), 0) << "no table before the boot";
    Ads().Initialize();
    EXPECT_EQ(Ads().GetCoinRewardX(AdLocationName::v4vcCoins), 1000);
    EXPECT_EQ(Ads().GetGemRewardX(AdLocationName::v4vcGems), 2);
    EXPECT_EQ(Ads().GetCoinRewardX(AdLocationName::SaveMe), 0);
    EXPECT_EQ(Ads().GetCoinRewardX(AdLocationName::extraLive), 0);
    EXPECT_EQ(AdResult(AdResultType::Error, "SaveMe closed").ToString(), "Type: Error, Message: SaveMe closed");
}

TEST(VideoAnswers, EachRequestHearsOneAnswerAndTheLastFailureSaysWhetherItWasAClose) {
    Game game;
    game.GoToTitle();
    std::vector<std::pair<int, AdResultType>> heard;
    // The request number is captured by value because the callback runs after the parameter's own
    // scope could have ended; the list is shared by reference and outlives all the requests.
    const auto ask = [&](int request, Video video) {
        Videos::Next(video);
        Ads().ShowAd(AdLocationName::v4vcCoins, {kNoOwner, [&heard, request](const AdResult& result) {
                                                     heard.emplace_back(request, result.Type);
                                                 }});
        RunFrames(3);
    };
    // The first request stays open until the second takes its place, so its callback is dropped.
    // The close sets the flag and is heard as an Error. Of the two answers to the third only the
    // success is heard, and NoFill then clears the flag with a Failure.
    ask(1, Video::NeverAnswer);
    ask(2, Video::Closed);
    EXPECT_TRUE(VideoAdsManager::closeSaveVideoMid);
    ask(3, Video::AnswerTwice);  // a watched video, then a close that must not reach anyone
    EXPECT_TRUE(VideoAdsManager::closeSaveVideoMid) << "a success keeps the flag";
    ask(4, Video::NoFill);
    EXPECT_FALSE(VideoAdsManager::closeSaveVideoMid);
    const std::vector<std::pair<int, AdResultType>> expected{
        {2, AdResultType::Error}, {3, AdResultType::Success}, {4, AdResultType::Failure}};
    EXPECT_EQ(heard, expected) << "the first request was replaced by the second";
    EXPECT_FALSE(Ads().IsWaitingForAnswer());
}

TEST(VideoAnswers, TheLabelsOfARequestLastUntilTheNext) {
    Game game;
    game.GoToTitle();
    Videos::Next(Video::Watched);
    Ads().ShowAd(AdLocationName::v4vcCoins, {}, false, "exploring", "exploring");
    RunFrames(3);
    EXPECT_EQ(Ads().adTracking, "exploring");
    Videos::Next(Video::Watched);
    // A request without labels clears those of the one before. They are not cleared by the answer,
    // as the check above shows, so they can still be read after the video.
    Ads().ShowAd(AdLocationName::v4vcCoins, {});
    RunFrames(3);
    EXPECT_FALSE(Ads().adTracking);
    EXPECT_FALSE(Ads().rewardTracking);
}

class VideoLimits : public testing::Test {
protected:
    // The reset method is static, so a test that chose HOURS would otherwise change the limits of
    // later tests.
    ~VideoLimits() override { VideoAdsManager::m_resetMethod = Reset::DAILY; }
};

TEST_F(VideoLimits, DailyCountsEachCurrencyApartUntilTheNextMidnight) {
    Ads().Initialize();
    EXPECT_EQ(Ads().GetAdsLeftForCoins(), 5);
    EXPECT_LE(Ads().GetSecondsLeftForNextAdforCoins(), 0);
    for (int i = 0; i < 5; ++i) Ads().IncreaseCoinsAdCount();
    EXPECT_EQ(Ads().GetAdsLeftForCoins(), 0);
    EXPECT_EQ(Ads().GetAdsLeftForGems(), 5);
    // The wait is cut to whole seconds. One second before it ends the five videos still count, and
    // when it ends all five are free at once.
    const int untilMidnight = Ads().GetSecondsLeftForNextAdforCoins();
    EXPECT_EQ(untilMidnight, static_cast<int>((DateTime::Today().AddDays(1) - DateTime::Now()).TotalSeconds()));
    EXPECT_EQ(Preferences::GetInt("CoinsAdsCount"), 5);
    AdvanceCalendar(TimeSpan::FromSeconds(untilMidnight - 1));
    EXPECT_EQ(Ads().GetAdsLeftForCoins(), 0);
    AdvanceCalendar(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Ads().GetAdsLeftForCoins(), 5);
}

TEST_F(VideoLimits, HoursFreeAVideoOnlyWhenItIsMoreThanADayOld) {
    VideoAdsManager::m_resetMethod = Reset::HOURS;
    Ads().Initialize();
    for (int i = 0; i < 7; ++i) Ads().IncreaseCoinsAdCount();
    EXPECT_EQ(Ads().GetAdsLeftForCoins(), 0);
    EXPECT_EQ(Text::Split(Preferences::GetString("CoinsAdsShownAt"), ';').size(), 5U) << "the newest five are kept";
    AdvanceCalendar(TimeSpan::FromHours(24));
    // A time counts until it is more than 24 hours old, so at exactly 24 hours no video is free
    // although the wait already reads 0. A wait of 0 therefore does not prove that a video is
    // available.
    EXPECT_EQ(Ads().GetAdsLeftForCoins(), 0) << "exactly a day old";
    EXPECT_EQ(Ads().GetSecondsLeftForNextAdforCoins(), 0);
    AdvanceCalendar(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Ads().GetAdsLeftForCoins(), 5);
}

TEST_F(VideoLimits, StoredTimesThatAreNoNumbersAreSkipped) {
    VideoAdsManager::m_resetMethod = Reset::HOURS;
    Preferences::SetInt("CoinsAdsCount", 7);
    Preferences::SetString("CoinsAdsShownAt",
                           Seconds(TimeSpan::FromHours(2)) + ";soon;" + Seconds(TimeSpan::FromHours(1)));
    Ads().Initialize();
    // The unreadable middle entry is dropped and two times remain, which leaves 5 - 2 = 3. The
    // stored count of 7 plays no part in this mode.
    EXPECT_EQ(Ads().GetAdsLeftForCoins(), 3);
    // The wait follows the oldest time, two hours ago, which leaves 22 of its 24 hours.
    EXPECT_EQ(Ads().GetSecondsLeftForNextAdforCoins(), 22 * 3600);
}

}  // namespace
