/*
 * Tests the popup shown while a purchase is running, mainly how long it keeps the player from
 * closing it. The wait depends on the sales channel, so Open selects the channel before it creates
 * the popup. The tests then let time pass to just before and just after the limit and try to close
 * the popup.
 */
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "run/input/InputManager.h"
#include "shop/popups/Popup_IAP_InProgress.h"
#include "support/Catalogue.h"
#include "support/UiInput.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

using QRV::ChannelType;

class InProgressPopup : public CatalogueTest {
protected:
    Handle<Popup_IAP_InProgress> Open(ChannelType channel) {
        QRV::Channel::SetType(channel);
        // Input and the GUI root have to exist before a popup can open, and two frames let them
        // start up.
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
        return PopupManager::Instance()->OpenPopup<Popup_IAP_InProgress>(EPopupType::IAP_InProgress);
    }
};

TEST_F(InProgressPopup, WhereTheOperatorMayNeverAnswerItWaitsFifteenRealSeconds) {
    const Handle<Popup_IAP_InProgress> popup = Open(ChannelType::vivo);
    // Game time stands still from here on, so the wait can end only if it is counted in real time.
    Time::SetScale(0);
    RunSeconds(14.5);
    EXPECT_FALSE(popup->ShowClosePopupButton());
    // Too early at 14.5 seconds: the key press must leave the popup open. One more second passes
    // the limit of 15.
    UiInput::Press(Key::Escape);
    RunFrames(5);
    ASSERT_TRUE(popup);
    RunSeconds(1);
    EXPECT_TRUE(popup->ShowClosePopupButton());
    UiInput::Press(Key::Escape);
    // The handle turns empty once the popup is destroyed, which may take a moment after the key
    // press.
    EXPECT_TRUE(RunUntil([&] { return !popup; }, 2));
}

TEST_F(InProgressPopup, ElsewhereItWaitsAMinute) {
    const Handle<Popup_IAP_InProgress> popup = Open(ChannelType::official);
    RunSeconds(59);
    EXPECT_FALSE(popup->ShowClosePopupButton());
    // Brings the total to 60.5 seconds, just past the minute.
    RunSeconds(1.5);
    EXPECT_TRUE(popup->ShowClosePopupButton());
    UiInput::Tap("CloseButton");
    EXPECT_TRUE(RunUntil([&] { return !popup; }, 2));
}

TEST_F(InProgressPopup, ShowsTextsByKeyOrAsTheyStand) {
    const Handle<Popup_IAP_InProgress> popup = Open(ChannelType::official);
    // A known key is translated, whereas the message below is no key and appears unchanged.
    popup->SetIAPActionLabel("FE_STORE_PURCHASED");
    popup->SetIAPMessageLabel("支付已完成");
    EXPECT_EQ(popup->m_actionLabel->GetText(), "已购买");
    EXPECT_EQ(popup->m_messageLabel->GetText(), "支付已完成");
    popup->showActionLabelOnly();
    EXPECT_FALSE(popup->m_messageLabel->GetGameObject()->ActiveSelf());
}

}  // namespace
