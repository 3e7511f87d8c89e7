/*
 * Follows the rewarded video through its different inputs and through a game killed while the
 * advert is on screen. The input tests offer a second life, start the video by gamepad or finger,
 * wait out the countdown and close the advert, which is the moment the answer arrives. The kill
 * tests use several game sessions in a row and carry the expected balances between them in
 * Preferences, so each new session can tell whether anything was lost or granted.
 */
#include <gtest/gtest.h>

#include "app/catalog/SharkStats.h"
#include "engine/platform/Preferences.h"
#include "offers/ads/VideoAdsManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "standins/operator/VideoScreen.h"
#include "support/Game.h"
#include "support/StoreCards.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/UIHudManager.h"

namespace {

using standins::VideoScreen;
using SaveMeAnswer = std::pair<bool, bool>;  // saved, by a video

// A second beyond the countdown, so that closing the advert counts as having watched it.
constexpr double kWholeAdvert = VideoScreen::kCountdownSeconds + 1;

int BalanceCoins() { return SharkStats::OfRoot()->Currency; }
int BalanceGems() { return SharkStats::OfRoot()->PremiumCurrency; }

/// Starts a run and offers its shark a second life; the answer lands in `answer`.
void OfferASecondLife(Game& game, std::optional<SaveMeAnswer>& answer) {
    game.StartRun();
    RunSeconds(1);
    // The callback writes through a reference, so the caller's optional must outlive the offer.
    UIHudManager::Instance()->ShowSaveMe(
        3, {kNoOwner, [&answer](bool saved, bool byVideo) { answer = SaveMeAnswer(saved, byVideo); }});
    RunSeconds(0.4);
}

TEST(DeathVideoInput, AGamepadWatchesTheVideoAndTheSharkLivesAgain) {
    Game game;
    std::optional<SaveMeAnswer> answer;
    OfferASecondLife(game, answer);
    // The gamepad button acts on the selected control, so the press has to wait until the offer
    // has selected its video button.
    ASSERT_TRUE(RunUntil([] { return UiInput::SelectedName() == "VideoButton"; }, 2));
    UiInput::Press(GamepadButton::South);
    ASSERT_TRUE(RunUntil(&VideoScreen::IsOpen, 1));
    RunSeconds(kWholeAdvert);
    // Sitting through the advert is not enough; the offer is answered only once it is closed.
    EXPECT_FALSE(answer);
    UiInput::Press(GamepadButton::South);
    ASSERT_TRUE(RunUntil([&answer] { return answer.has_value(); }, 2));
    EXPECT_EQ(answer, SaveMeAnswer(true, true));
    EXPECT_FALSE(GameLogic::player()->isDead());
}

TEST(DeathVideoInput, OnATouchPhoneAFingerWatchesTheVideo) {
    Game game({.device = standins::DeviceKind::Phone});
    std::optional<SaveMeAnswer> answer;
    OfferASecondLife(game, answer);
    UiInput::Tap("VideoButton", UiInput::With::Finger);
    ASSERT_TRUE(RunUntil(&VideoScreen::IsOpen, 1));
    RunSeconds(kWholeAdvert);
    game.Screenshot("videoAdvert-phone");
    UiInput::Tap("OperatorVideoAdvert/Frame/Close", UiInput::With::Finger);
    ASSERT_TRUE(RunUntil([&answer] { return answer.has_value(); }, 2));
    EXPECT_EQ(answer, SaveMeAnswer(true, true));
}

/// What the player had when the game was killed under the advert.
void NoteBalances() {
    // Memory does not outlast the session, so the balances are written to Preferences and saved
    // before the kill.
    Preferences::SetInt("test.coins", BalanceCoins());
    Preferences::SetInt("test.gems", BalanceGems());
    Preferences::Save();
}

// Besides the balances, checks that the interrupted advert has left nothing behind: no open video
// screen and no request still waiting for an answer.
void ExpectNothingLostNorGranted(Game& game) {
    game.GoToMainMenu();
    EXPECT_EQ(BalanceCoins(), Preferences::GetInt("test.coins"));
    EXPECT_EQ(BalanceGems(), Preferences::GetInt("test.gems"));
    EXPECT_FALSE(VideoScreen::IsOpen());
    EXPECT_FALSE(VideoAdsManager::Instance()->IsWaitingForAnswer());
}

TEST(KilledUnderAnAdvert, TheDeathOfferLosesNothingAndGrantsNothing) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        NoteBalances();
        std::optional<SaveMeAnswer> answer;
        OfferASecondLife(game, answer);
        game.Tap("VideoButton");
        ASSERT_TRUE(VideoScreen::IsOpen());
        RunSeconds(kWholeAdvert);  // watched to its end, but never closed
        Game::Kill();
    });
    Game::Session([] {
        Game game;
        ExpectNothingLostNorGranted(game);
    });
}

TEST(KilledUnderAnAdvert, TheStoreGrantsOnlyAVideoWatchedAndClosedAndOnlyOnce) {
    Game::Session([] {
        Game game;
        StoreCards::OpenVideoTab(game);
        NoteBalances();
        UiInput::Tap("LeftPill/BtnWatch");
        ASSERT_TRUE(VideoScreen::IsOpen());
        RunSeconds(kWholeAdvert);
        // The countdown is over but the advert was never closed, so the next session must find no
        // reward.
        Game::Kill();
    });
    Game::Session([] {
        Game game;
        ExpectNothingLostNorGranted(game);
        StoreCards::OpenVideoTab(game);
        UiInput::Tap("LeftPill/BtnWatch");
        RunSeconds(kWholeAdvert);
        UiInput::Tap("OperatorVideoAdvert/Frame/Close");
        RunSeconds(3);
        EXPECT_EQ(BalanceCoins(), Preferences::GetInt("test.coins") + 1000);
        // Notes the balance again with the reward included, so the last session fails both if the
        // thousand coins are missing and if they are granted a second time.
        Preferences::SetInt("test.coins", BalanceCoins());
        Preferences::Save();
        Game::Kill();
    });
    Game::Session([] {
        Game game;
        ExpectNothingLostNorGranted(game);  // the thousand coins are there, and no more
    });
}

}  // namespace
