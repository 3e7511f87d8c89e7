/*
 * Runs the churn check and its gift popup inside a whole game, with the recommendations service
 * answered or failed on demand. The check reports its outcome through the manager's ChurnState, so
 * the helpers start it and then wait for that state to leave Checking. The gift comes from a
 * configuration written in the test, and its effects are read back from the shark stats, the
 * inventory and the collected flag. The manager is one shared instance, so within a test the order
 * of steps matters: what one step leaves in it, the next one sees.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/tasks/TaskExtensions.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/churn/ChurnRewardsManager.h"
#include "frontend/churn/Popup_ChurnReward.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/ProgressLines.h"
#include "ui/framework/PopupManager.h"

namespace {

using standins::Failure;
namespace Servers = standins::Servers;

ChurnRewardsManager& Churn() { return *ChurnRewardsManager::Instance(); }

// Any state other than Checking ends the wait, Error included, so a caller still has to compare
// the state it gets.
void WaitForTheChurnCheck(Game& game) {
    game.WaitUntil("the churn check", [] { return Churn().ChurnState != ChurnRewardState::Checking; });
}

/// Asks the service again, as a start does.
ChurnRewardState CheckAgain(Game& game) {
    // Without this the wait below could end at once on the result of the previous check.
    Churn().ChurnState = ChurnRewardState::Checking;
    // The task is not awaited here; its outcome is read from ChurnState.
    FireAndForget(Churn().InitializeAsync());
    WaitForTheChurnCheck(game);
    return Churn().ChurnState;
}

// The argument is pasted in unquoted as the value of "ChurnRewards", so it must be valid JSON by
// itself: {"Enabled": true} becomes {"ChurnRewards": {"Enabled": true}}.
void ConfigureGift(std::string_view churnRewards) {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    config.OverrideWithLiveEventsRemoteConfigs(
        {NestedDictionary(Json::Parse(Concat(R"({"ChurnRewards": )", churnRewards, "}")))});
    // The configuration is handed over directly, so a test can ask for the rewards right after
    // this call.
    Churn().ApplyRemoteConfiguration(config);
}

// Takes the first hat in shop order and does not look at the inventory, so it belongs in a game
// where no hat has been bought yet. It throws when there is none, which lets callers use the
// result without a null check.
Ref<ShopItem> AnUnboughtItem() {
    for (const Ref<ShopItem>& item : Rozu::_Instance->_ShopManager->m_shopItems) {
        if (item->m_category == ShopItem::Category::Hat) return item;
    }
    throw StateError("The shop has no hat");
}

TEST(ChurnScenario, TheSecondStartAsksOnceAndFindsNoChurnerAndAStallHoldsNothing) {
    AllowTheFirstChargeQueue();
    // The Game lives inside the lambda and ends with it, so the next session is a new start. This
    // one also plays and leaves a run before it ends.
    Game::Session([] {
        Game first;
        first.GoToMainMenu();
        EXPECT_EQ(Churn().ChurnState, ChurnRewardState::DisabledOnFirstRun);
        EXPECT_EQ(Servers::CountOf("recommendations"), 0);
        first.StartRun();
        first.EndRun();
        first.LeaveResults();
    });
    Game::Session([] {
        Game second;
        second.GoToMainMenu();
        WaitForTheChurnCheck(second);
        EXPECT_EQ(Churn().ChurnState, ChurnRewardState::IsNotChurner);
        // The first session expected 0 requests, so this one request belongs to the second start.
        EXPECT_EQ(Servers::CountOf("recommendations"), 1);
    });
    // With the service stalled, the main menu must still be reached. The check is then still open,
    // and the popup is refused until there is an answer.
    Servers::Fail("recommendations", Failure::Stall);
    Game third;
    third.GoToMainMenu();
    EXPECT_EQ(Churn().ChurnState, ChurnRewardState::Checking);
    EXPECT_FALSE(Churn().TryDisplayPopup());
}

TEST(ChurnScenario, AnUnusableAnswerIsAnErrorAndOnlyAFirstEntryMakesAChurner) {
    Game game;
    game.GoToMainMenu();
    for (const Failure failure : {Failure::Refuse, Failure::ServerError, Failure::CutOff, Failure::Nonsense}) {
        SCOPED_TRACE(EnumName(failure));
        // The message is expected for the garbled answer alone; the other failures must end in
        // Error without it. It is announced before the check that causes it.
        if (failure == Failure::Nonsense) ExpectError("Error while deserializing json");
        Servers::Fail("recommendations", failure, 1);
        EXPECT_EQ(CheckAgain(game), ChurnRewardState::Error);
    }
    struct Case {
        const char* body;
        ChurnRewardState state;
    };
    // An entry in the "churn" list makes a churner. A null entry, a missing list, a missing
    // "recommendations" and an empty object all count as an ordinary no, while a number where the
    // list belongs is a parsing error.
    for (const auto& [body, state] :
         {Case{R"({"recommendations":{"churn":[{"id":"a","payer":"1"}]}})", ChurnRewardState::IsChurner},
          Case{R"({"recommendations":{"churn":[null]}})", ChurnRewardState::IsNotChurner},
          Case{R"({"recommendations":{}})", ChurnRewardState::IsNotChurner},
          Case{R"({})", ChurnRewardState::IsNotChurner},
          Case{R"({"recommendations":{"churn":7}})", ChurnRewardState::Error}}) {
        SCOPED_TRACE(body);
        if (state == ChurnRewardState::Error) ExpectError("Error while deserializing json");
        Servers::Answer("recommendations", body, 1);
        EXPECT_EQ(CheckAgain(game), state);
    }
    EXPECT_FALSE(Churn().TryDisplayPopup()) << "a churner sees nothing until the configuration turns it on";
}

// Follows one gift from configuration to ownership, then asks again to see that it is not given a
// second time and that the options now owned are passed over.
TEST(ChurnScenario, TheGiftIsGivenOnceWhicheverWayItsPopupCloses) {
    Game game;
    game.GoToMainMenu();
    game.AnswerPopups();
    const Ref<ShopItem> hat = AnUnboughtItem();
    // Options are taken in order until one is valid. The big reward passes over nemo and reef and
    // ends on mako; the small one passes over reef and ends on the hat, so its 3 gems are not
    // needed yet. The 500 coins come as a third reward.
    ConfigureGift(Concat(R"({"Enabled": true,
        "BigReward": {"RewardOptions": ["nemo", "reef", "mako"]},
        "SmallReward": {"RewardOptions": ["reef", ")",
                         hat->id, R"("], "CurrencyAlternative": {"Sku": "Gems", "Amount": 3}},
        "SmallRewardCurrency": {"Sku": "Coins", "Amount": 500}})"));
    const std::vector<Ref<ChurnReward>> rewards = Churn().GetValidRewards();
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0]->ToString(), "mako: 1");
    EXPECT_EQ(rewards[1]->ToString(), hat->id + ": 1");
    EXPECT_EQ(rewards[2]->ToString(), "Coins: 500");

    // The state is set by hand, so this part does not depend on an answer from the service.
    Churn().ChurnState = ChurnRewardState::IsChurner;
    // Read before the popup opens, so that the gift can be measured as a difference of 500
    // whatever the starting balance.
    const int coins = SharkStats::OfRoot()->Currency;
    ASSERT_TRUE(Churn().TryDisplayPopup());
    EXPECT_FALSE(Churn().TryDisplayPopup()) << "once a session";
    RunSeconds(0.6);
    game.Screenshot("churn-reward");
    const auto popup = PopupManager::Instance()->GetCurrentPopup<Popup_ChurnReward>();
    ASSERT_TRUE(popup);
    // Two views for three rewards: the hat and the coins are small ones, while mako is the big
    // one.
    EXPECT_EQ(popup->m_smallRewardViewsParent->GetTransform()->ChildCount(), 2);
    popup->OnButtonClose();  // not the claim button: it gives all the same
    RunSeconds(3);
    game.AnswerPopups();
    EXPECT_FALSE(SharkStats::OfRoot()->GetStats(SharkType::mako)->m_progress.playLocked);
    EXPECT_TRUE(Rozu::_Instance->_InventoryManager->HasBoughtItem(hat->id));
    EXPECT_EQ(SharkStats::OfRoot()->Currency, coins + 500);
    EXPECT_TRUE(Churn().PopupCollectedPersistence);
    EXPECT_EQ(CheckAgain(game), ChurnRewardState::AlreadyRewarded);

    // What is owned now falls back to the next option, and at last to the currency.
    const std::vector<Ref<ChurnReward>> later = Churn().GetValidRewards();
    // All the big options are owned by now and BigReward names no CurrencyAlternative, so it comes
    // out as zero coins. SmallReward does name one, hence its 3 gems.
    EXPECT_EQ(later[0]->ToString(), "Coins: 0");
    EXPECT_EQ(later[1]->ToString(), "Gems: 3");
}

TEST(ChurnScenario, ThePopupAddsCurrenciesTogetherAndShowsTwoSmallRewardsAtMost) {
    Game game;
    game.GoToMainMenu();
    game.AnswerPopups();
    const auto popup = PopupManager::Instance()->GetPopup<Popup_ChurnReward>(EPopupType::ChurnReward);
    // Entries of one currency are summed: 100 + 50 gives 150 coins and 2 + 1 gives 3 gems. Four
    // rewards thus become two views, in the order in which the currencies first appear.
    popup->Setup({New<ChurnReward>("Coins", 100), New<ChurnReward>("Gems", 2), New<ChurnReward>("Coins", 50),
                  New<ChurnReward>("Gems", 1)},
                 /*useAlternativePopupVisuals=*/true);
    // With nothing but currencies there is no big reward to show, so its half is hidden and the
    // small rewards move to x = 0.
    EXPECT_FALSE(popup->m_bigRewardContent->ActiveSelf());
    EXPECT_EQ(popup->m_smallRewardsContent->AnchoredPosition().x, 0);
    EXPECT_TRUE(popup->m_backgroundVisualsB->ActiveSelf());
    EXPECT_FALSE(popup->m_backgroundVisualsA->ActiveSelf());
    const Handle<Transform> views = popup->m_smallRewardViewsParent->GetTransform();
    ASSERT_EQ(views->ChildCount(), 2);
    EXPECT_EQ(Util::FindSubObject<Label>(views->GetChild(0)->GetGameObject(), "Amount")->GetText(), "150");
    EXPECT_EQ(Util::FindSubObject<Label>(views->GetChild(1)->GetGameObject(), "Amount")->GetText(), "3");
}

}  // namespace
