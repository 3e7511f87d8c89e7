/*
 * Opens the invaders' popups and season menu in a running game, drives them through their own
 * methods and reads back labels, active objects and shared state. The fixture has the manager make
 * a season first; the tests then work on that manager's season id, kills and missions, and on the
 * player's Currency. Popups and menus get simulated time after opening and closing. Ranking, tier
 * choice and signed counts are checked on hand-made data without a game.
 */
#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/resources/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/invaders/Popup_ReduvIvudirodConfig.h"
#include "liveops/invaders/Popup_ReduvIvudirodSeasonOver.h"
#include "liveops/invaders/Popup_ReduvIvudirodSeasonReward.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/invaders/SuperSharkDef.h"
#include "liveops/invaders/SuperSharksEntry.h"
#include "liveops/invaders/UIMenu_ReduvIvudirod.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

// The invaders' three popups, which no menu of this edition opens yet, called as the event-mode menu will call them.

namespace {

/// A main menu whose player reached progression 11 and has an invaders season.
class InvaderPopups : public testing::Test {
protected:
    InvaderPopups() {
        game.GoToMainMenu();
        // The level and the setting are both in place before TryEnableIt runs, because that call
        // makes the season the tests start from.
        Rozu::_Instance->_SharkStats->GetStats(SharkType::reef)->m_progress.sizeLevel = 12;
        invaders.mEnabledInSettings = true;
        invaders.TryEnableIt();
    }

    template <class T>
    Handle<T> Open(EPopupType kind) {
        const Handle<T> popup = PopupManager::Instance()->OpenPopup<T>(kind);
        RunSeconds(0.5f);
        return popup;
    }

    ReduvIvudirodManager& invaders = *ReduvIvudirodManager::Instance();
    Game game;
};

TEST_F(InvaderPopups, TheSwitchFlipsTheArmingAtEachPress) {
    const Handle<Popup_ReduvIvudirodConfig> popup = Open<Popup_ReduvIvudirodConfig>(EPopupType::ReduvIvudirodConfig);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->m_reduvIvudirodON->ActiveSelf());
    // The switch starts on, so three presses must give off, on and off, with the two objects
    // showing opposite states each time.
    for (const bool on : {false, true, false}) {
        popup->OnButton_Switch();
        EXPECT_EQ(invaders.mEnabledInSettings, on);
        EXPECT_EQ(popup->m_reduvIvudirodON->ActiveSelf(), on);
        EXPECT_EQ(popup->m_reduvIvudirodOFF->ActiveSelf(), !on);
    }
}

TEST_F(InvaderPopups, ASeasonWithoutATierKeepsItsIdAndOneWithATierPaysItOnce) {
    const int season = invaders.mCurrentSeasonId;
    const int coins = Rozu::_Instance->_SharkStats->Currency;
    auto over = Open<Popup_ReduvIvudirodSeasonOver>(EPopupType::ReduvIvudirodSeasonOver);
    ASSERT_TRUE(over);
    // Zero for threshold, coins and tier means that 3 kills reached no tier: the reward root stays
    // hidden, the message still names the 3, and neither the season id nor the coins change.
    over->Setup(3, 0, 0, 0);
    EXPECT_FALSE(over->m_rootReward->ActiveSelf());
    EXPECT_EQ(over->m_rectTransMessage->SizeDelta().x, 1000);
    EXPECT_NE(over->m_txtMessage->GetText().find('3'), std::string::npos);
    EXPECT_EQ(invaders.mCurrentSeasonId, season);
    EXPECT_EQ(Rozu::_Instance->_SharkStats->Currency, coins);
    over->Close(UIPopup::ECloseAction::PopupXButton);
    RunSeconds(1);

    over = Open<Popup_ReduvIvudirodSeasonOver>(EPopupType::ReduvIvudirodSeasonOver);
    // Here 24 kills reached the second tier, whose threshold is 20 and whose reward is 700. Setup
    // itself pays the reward and closes the season, so calling it has lasting effects.
    over->Setup(24, 20, 700, 2);
    EXPECT_TRUE(over->m_rootReward->ActiveSelf());
    EXPECT_EQ(over->m_txtRewardAmount->GetText(), "700");
    EXPECT_EQ(over->m_txtTierTittle->GetText(), "深海猎手");
    game.Screenshot("invader-season-over");
    EXPECT_EQ(invaders.mCurrentSeasonId, -1);
    RunSeconds(4);  // the coins have flown in
    // One payment gives coins + 700; a second one at the landing would give coins + 1400.
    EXPECT_EQ(Rozu::_Instance->_SharkStats->Currency, coins + 700);
}

TEST_F(InvaderPopups, TheRewardTableShowsEachTierWithASmallerChest) {
    const auto table = Open<Popup_ReduvIvudirodSeasonReward>(EPopupType::ReduvIvudirodSeasonReward);
    ASSERT_TRUE(table);
    struct Row {
        const char* kills;
        const char* coins;
        int chest;
    };
    // The chest number is 5 minus the row's index, so the 2,000 coins at index 2 go with chest 3.
    // Labels are compared as formatted text, including the thousands comma.
    const Row rows[] = {{"净击败 5 条", "200", 5}, {"净击败 20 条", "700", 4}, {"净击败 50 条", "2,000", 3}};
    // An ASSERT, because the loop below indexes m_Prizes by the rows expected here.
    ASSERT_EQ(table->m_Prizes.size(), std::size(rows));
    game.Screenshot("invader-season-rewards");
    for (size_t index = 0; index < std::size(rows); ++index) {
        SCOPED_TRACE(index);
        const SuperSharksPrizeView& view = *table->m_Prizes[index];
        EXPECT_EQ(view.m_topXLabel->GetText(), rows[index].kills);
        EXPECT_EQ(view.m_rewardLabel->GetText(), rows[index].coins);
        EXPECT_EQ(view.m_rewardSprite->GetSprite(), Atlas::GetChestOfCoins(rows[index].chest));
    }
}

Ref<Invader> MetInvader(int defIndex, int wins, int losses) {
    const Ref<Invader> invader = New<Invader>(defIndex);
    invader->mUserWins = wins;
    invader->mUserLose = losses;
    return invader;
}

TEST(InvaderSeasonMenu, RanksTheMostEatenFirstAndPicksTheBestTierReached) {
    // Wins minus losses come to 3, -2, 5 and 2, so the ranking must be indexes 2, 0, 3, 1. Indexes
    // 0 and 3 have equal wins and differ by one loss.
    const std::vector<Ref<Invader>> met = {MetInvader(0, 3, 0), MetInvader(1, 0, 2), MetInvader(2, 5, 0),
                                           MetInvader(3, 3, 1)};
    const std::vector<Ref<Invader>> ranked = UIMenu_ReduvIvudirod::RankedInvaders(met);
    ASSERT_EQ(ranked.size(), 4u);
    EXPECT_EQ(ranked, (std::vector<Ref<Invader>>{met[2], met[0], met[3], met[1]}));

    // Two tiers pay the same 300, so coins alone can't tell them apart: 35 kills must give
    // threshold 30 and tier 3, 25 kills threshold 20 and tier 2. Tiers count from one, and 9
    // kills, below the first threshold, give zeros.
    const std::vector<SeasonReward> rewards = {{10, 100}, {20, 300}, {30, 300}};
    struct Case {
        int kills, minKills, coins, tier;
    };
    for (const auto [kills, minKills, coins, tier] : {Case{35, 30, 300, 3}, {25, 20, 300, 2}, {9, 0, 0, 0}}) {
        SCOPED_TRACE(kills);
        const UIMenu_ReduvIvudirod::ReachedTier reached = UIMenu_ReduvIvudirod::BestReachedTier(rewards, kills);
        EXPECT_EQ(reached.minKills, minKills);
        EXPECT_EQ(reached.coins, coins);
        EXPECT_EQ(reached.tier, tier);
    }
    EXPECT_EQ(SignedInvaderCount(0), "0");
    EXPECT_EQ(SignedInvaderCount(-2), "-2");
    EXPECT_EQ(SignedInvaderCount(4), "+4");
}

TEST_F(InvaderPopups, TheSeasonMenuListsTheInvadersMetAndOffersTheCompletedChallenge) {
    // Net counts of 1 and 4 - 2 = 2 add up to the +3 expected on the label, and put invader 1
    // above invader 0 in the rows.
    invaders.mKills = {MetInvader(0, 1, 0), MetInvader(1, 4, 2)};
    ReduvIvudirodManager::Mission& first = *invaders.mMissions[0];
    // A mission whose step equals its total is complete, which makes the menu offer the claim.
    first.mStep = first.mTotalSteps;
    // The base game's template, in place of the honour road that this edition opens for the menu.
    Content::Provide("resources/UIPrefabs/Menus/Menu_HegemonyRoad.yaml", "extends: UIPrefabs/Menus/Menu_reduvIvudirod");
    const Handle<UIMenu_ReduvIvudirod> menu =
        MenuManager::Instance()->OpenMenu(EMenuType::ReduvIvudirod).As<UIMenu_ReduvIvudirod>();
    ASSERT_TRUE(menu);
    RunSeconds(0.5f);
    EXPECT_EQ(menu->m_killsAmountLabel->GetText(), "+3");
    EXPECT_FALSE(menu->m_noEntriesLabel->GetGameObject()->ActiveSelf());
    const auto rows = menu->m_killsContentGO->GetComponentsInChildren<SuperSharksEntry>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->m_nameLabel->GetText(), invaders.GetDef(1)->GetName());
    EXPECT_EQ(rows[0]->m_userLose->GetText(), "-2");
    EXPECT_EQ(rows[1]->m_positionLabel->GetText(), "2");
    EXPECT_TRUE(PopupManager::Instance()->GetCurrentPopup<Popup_Message>()) << "the season's start is announced once";
    EXPECT_TRUE(invaders.SessionStartedPopupShown());
    PopupManager::Instance()->GetCurrentPopup<Popup_Message>()->Close(UIPopup::ECloseAction::PopupXButton);
    RunSeconds(1);
    game.Screenshot("invader-menu");

    const SuperSharksChallengeView& row = *menu->m_challengesView[0];
    EXPECT_TRUE(row.m_anchorClaim->ActiveSelf());
    const int coins = Rozu::_Instance->_SharkStats->Currency;
    // The reward is read before the claim, because claiming starts the slot over at 0 progress;
    // for the same reason the last check reads the total from mMissions again, not through first.
    const int reward = first.mCoinsToRerward;
    menu->OnButton_ClaimChallenge1();
    EXPECT_EQ(Rozu::_Instance->_SharkStats->Currency, coins + reward);
    EXPECT_TRUE(row.m_anchorActive->ActiveSelf());
    EXPECT_EQ(row.m_txtProgress->GetText(), Concat("0/", invaders.mMissions[0]->mTotalSteps));
}

}  // namespace
