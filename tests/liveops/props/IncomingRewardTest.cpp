/*
 * Shows the incoming-reward popup twice in a running game, first with a reward still to be
 * collected and then with one already given, and checks the text, tick and buttons of each state.
 * A helper sets up and opens the popup, lets half a second run, and passes the close action out
 * through a variable that the test polls after its tap.
 */
#include <gtest/gtest.h>

#include "app/localization/Localization.h"
#include "engine/ui/Label.h"
#include "liveops/props/Popup_IncomingReward.h"
#include "support/Game.h"
#include "ui/framework/PopupManager.h"

namespace {

Handle<Popup_IncomingReward> IncomingReward(bool given, std::optional<ECloseAction>& closed) {
    const auto popup = PopupManager::Instance()->GetPopup<Popup_IncomingReward>(EPopupType::IncomingReward);
    popup->Setup({.rewardCode = "SHELLS", .sku = "Gems", .amount = 1500}, given);
    // The callback keeps a reference to the caller's variable, so that variable has to outlive the
    // shown popup.
    popup->ShowPopup({kNoOwner, [&closed](ECloseAction action) { closed = action; }});
    RunSeconds(0.5);
    return popup;
}

TEST(IncomingReward, ANewRewardWaitsForItsButtonAndOneGivenAlreadyOnlyCloses) {
    Game game;
    game.GoToMainMenu();
    std::optional<ECloseAction> closed;
    Handle<Popup_IncomingReward> popup = IncomingReward(false, closed);
    EXPECT_EQ(popup->m_description->GetText(), Localization::instance()->Get("FE_POPUP_INCOMINGREWARDS_SUCCESS"));
    EXPECT_EQ(popup->m_rewardBox->m_txtReward->GetText(), "1,500");
    EXPECT_FALSE(popup->m_rewardBox->m_tick->ActiveSelf());
    EXPECT_TRUE(popup->m_collectButton->ActiveSelf());
    game.Screenshot("incoming-reward");
    UiInput::Tap("BtnCollect");
    ASSERT_TRUE(RunUntil([&] { return closed.has_value(); }, 2));

    // Emptied so that the first showing's close action can't be taken for the second's.
    closed.reset();
    popup = IncomingReward(true, closed);
    EXPECT_EQ(popup->m_description->GetText(), Localization::instance()->Get("FE_POPUP_INCOMINGREWARDS_GRANTED"));
    EXPECT_FALSE(popup->m_collectButton->ActiveSelf());
    EXPECT_TRUE(popup->ShowClosePopupButton());
    EXPECT_TRUE(popup->m_rewardBox->m_tick->ActiveSelf());
    EXPECT_FLOAT_EQ(popup->m_rewardBox->GetTransform()->LocalScale().x, 0.8f);
}

}  // namespace
