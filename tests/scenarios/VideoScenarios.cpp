#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "engine/ui/Label.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "standins/operator/VideoScreen.h"
#include "standins/operator/Videos.h"
#include "support/Game.h"
#include "support/Newcomer.h"
#include "support/ProgressLines.h"
#include "support/StoreCards.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"
#include "ui/hud/Popup_Pause.h"
#include "ui/hud/UIHudManager.h"

namespace {

using standins::Video;
using standins::VideoScreen;
namespace Videos = standins::Videos;
using Answer = std::pair<bool, bool>;  // saved, by a video

// Closing the advert after this long counts as watching it; closing it sooner counts as a failure.
constexpr double kPastTheCountdown = VideoScreen::kCountdownSeconds + 1;

/// A run whose shark has just been offered a second life.
class DeathVideo : public testing::Test {
protected:
    DeathVideo() {
        game.StartRun();
        RunSeconds(1);
        // The answer stays empty until the offer is settled, so the tests can tell an offer that
        // is still open from one that was refused.
        UIHudManager::Instance()->ShowSaveMe(
            3, {kNoOwner, [this](bool saved, bool byVideo) { answer = Answer(saved, byVideo); }});
        RunSeconds(0.4);
    }

    /// The title of the message on top, empty without one.
    static std::string MessageTitle() {
        const Handle<Popup_Message> message = PopupManager::Instance()->GetCurrentPopup<Popup_Message>();
        if (!message) return {};
        // The title is taken to be the first label found under the message, so a label placed
        // ahead of it in the prefab would be read instead.
        return message->GetGameObject()->GetComponentsInChildren<Label>().at(0)->GetText();
    }
    static std::string Text(std::string_view key) { return Localization::instance()->Get(key); }

    /// The video failed: its message shows, and once answered the offer goes on, with no second life.
    void ExpectFailureMessage(std::string_view titleKey) {
        // The order matters: the message must be up before it can be answered, and answering it
        // must not settle the offer. The offer is then left alone until it runs out by itself,
        // within ten seconds, which gives the refusal checked at the end.
        ASSERT_TRUE(RunUntil([] { return !MessageTitle().empty(); }, 2));
        EXPECT_TRUE(MessageTitle().find(Text(titleKey)) != std::string::npos) << MessageTitle();
        EXPECT_FALSE(VideoAdsManager::Instance()->IsWaitingForAnswer());
        game.AnswerPopups();
        EXPECT_FALSE(answer);
        EXPECT_TRUE(UiInput::CanReach("GemsButton")) << "the offer resumes";
        ASSERT_TRUE(RunUntil([this] { return answer.has_value(); }, 10));
        EXPECT_EQ(answer, Answer(false, false));
    }

    Game game;
    std::optional<Answer> answer;
};

TEST_F(DeathVideo, WatchedToTheEndFromTheKeyboardTheSharkLivesAgain) {
    // A life won by a video is free, so the gems noted here must be the same afterwards.
    const int gems = Rozu::_Instance->_SharkStats->PremiumCurrency;
    ASSERT_TRUE(RunUntil([] { return UiInput::SelectedName() == "VideoButton"; }, 2));
    UiInput::Press(Key::Enter);
    ASSERT_TRUE(RunUntil(&VideoScreen::IsOpen, 1));
    RunSeconds(kPastTheCountdown);
    game.Screenshot("videoAdvert");
    EXPECT_FALSE(answer) << "nothing happens while the advert plays";
    // The same key that started the video now closes the advert.
    UiInput::Press(Key::Enter);
    ASSERT_TRUE(RunUntil([this] { return answer.has_value(); }, 2));
    EXPECT_EQ(answer, Answer(true, true));
    EXPECT_EQ(Rozu::_Instance->_SharkStats->PremiumCurrency, gems);
    EXPECT_FALSE(VideoScreen::IsOpen());
}

TEST_F(DeathVideo, EscapeUnderTheAdvertClosesItEarlyAndTouchesNothingOfTheGame) {
    game.Tap("VideoButton");
    ASSERT_TRUE(VideoScreen::IsOpen());
    UiInput::Press(Key::Escape);
    // The key press must stay with the advert and not reach the game beneath, where it could open
    // the pause menu.
    EXPECT_FALSE(PopupManager::Instance()->GetCurrentPopup<Popup_Pause>());
    // Closing early has a title of its own, different from the one for a video that could not be
    // played.
    ExpectFailureMessage("QRV_MSG_VIDEO_SAVE_TITLE");
}

TEST_F(DeathVideo, AVideoThatCannotPlayShowsTheNoVideoMessage) {
    for (Video video : {Video::NoFill, Video::FailToLoad, Video::UnknownCode}) {
        SCOPED_TRACE(EnumName(video));
        Videos::Next(video);
        game.Tap("VideoButton");
        ExpectFailureMessage("MSG_NOVIDEO_TITLE");
        // An ASSERT that fails inside the helper returns only from the helper, so the loop has to
        // stop itself here.
        if (HasFailure()) return;
        // Cleared for the next round, where the old answer would otherwise end the wait at once.
        answer.reset();
        UIHudManager::Instance()->ShowSaveMe(
            3, {kNoOwner, [this](bool saved, bool byVideo) { answer = Answer(saved, byVideo); }});
        RunSeconds(0.4);
    }
}

TEST_F(DeathVideo, ASecondAnswerToOneVideoIsIgnored) {
    Videos::Next(Video::AnswerTwice);
    game.Tap("VideoButton");
    ASSERT_TRUE(RunUntil([this] { return answer.has_value(); }, 2));
    EXPECT_EQ(answer, Answer(true, true));
    // Gives the second answer time to do harm: it must neither raise a message nor undo the new
    // life.
    RunSeconds(1);
    EXPECT_TRUE(MessageTitle().empty()) << MessageTitle();
    EXPECT_FALSE(GameLogic::player()->isDead());
}

TEST_F(DeathVideo, AnOperatorThatNeverAnswersIsGivenUpAfterTwoMinutes) {
    Videos::Next(Video::NeverAnswer);
    game.Tap("VideoButton");
    // Stops five seconds short of the limit, when nothing may have happened yet. The six seconds
    // after that end one second past it, when the message must be up.
    RunSeconds(VideoAdsManager::kAnswerTimeoutSeconds - 5);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(MessageTitle().empty()) << "still waiting under the spinner";
    RunSeconds(6);
    ASSERT_FALSE(MessageTitle().empty());
    EXPECT_TRUE(MessageTitle().find(Text("MSG_NOVIDEO_TITLE")) != std::string::npos) << MessageTitle();
    // The request has already been given up, so even a full viewing reported now must not save the
    // shark; the offer still ends in a refusal.
    Videos::Answer(Videos::kWatched);  // too late
    game.AnswerPopups();
    ASSERT_TRUE(RunUntil([this] { return answer.has_value(); }, 10));
    EXPECT_EQ(answer, Answer(false, false));
}

}  // namespace

namespace {

// Goes through the root on every call, so no pointer is kept from one game session to the next.
int Coins() { return SharkStats::OfRoot()->Currency; }
int Gems() { return SharkStats::OfRoot()->PremiumCurrency; }

/// In the store's video tab, presses a pill's watch button and closes the advert after that many seconds.
void WatchInStore(std::string_view pill, double seconds) {
    // The pill's name is part of the path, since both pills have a button called BtnWatch. The
    // time given decides the outcome: below the countdown it is an early close, above it a reward.
    UiInput::Tap(std::string(pill) + "/BtnWatch");
    ASSERT_TRUE(VideoScreen::IsOpen());
    RunSeconds(seconds);
    UiInput::Tap("OperatorVideoAdvert/Frame/Close");
    RunSeconds(2);
    EXPECT_FALSE(VideoScreen::IsOpen());
}

TEST(StoreVideoScenario, AWatchedVideoGivesItsCoinsOrGemsForGoodAndAnEarlyCloseNothing) {
    Game::Session([] {
        Game game;
        StoreCards::OpenVideoTab(game);
        game.Screenshot("store-videos");
        const int coins = Coins();
        const int gems = Gems();
        WatchInStore("LeftPill", 1);
        // A wait before checking that nothing was paid, so that a late grant would be noticed too.
        RunSeconds(2);
        EXPECT_EQ(Coins(), coins) << "closed early";
        WatchInStore("LeftPill", kPastTheCountdown);
        RunSeconds(3);
        EXPECT_EQ(Coins(), coins + 1000);
        WatchInStore("RightPill", kPastTheCountdown);
        RunSeconds(3);
        EXPECT_EQ(Gems(), gems + 2);
        // The next session can compare only with what is stored, so the balances go into
        // Preferences before the kill.
        Preferences::SetInt("test.coins", Coins());
        Preferences::SetInt("test.gems", Gems());
        Preferences::Save();
        Game::Kill();  // the grant saved itself
    });
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        EXPECT_EQ(Coins(), Preferences::GetInt("test.coins"));
        EXPECT_EQ(Gems(), Preferences::GetInt("test.gems"));
    });
}

}  // namespace

namespace {

/// A run whose shark has just died on a channel of the operator's that plays no videos.
class DeathOnAChannel : public testing::Test {
protected:
    /// The channel is the build's, fixed before the game starts.
    void ShowSaveMeOn(const char* channelId) {
        Setting::Override("operator.channelId", channelId);
        game.emplace();
        game->StartRun();
        RunSeconds(1);
        UIHudManager::Instance()->ShowSaveMe(
            3, {kNoOwner, [this](bool saved, bool byVideo) { answer = Answer(saved, byVideo); }});
        RunSeconds(0.4);
    }

    // Optional, so that the game is built only after the channel has been overridden.
    std::optional<Game> game;
    std::optional<Answer> answer;
};

TEST_F(DeathOnAChannel, WithoutAdvertsTheOfferHasNoVideoAndAnAskedVideoFailsAtOnce) {
    ShowSaveMeOn("3111640031116400");
    // The rest of the test means something only if this channel really has adverts switched off,
    // so this is settled first.
    ASSERT_TRUE(QRV::ChannelFeatureManager::isActive(QRV::ChannelFeature::noAd));
    EXPECT_TRUE(UiInput::CanReach("GemsButton"));
    EXPECT_FALSE(UiInput::CanReach("VideoButton"));

    // Asked all the same, the video fails at once, with the labels of the request.
    std::vector<AdResult> heard;
    VideoAdsManager::Instance()->ShowAd(AdLocationName::v4vcCoins,
                                        {kNoOwner, [&heard](const AdResult& result) { heard.push_back(result); }},
                                        false, "exploring", "exploring");
    // Checked before a single frame has run, so the failure must have been delivered during the
    // call itself, and only once.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Type, AdResultType::Failure);
    EXPECT_EQ(heard[0].Message, "Failure");
    EXPECT_EQ(VideoAdsManager::Instance()->adTracking, "exploring");
    RunFrames(2);
    EXPECT_FALSE(VideoScreen::IsOpen());
    EXPECT_FALSE(VideoAdsManager::Instance()->IsWaitingForAnswer());
}

TEST_F(DeathOnAChannel, OnTheChannelWithoutVideosTheVideoButtonSaysThereIsNoneAndTheOfferGoesOn) {
    ShowSaveMeOn("3114260031142600");
    ASSERT_EQ(QRV::Channel::type(), QRV::ChannelType::m233);
    // Here the button is still offered, unlike on the channel without adverts. Pressing it must
    // bring the message and no advert.
    game->Tap("VideoButton");
    RunFrames(2);
    EXPECT_FALSE(VideoScreen::IsOpen());
    const Handle<Popup_Message> message = PopupManager::Instance()->GetCurrentPopup<Popup_Message>();
    ASSERT_TRUE(message);
    EXPECT_NE(message->GetGameObject()->GetComponentsInChildren<Label>().at(0)->GetText().find(
                  Localization::instance()->Get("MSG_NOVIDEO_TITLE")),
              std::string::npos);
    game->AnswerPopups();
    EXPECT_TRUE(UiInput::CanReach("GemsButton")) << "the offer resumes";
    ASSERT_TRUE(RunUntil([this] { return answer.has_value(); }, 10));
    EXPECT_EQ(answer, Answer(false, false));

    // Asked directly, no callback hears of it and the labels stay those of the last request.
    VideoAdsManager::Instance()->adTracking = "exploring";
    bool called = false;
    // No labels are passed and nothing is reported back, in contrast to the channel without
    // adverts, where the callback hears of the failure at once.
    VideoAdsManager::Instance()->ShowAd(AdLocationName::v4vcCoins,
                                        {kNoOwner, [&called](const AdResult&) { called = true; }});
    RunFrames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(VideoAdsManager::Instance()->adTracking, "exploring");
    EXPECT_FALSE(VideoScreen::IsOpen());
}

}  // namespace

// A new player's second run, left to starve: the offer of a second life has a video, which watched to its end and
// closed by the advert's own button brings the shark back with its gems untouched.
TEST(VideoReached, ANewcomerWatchesTheVideoThatTheDeathOffersAndTheSharkLivesAgain) {
    AllowTheFirstChargeQueue();
    Game game;
    const Newcomer newcomer(game);
    newcomer.ReachTheMainMenu();
    const int gems = Gems();
    newcomer.Play();
    constexpr double kLongestStarvation = 120;
    // The shark dies of hunger and not by a scripted offer, so the wait allows up to two minutes.
    ASSERT_TRUE(RunUntil([] { return UiInput::CanReach("VideoButton"); }, kLongestStarvation)) << "the offer";
    ASSERT_TRUE(GameLogic::player()->isDead());
    newcomer.hands.Press("VideoButton");
    game.WaitUntil("the advert", VideoScreen::IsOpen);
    RunSeconds(2);
    game.Screenshot("rewarded-video");
    newcomer.WatchTheAdvert();
    // The revival comes some time after the advert is closed, so it is waited for before health,
    // gems and the return to play are checked.
    game.WaitUntil("the shark to live again", [] { return !GameLogic::player()->isDead(); });
    EXPECT_GT(GameLogic::player()->healthPower(), 0);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Rozu::_FlowManager->State, Game::State::InGame);
    newcomer.StarveAndReturn();  // the second life ends as the first did
}
