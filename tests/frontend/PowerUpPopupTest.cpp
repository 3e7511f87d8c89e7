/*
 * Runs the power-up popup over a game in progress: building rows from offers, selecting the bought
 * ones, applying them on closing and buying with an advert. Opened sets the popup up and shows it,
 * after which the tests act on its rows and read the counter label. What closing applies is
 * checked on the shark itself. Adverts answer through Videos or through an event sent on the bus,
 * which lets a test choose the moment of the answer.
 */
#include "engine/ui/Label.h"
#include "frontend/powerups/Popup_PowerUps.h"
#include "frontend/powerups/PowerUpView.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/shell/events/QRVEventManager.h"
#include "sharks/powerups/PowerUpAbilityShield.h"
#include "sharks/powerups/PowerUpsManager.h"
#include "standins/operator/Videos.h"
#include "support/RunningGame.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace {

class PowerUpPopup : public RunningGame {
protected:
    /// The popup as the flow opens it, set up with the shipped offers of these keys.
    static Handle<Popup_PowerUps> Opened(const std::vector<std::string>& keys) {
        std::vector<Ref<Popup_PowerUps::Transaction>> offers;
        for (const std::string& key : keys) offers.push_back(PowerUpsManager::Instance()->GetPowerUpTransaction(key));
        // Setup has to give the popup its offers before it is shown; the frames afterwards let it
        // finish opening.
        const auto popup = PopupManager::Instance()->GetPopup<Popup_PowerUps>(EPopupType::PowerUps);
        popup->Setup(offers);
        popup->ShowPopup();
        RunFrames(30);
        return popup;
    }

    // Reads "selected/rows", so "1/2" is one selected row out of two.
    static std::string Count(const Handle<Popup_PowerUps>& popup) { return popup->m_powerUpsCountLabel->GetText(); }
};

TEST_F(PowerUpPopup, MakesARowForEachOfTheFirstFourOffersAndNoneForNone) {
    const auto popup = Opened({"T_Shield_Coins", "T_LaserHat_Coins", "T_FireAura_Gems", "T_IceAura_Coins",
                               "T_Skateboard_Coins", "T_ElectricAura_Coins"});
    // Six offers go in and four rows come out, in the order given: the last row is the fourth key,
    // and the later two are dropped.
    EXPECT_EQ(popup->rows().size(), 4u);
    EXPECT_EQ(Count(popup), "0/4");
    EXPECT_EQ(popup->rows()[3]->GetPowerUpTransaction()->m_transactionKey, "T_IceAura_Coins");
    EXPECT_EQ(popup->rows()[2]->m_price->GetText(), "2");
    EXPECT_TRUE(popup->rows()[2]->m_isGems);
    popup->Close(ECloseAction::PopupXButton);
    RunFrames(30);

    const auto empty = Opened({});
    EXPECT_TRUE(empty->m_powerUpViewPrefab);  // the template stays when there is nothing to copy
    EXPECT_EQ(Count(empty), "0/0");
}

TEST_F(PowerUpPopup, SelectsOnlyBoughtRowsAndCountsThem) {
    const auto popup = Opened({"T_Shield_Coins", "T_LaserHat_Coins"});
    const Handle<PowerUpView> shield = popup->rows()[0];
    popup->OnClick_Pill(shield);
    EXPECT_FALSE(shield->IsSelected);
    EXPECT_EQ(Count(popup), "0/2");

    // Set by hand in place of a purchase. From here on the same click toggles the row, where
    // before it did nothing.
    shield->IsBought = true;
    popup->OnClick_Pill(shield);
    EXPECT_TRUE(shield->IsSelected);
    EXPECT_EQ(Count(popup), "1/2");
    popup->OnClick_Pill(shield);
    EXPECT_FALSE(shield->IsSelected);
    EXPECT_EQ(Count(popup), "0/2");

    // Buying selects a row by itself while there is room. With a limit of 1 the second row stays
    // unselected, and the label still ends in 2 because it counts rows and not the limit.
    popup->m_maxSelections = 1;
    popup->OnPowerUpBought(shield);
    popup->rows()[1]->IsBought = true;
    popup->OnPowerUpBought(popup->rows()[1]);  // no room left: bought, but not selected
    EXPECT_FALSE(popup->rows()[1]->IsSelected);
    EXPECT_EQ(Count(popup), "1/2");
}

TEST_F(PowerUpPopup, LeavingWhileARewardInterstitialIsOpenAppliesNothingAndLeavesThePopupOpen) {
    const auto popup = Opened({"T_Shield_Coins"});
    popup->rows()[0]->IsBought = true;
    popup->OnClick_Pill(popup->rows()[0]);
    // While this flag is set, closing must neither hand the shield to the shark nor end the popup.
    PopupManager::Instance()->RewardInterstitialOpened = true;
    popup->OnButtonClose();
    RunFrames(30);
    EXPECT_FALSE(Shark().GetComponent<PowerUpAbilityShield>());
    EXPECT_FALSE(popup->IsPopupOver());

    PopupManager::Instance()->RewardInterstitialOpened = false;
    popup->OnButtonClose();
    // The second press comes before any frame has run; applied twice, it would leave two shields
    // on the shark instead of one.
    popup->OnButtonClose();
    RunFrames(30);
    EXPECT_EQ(Shark().GetComponents<PowerUpAbilityShield>().size(), 1u);
}

// A video closed before its end answers as an error: the row says so and is off the table, as after a failure. Only
// a cancelled one leaves the row as it was.
TEST_F(PowerUpPopup, AnAdvertClosedEarlySaysSoAndHidesTheRowsButtonsButACancelledOneChangesNothing) {
    const auto popup = Opened({"T_Skateboard_Ads"});
    const Handle<PowerUpView> row = popup->rows()[0];
    ASSERT_TRUE(row->m_buttonAd->ActiveSelf());

    // The advert gives no answer of its own, so the cancellation sent below is the only one the
    // row receives.
    standins::Videos::Next(standins::Video::NeverAnswer);
    row->OnClick_BuyWithAds();
    RunFrames(3);
    QRVEventBus::Instance()->TriggerEvent(QRVEvents::ShowVideoADEnd, AdResult(AdResultType::Cancelled, "cancelled"));
    RunFrames(30);
    EXPECT_FALSE(PopupManager::Instance()->GetCurrentPopup<Popup_Message>()) << "no message over the popup";
    EXPECT_TRUE(row->m_buttonAd->ActiveSelf());
    EXPECT_FALSE(row->IsBought);

    // This time the advert answers by itself, and the row's buttons go only after the message has
    // been closed.
    standins::Videos::Next(standins::Video::Closed);
    row->OnClick_BuyWithAds();
    RunFrames(30);
    const Handle<Popup_Message> message = PopupManager::Instance()->GetCurrentPopup<Popup_Message>();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->m_messageLabel->GetText(), "看完整段视频才能获得奖励哦。");
    EXPECT_TRUE(row->m_buttonAd->ActiveSelf()) << "till the message is closed";
    message->Close(ECloseAction::AcceptButton);
    RunFrames(30);
    EXPECT_FALSE(row->m_buttonAd->ActiveSelf());
    EXPECT_FALSE(row->m_buttonBuy->ActiveSelf());
    EXPECT_FALSE(row->IsBought);
    EXPECT_EQ(Count(popup), "0/1");
}

// The run may end while the advert plays, and the popup goes with it: the answer then finds nobody, and the spinner
// raised for it must not stay over the results and hold every touch.
TEST_F(PowerUpPopup, AnAdvertAnsweredAfterThePopupHasGoneLeavesNoSpinner) {
    const auto popup = Opened({"T_Skateboard_Ads"});
    const Handle<PowerUpView> row = popup->rows()[0];
    standins::Videos::Next(standins::Video::NeverAnswer);
    row->OnClick_BuyWithAds();
    // Gives the advert time to start and the spinner time to appear before the popup is taken
    // away.
    RunFrames(3);
    const Handle<GUIRoot> gui = GUIRoot::Instance();
    ASSERT_TRUE(gui->IsSpinnerEnabled());
    gui->CleanPopupLayer();
    RunFrames(3);
    // The row that asked is gone, but the wait for the advert is not tied to it.
    ASSERT_FALSE(row);
    ASSERT_TRUE(gui->IsSpinnerEnabled()) << "the advert is still awaited";

    QRVEventBus::Instance()->TriggerEvent(QRVEvents::ShowVideoADEnd, AdResult(AdResultType::Success, "watched"));
    RunFrames(3);
    // The late answer has to end both the spinner and the manager's waiting, though no row is left
    // to receive it.
    EXPECT_FALSE(gui->IsSpinnerEnabled());
    EXPECT_FALSE(VideoAdsManager::Instance()->IsWaitingForAnswer());
}

TEST_F(PowerUpPopup, ClosingWithNothingSelectedAppliesNothingEvenWhenRowsWereBought) {
    const auto popup = Opened({"T_Shield_Coins"});
    // Only marks the row as bought; unlike OnPowerUpBought, this does not select it.
    popup->rows()[0]->IsBought = true;
    popup->OnButtonClose();
    RunFrames(30);
    // The popup may already be destroyed after these frames, so the handle is tested before it is
    // used.
    EXPECT_TRUE(!popup || popup->IsPopupOver());
    EXPECT_FALSE(Shark().GetComponent<PowerUpAbilityShield>());
    EXPECT_EQ(PowerUpsManager::Instance()->PowerUpsSelected, 0);
}

}  // namespace
