/*
 * Drives the battle pass through its screens: collecting tiles, paying for the premium track,
 * picking up tokens in a run, and starting a new season after the old one ends. Taps change the
 * season and the coin balance, and the tests read both back from the managers rather than from the
 * screen. Some tests write the level, tokens or tile states straight into the season, which must
 * happen before the popup that shows them is opened. The window tests resize the screen with the
 * popup open and measure it again at each size.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/TypeAttributes.h"
#include "engine/core/Format.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "liveops/battlepass/BattlePassEvent.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/battlepass/BattlePassRewardView.h"
#include "liveops/battlepass/Popup_BattlePassRewards.h"
#include "liveops/battlepass/Popup_BuyBattlepass.h"
#include "run/spawning/TokenSpawnerManagers.h"
#include "standins/operator/OrderBook.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Newcomer.h"
#include "support/ProgressLines.h"
#include "support/ScreenFit.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/PopupManager.h"

namespace {

using standins::Payment;
namespace Payments = standins::Payments;
using EState = BattlePassEvent::Reward::EState;

constexpr int kFirstFreeCoins = 300;  // the first tier of the built-in season
constexpr int kSecondsToFindAToken = 20;

// Looked up at each call, because a restarted game or a new season brings another event than the
// one seen before.
Ref<BattlePassEvent> Season() { return BattlePassManager::Instance()->GetCurrentEvent(); }
// A reference to the live balance: a caller that wants the amount before a change has to copy it
// into an int.
int& Coins() { return Rozu::_Instance->_SharkStats->Currency; }

bool RewardsShowing() {
    // The popup manager is asked for this type, so the handle is empty, and the answer false,
    // while no such popup is current.
    return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_BattlePassRewards>());
}

/// From the main menu's battle-pass button, or its bubble of tokens.
void OpenTheRewards(Game& game, std::string_view button = "BtnBattlePass") {
    game.WaitUntil("the battle-pass button", [button] { return UiInput::CanReach(button); });
    game.Tap(button);
    game.WaitUntil("the battle pass's rewards", RewardsShowing);
    RunSeconds(2);  // the first glide to the tile to collect
}

/// Upgrade, then the payment sheet's answer.
void Upgrade(Game& game, Payment payment) {
    // The answer must be in place before the tap on the price, which brings up the payment sheet.
    Payments::Next(payment);
    game.Tap("BtnUpgrade");
    game.WaitUntil("the passes on sale",
                   [] { return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_BuyBattlepass>()); });
    RunSeconds(1);
    game.Screenshot("battlepass-buy");
    // The parent's name is needed: the fast pass has a BtnCash of its own in the same popup.
    game.Tap("Premium/BtnCash");
    RunSeconds(4);
}

}  // namespace

TEST(BattlePassScenario, AFreeTilePaysOnceAndOnlyAnApprovedPaymentUnlocksThePremiumTrack) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        ASSERT_TRUE(BattlePassManager::Instance()->IsActive());
        EXPECT_EQ(Season()->m_id, "event11717");
        game.Screenshot("battlepass-mainmenu");
        OpenTheRewards(game, "BattlePassBubble");
        game.Screenshot("battlepass-rewards");

        const int coins = Coins();
        game.Tap("FreeReward_0");
        RunSeconds(1);
        // A tap in the middle of a 1280 by 720 window closes what the tile gave, so that the next
        // tap reaches the tile again.
        UiInput::TapAt({640, 360});
        RunSeconds(2);
        EXPECT_EQ(Coins(), coins + kFirstFreeCoins);
        EXPECT_EQ(Season()->m_rewards[0]->mState, EState::Given);
        // The balance is compared with the same starting amount as before, so a second payment of
        // 300 would show.
        game.Tap("FreeReward_0");
        RunSeconds(2);
        EXPECT_EQ(Coins(), coins + kFirstFreeCoins) << "a collected tile pays once";

        for (const Payment refused : {Payment::Decline, Payment::Cancel}) {
            Upgrade(game, refused);
            game.AnswerPopups();
            EXPECT_FALSE(Season()->m_premiumBattlePassBought);
            // AnswerPopups has closed the rewards as well, and Upgrade begins from them. Reopening
            // at the end of each turn serves the next refusal and also the approved payment after
            // the loop.
            OpenTheRewards(game);
        }
        Upgrade(game, Payment::Approve);
        EXPECT_TRUE(Season()->m_premiumBattlePassBought);
        EXPECT_EQ(Season()->GetPendantRewardsToCollect(), 1);  // the first premium tier
        RunSeconds(2);
        game.Screenshot("battlepass-premium");
        game.AnswerPopups();
    });
    // A new game in a second session has to load the season, so these checks show that the
    // purchase and the collected tile were saved.
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        EXPECT_TRUE(Season()->m_premiumBattlePassBought) << "kept across a restart";
        EXPECT_EQ(Season()->m_rewards[0]->mState, EState::Given);
    });
}

TEST(BattlePassScenario, TheRewardsShowTheSeasonsProgressAndTheFastPassStopsBeforeTheLastTier) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        const Ref<BattlePassEvent> season = Season();
        ASSERT_EQ(season->m_tokensPerLevel, 5);
        // Level 3 means two full levels of 5 tokens, and 4 more make the 14 that the label must
        // show.
        season->m_level = 3;
        season->m_totalTokensCollected = 4;
        OpenTheRewards(game);
        const Handle<Popup_BattlePassRewards> popup =
            PopupManager::Instance()->GetCurrentPopup<Popup_BattlePassRewards>();
        const auto x = [](std::string_view name) {
            return RectTransform::Require(*UiInput::Find(name))->AnchoredPosition().x;
        };
        // Four of five tokens put the marker 0.8 of the way from the third tile, index 2, to the
        // fourth. Taking the tiles' own positions keeps the check independent of their spacing.
        EXPECT_NEAR(popup->m_currentAmountRect->AnchoredPosition().x,
                    x("FreeReward_2") + (x("FreeReward_3") - x("FreeReward_2")) * 0.8f, 0.5f);
        EXPECT_EQ(popup->m_txtTokenAmount->GetText(), "14");
        int reached = 0;
        for (const Handle<RectTransform>& goal :
             popup->m_progressBarLayout->GetGameObject()->GetComponentsInChildren<RectTransform>())
            if (goal->Name() == "BGReached") ++reached;
        EXPECT_EQ(reached, 3) << "the goals of the three tiers unlocked";

        // Fifteen tokens on 14 reach 28 of the 45 that the last tier needs; on 32, they would pass it.
        struct Case {
            int level, collected;
            bool buyable;
        };
        // By the same sum, level 7 with 1 token stands at 31 and with 2 at 32, so these two cases
        // sit on either side of the point where the fast pass goes off sale.
        for (const auto& [level, collected, buyable] : {Case{3, 4, true}, {7, 1, true}, {7, 2, false}}) {
            SCOPED_TRACE(collected);
            season->m_level = level;
            season->m_totalTokensCollected = collected;
            // The popup is opened anew in every turn, after the season was changed, so that its
            // button reflects the new numbers.
            game.Tap("BtnUpgrade");
            game.WaitUntil("the passes on sale", [] {
                return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_BuyBattlepass>());
            });
            RunSeconds(1);
            EXPECT_EQ(UiInput::Find("Fast/BtnCash")->GetComponent<Button>()->Interactable(), buyable);
            // Closed without buying, which leaves the rewards and their upgrade button for the
            // next case.
            PopupManager::Instance()->GetCurrentPopup<Popup_BuyBattlepass>()->Close(ECloseAction::PopupXButton);
            RunSeconds(1);
        }
        game.AnswerPopups();
    });
}

TEST(BattlePassScenario, TokensLieInTheSeaFromTheSecondRunAndCountInTheHud) {
    AllowTheFirstChargeQueue();
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        game.StartRun();
        ASSERT_TRUE(BattlePassSpawnerManager::Instance());
        EXPECT_TRUE(UiInput::Find("Tokens")) << "the HUD's token counter";
        const Ref<BattlePassEvent> season = Season();
        const int tokens = season->CumulativeTokens();
        // Reports a pickup directly, without having to steer the shark to a token.
        BattlePassManager::Instance()->CollectableCollected();
        RunSeconds(1);
        const Handle<GameObject> counter = UiInput::Find("Tokens");
        ASSERT_TRUE(counter);
        EXPECT_EQ(season->CumulativeTokens(), tokens + 1);
        const auto tokenInSea = [] {
            return std::ranges::any_of(FindComponents<TypeAttributes>(), [](const Handle<TypeAttributes>& thing) {
                return thing->m_ID == "battlePassToken";
            });
        };
        const Hands hands(Hands::Device::Keyboard);
        // Swims a second at a time and looks after each, so the search ends as soon as a token is
        // there and gives up after twenty seconds.
        for (int second = 0; second < kSecondsToFindAToken && !tokenInSea(); ++second) hands.Swim({1, 0}, 1);
        EXPECT_TRUE(tokenInSea()) << "a token appears ahead of a shark that swims";
        game.Screenshot("battlepass-hud");
        game.EndRun();
        game.LeaveResults();
    });
}

TEST(BattlePassScenario, TheRewardsFollowARunWhileATierWaitsToBeCollected) {
    AllowTheFirstChargeQueue();
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        // The premise of the test: a tier that is ready to collect is what brings the rewards up
        // after the run.
        ASSERT_EQ(Season()->m_rewards[0]->mState, EState::Ready);
        game.StartRun();
        game.EndRun();
        // Tapped if it is there, since the results can be past the part that it skips.
        if (UiInput::Find("SkipArea")) UiInput::Tap("SkipArea");
        game.WaitUntil("the results' next button", [] { return UiInput::CanReach("BtnNext"); });
        game.Tap("BtnNext");
        game.WaitUntil("the battle pass's rewards after the run", RewardsShowing);
        game.AnswerPopups();
    });
}

TEST(BattlePassScenario, AfterTheSeasonEndsARestartStartsANewOne) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        // Any number but zero will do: saved here, it tells the old season from a fresh one after
        // the restart.
        Season()->m_totalTokensCollected = 3;
        Rozu::SaveGame();
        RunSeconds(1);
    });
    Game::Session([] {
        Game game;
        // Eight days ahead takes the game past the season's end. The clock is moved before the
        // main menu is reached, so that the game meets the later date on its way there.
        Clock::SetUtcTicks(DateTime::UtcNow().AddDays(8).Ticks());
        game.GoToMainMenu();
        // Fatal, because the lines below reach through the season and could not run without one.
        ASSERT_TRUE(Season());
        EXPECT_TRUE(BattlePassManager::Instance()->IsActive());
        EXPECT_EQ(Season()->m_totalTokensCollected, 0) << "a fresh season";
    });
}

// The rewards open on the tile that waits to be collected, whole in the view: the first for a new player, a later
// one for a player further along.
TEST(BattlePassScenario, TheRewardsGlideToTheTileToCollectAndShowItWhole) {
    Game game;
    game.GoToMainMenu();
    const auto across = [](const Handle<RectTransform>& rect) {
        // Corners 0 and 2 are opposite ones, so their x values give both edges.
        const auto corners = rect->WorldCorners();
        return std::pair{corners[0].x, corners[2].x};  // left, right
    };
    struct Case {
        int level;
        int tile;  // the last ready tile that holds something
    };
    for (const auto [level, tile] : {Case{1, 0}, {6, 5}}) {
        SCOPED_TRACE(level);
        Season()->m_level = level;
        for (int index = 0; index < level; ++index) {
            // For level 6, tiles 0 to 4 become Given and tile 5 Ready. All tiles up to the level
            // are written, so the Ready state left on tile 0 by the first case is cleared too.
            Season()->m_rewards.at(index)->mState = index == tile ? EState::Ready : EState::Given;
        }
        OpenTheRewards(game);
        const Handle<Popup_BattlePassRewards> popup =
            PopupManager::Instance()->GetCurrentPopup<Popup_BattlePassRewards>();
        ASSERT_TRUE(popup);
        const auto [viewLeft, viewRight] = across(popup->m_scrollRect->Viewport());
        const auto [left, right] = across(RectTransform::Require(*UiInput::Find(Concat("FreeReward_", tile))));
        // One unit of tolerance on either side absorbs rounding in the layout.
        EXPECT_GE(left, viewLeft - 1);
        EXPECT_LE(right, viewRight + 1);
        // The glide belongs to the opening of the popup, so it must be closed for the next case to
        // start afresh.
        popup->Close(ECloseAction::PopupXButton);
        RunSeconds(1);
    }
}

TEST(BattlePassScenario, AFreeTierThatGivesNothingShowsNoLockSparkleOrPrize) {
    Game game;
    game.GoToMainMenu();
    OpenTheRewards(game);
    const Handle<Popup_BattlePassRewards> popup = PopupManager::Instance()->GetCurrentPopup<Popup_BattlePassRewards>();
    ASSERT_TRUE(popup);
    int empty = 0;
    for (const Handle<BattlePassRewardView>& tile :
         popup->GetGameObject()->GetComponentsInChildren<BattlePassRewardView>()) {
        // Leaves the free tiles whose reward is empty; the premium track and tiles that hold
        // something are passed over.
        if (!tile->GetGameObject()->Name().starts_with("FreeReward_") || !tile->GetReward()->IsEmpty()) continue;
        SCOPED_TRACE(tile->GetGameObject()->Name());
        ++empty;
        for (const Handle<GameObject>& part : {tile->m_rewardView, tile->m_lock, tile->m_stars, tile->m_mask})
            EXPECT_FALSE(part->ActiveInHierarchy()) << part->Name();
        EXPECT_NE(tile->m_bgImage->GetColor(), tile->m_colorNormal) << "dimmed";
        EXPECT_FALSE(tile->m_button->Interactable());
    }
    // Without this count the test would pass if the loop above met no empty tile at all.
    EXPECT_EQ(empty, 2) << "the built-in season's tiers 15 and 35";
}

TEST(BattlePassScenario, BothTracksStandWholeInTheRewardsInEveryWindow) {
    Game game;
    game.GoToMainMenu();
    OpenTheRewards(game);
    const Handle<Popup_BattlePassRewards> popup = PopupManager::Instance()->GetCurrentPopup<Popup_BattlePassRewards>();
    ASSERT_TRUE(popup);
    // Corners 0 and 1 share the left edge, so their y values give the bottom and the top.
    const auto heightOf = [](const Handle<RectTransform>& rect) {
        const auto corners = rect->WorldCorners();
        return std::pair{corners[0].y, corners[1].y};  // bottom, top
    };
    // The shapes run from 900 by 700, about 1.29 to 1, up to 3840 by 1080, about 3.56 to 1, with
    // small and large windows between.
    for (const auto [width, height] :
         {std::pair{1280, 720}, {1920, 1080}, {1024, 768}, {900, 700}, {3840, 1080}, {640, 480}, {2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Screen::Resize(width, height);
        // Gives the open popup time to lay itself out for the new size before it is measured.
        RunSeconds(0.5);
        // Measured again for each size, since resizing moves the view as well as the tracks.
        const auto [viewBottom, viewTop] = heightOf(popup->m_scrollRect->Viewport());
        for (const Handle<RectTransform>& track : {popup->m_freeContent, popup->m_premiumContent}) {
            const auto [bottom, top] = heightOf(track);
            EXPECT_GE(bottom, viewBottom - 1) << track->GetGameObject()->Name();
            EXPECT_LE(top, viewTop + 1) << track->GetGameObject()->Name();
        }
        game.Screenshot(Concat("battlepass-rewards-", width, "x", height));
    }
}

TEST(BattlePassScenario, TheResultsShowTheRunsTokensWholeInEveryWindow) {
    Game game;
    game.GoToMainMenu();
    ASSERT_TRUE(BattlePassManager::Instance()->IsActive());
    game.StartRun();
    game.EndRun();
    game.WaitUntil("the results' buttons", [] { return UiInput::CanReach("BtnNext"); });
    RunSeconds(3);
    ASSERT_TRUE(UiInput::Find("Tokens")) << "shown while the pass runs";
    // Besides the wide shapes this list has 500 by 700, a window taller than it is wide.
    for (const auto [width, height] :
         {std::pair{1280, 720}, {1920, 1080}, {900, 700}, {640, 480}, {500, 700}, {2560, 1080}, {3840, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Screen::Resize(width, height);
        RunSeconds(0.5);
        for (const std::string& fault : ScreenFit::Faults()) {
            // Faults on other parts of the screen are passed over here. Reporting without stopping
            // lets the remaining faults and window sizes be checked in the same run.
            if (fault.find("Popup_ResultsScreen") != std::string::npos) ADD_FAILURE() << fault;
        }
        game.Screenshot(Concat("battlepass-results-", width, "x", height));
    }
}

// A new player's season: the pass's button in the first main menu, the first free tile collected by a tap, and the
// premium track unlocked by a payment approved on the operator's sheet, which opens its first tier.
TEST(SeasonPassReached, ANewcomerCollectsTheFirstFreeTileAndPaysForThePremiumTrackOnTheSheet) {
    Game game;
    const Newcomer newcomer(game);
    newcomer.ReachTheMainMenu();
    ASSERT_TRUE(BattlePassManager::Instance()->IsActive());
    newcomer.hands.Press("BtnBattlePass");
    game.WaitUntil("the battle pass's rewards", RewardsShowing);
    RunSeconds(2);  // the first glide to the tile to collect
    game.Screenshot("season-pass");

    // A copy of the balance, taken before the tile is pressed, so that it does not follow the
    // payment.
    const int coins = Coins();
    newcomer.hands.Press("FreeReward_0");
    RunSeconds(1);
    newcomer.hands.Confirm();  // a tap anywhere closes what it gave
    RunSeconds(2);
    EXPECT_EQ(Coins(), coins + kFirstFreeCoins);
    EXPECT_EQ(Season()->m_rewards[0]->mState, EState::Given);

    newcomer.hands.Press("BtnUpgrade");
    game.WaitUntil("the passes on sale",
                   [] { return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_BuyBattlepass>()); });
    newcomer.PayBy("Premium/BtnCash");
    EXPECT_TRUE(Season()->m_premiumBattlePassBought);
    EXPECT_EQ(Season()->GetPendantRewardsToCollect(), 1) << "the first premium tier";
    const std::vector<standins::Order> orders = Payments::Orders();
    // Exactly one order shows that the sheet was charged once; the size is checked first because
    // front() on an empty list is undefined.
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders.front().state, "complete");
}
