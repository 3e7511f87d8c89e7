/*
 * Exercises popups, banners, reward screens, dialogs and spinners on the UI root that the fixture
 * loads, with taps and key presses as a player would make them. A popup reports how it ended
 * through the callback from Record, which collects the close actions in order, while Count serves
 * where the number of calls is enough. Closing and destroying take effect over the following
 * frames, so a test runs some before it checks a handle, the focus or the collected actions. The
 * atlas test needs no fixture, as it only compares sprites.
 */
#include <gmock/gmock.h>

#include "app/boot/App.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "regional/shell/popups/StelwinUIPopup.h"
#include "run/input/InputManager.h"
#include "support/Catalogue.h"
#include "support/Trees.h"
#include "support/UiInput.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/DialogView.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/InterstitialRewards.h"
#include "ui/framework/MenuLoadingSpinner.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"
#include "ui/framework/UILocalizePro.h"
#include "ui/framework/UINotification.h"

namespace {

using testing::ElementsAre;
using enum ECloseAction;

/// The UI root and the input manager, with no menu open.
class Popups : public CatalogueTest {
protected:
    // The member initialisers run before this body, so the popup manager is fetched before the
    // root is made.
    Popups() {
        GameObject::Create("Input")->AddComponent<InputManager>();
        root = Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
    }

    UIPopup::CloseCallback Record() {
        return {kNoOwner, [this](ECloseAction action) { closes.push_back(action); }};
    }
    Action<> Count() {
        return {kNoOwner, [this] { ++calls; }};
    }
    Handle<Popup_Message> Ask() { return popups->showMessage("Title", "Question", "Yes", "No", Record(), true); }

    PopupManager* popups = PopupManager::Instance();
    Handle<GUIRoot> root;
    std::vector<ECloseAction> closes;
    int calls = 0;
};

TEST_F(Popups, ASecondRootRemovesItself) {
    const Handle<GUIRoot> second = Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(GUIRoot::Instance(), root);
}

TEST_F(Popups, TheAspectIsRoundedBeforeItIsClassified) {
    using enum GUIRoot::EAspect;
    // At a height of 1000 the width reads as thousandths. 1.334, 1.604 and 1.784 lie just above
    // 4:3, 16:10 and 16:9 and still count as them, while 1.790 already falls into the next class;
    // this fits rounding to hundredths.
    for (auto [width, aspect] :
         {std::pair(1334, Aspect_4_3), {1604, Aspect_16_10}, {1784, Aspect_16_9}, {1790, Aspect_19_9}}) {
        Screen::Resize(width, 1000);
        EXPECT_EQ(root->GetAspect(), aspect) << width;
    }
}

TEST_F(Popups, ACutOutOnOneSideInsetsBoth) {
    const Handle<RectTransform> layer = RectTransform::Of(*root->m_popupsLayer);
    // One side has no cut-out and the other has 44, and the larger value is used for both, which
    // keeps the layer centred. The 60 and the 30 do not move the top or bottom edge.
    GUIRoot::SetCutOutMargins(layer, {0, 44, 60, 30});
    EXPECT_EQ(layer->OffsetMin(), Vector2(44, 0));
    EXPECT_EQ(layer->OffsetMax(), Vector2(-44, 0));
}

TEST_F(Popups, TheLastOneIsGoneBeforeItsCallbackWhichCanStillReadIt) {
    const Handle<Popup_Message> popup = Ask();
    // This callback takes the place of the one from Record, so closes gets a single entry. The
    // handle is already empty when it runs, but the memory behind the plain pointer can still be
    // read for the close action.
    popup->SetOnCloseCallback({kNoOwner, [&, memory = popup.Get()](ECloseAction) {
                                   EXPECT_FALSE(popup);
                                   closes.push_back(memory->mCloseAction);
                               }});
    EXPECT_FALSE(root->m_menuCanvasGroup->Interactable());
    UiInput::Tap("CancelButton");
    RunFrames(2);
    EXPECT_THAT(closes, ElementsAre(CancelButton));
    EXPECT_TRUE(root->m_menuCanvasGroup->Interactable());
}

TEST_F(Popups, OneThatDoesNotHideTheLastFreezesIt) {
    const Handle<Popup_Message> lower = Ask();
    const Handle<UIPopup> upper = popups->GetPopup(EPopupType::MessagePopup);
    // Has to be set before ShowPopup, which decides there what happens to the popup below. That
    // one then stays visible with its buttons disabled, until the Escape closes the upper one.
    upper->m_hideLastPopup = false;
    upper->ShowPopup();
    RunFrames(2);
    const Handle<Button> button = lower->GetComponentInChildren<Button>();
    EXPECT_TRUE(lower->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(button->Interactable());

    UiInput::Press(Key::Escape);
    RunFrames(2);
    EXPECT_EQ(popups->GetCurrentPopup(), lower);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(Popups, TheBackKeyNeedsACloseButtonAndTakesTheBannerFirst) {
    const Handle<Popup_Message> popup = popups->showMessage("Title", "Text", "OK", Record(), false);
    // Pressed three times: the first does nothing because the message has no close button, the
    // second is used up by the banner and runs its callback, and the third closes the message.
    const auto pressBack = [] {
        UiInput::Press(Key::Escape);
        RunFrames(15);
    };
    pressBack();
    ASSERT_TRUE(popup);
    popup->SetShowClosePopupButton(true);
    popups->ShowNotification("Hello", Count());
    pressBack();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(popup);
    pressBack();
    EXPECT_THAT(closes, ElementsAre(PopupXButton));
}

TEST_F(Popups, TheFirstKeyAfterTheMouseOnlyShowsTheFocusWhereTheChoiceIsNotPlain) {
    Ask();
    RunFrames(5);
    EXPECT_EQ(UiInput::SelectedName(), "");
    // Nothing has the focus yet and there are two buttons to choose from, so this Enter only puts
    // the focus on the accept button. The second Enter presses it.
    UiInput::Press(Key::Enter);
    EXPECT_EQ(UiInput::SelectedName(), "AcceptButton");
    EXPECT_TRUE(closes.empty());
    UiInput::Press(Key::Enter);
    RunFrames(2);
    EXPECT_THAT(closes, ElementsAre(AcceptButton));
}

TEST_F(Popups, TheFirstEnterPressesTheOnlyButton) {
    // With one button there is nothing to choose, so Enter and Space press it at once. The arrow
    // is a key for moving, so it shows the focus and closes nothing.
    for (const Key key : {Key::Enter, Key::Space, Key::DownArrow}) {
        SCOPED_TRACE(static_cast<int>(key));
        closes.clear();
        const Handle<Popup_Message> popup = popups->showMessage("Title", "Text", "OK", Record(), false);
        RunFrames(5);
        ASSERT_EQ(UiInput::SelectedName(), "");
        UiInput::Press(key);
        RunFrames(2);
        if (key == Key::DownArrow) {
            EXPECT_TRUE(closes.empty());
            EXPECT_EQ(UiInput::SelectedName(), "AcceptButton");
            // The arrow left this message open, so it is closed by hand. That also adds an entry
            // to closes, after the check that it is empty.
            popup->Close(PopupXButton);
            RunFrames(2);
        } else {
            EXPECT_THAT(closes, ElementsAre(AcceptButton));
        }
    }
}

TEST_F(Popups, AButtonWithACallbackLeavesTheMessageOpen) {
    const Handle<Popup_Message> popup = Ask();
    // A button's own callback replaces the closing that it would otherwise do.
    popup->SetButtonAccept("Yes", Count());
    UiInput::Tap("AcceptButton");
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(popup);
}

TEST_F(Popups, ASecondBannerReplacesTheFirstAndKeepsItsClock) {
    popups->ShowNotification("First", [] { ADD_FAILURE() << "the replaced callback ran"; });
    RunSeconds(1.5);
    popups->ShowNotification("Second", Count());
    EXPECT_EQ(popups->m_notification->m_message->GetText(), "Second");
    EXPECT_TRUE(popups->IsPopupShowing());
    // 2.1 seconds after the first banner but only 0.6 after the second. The banner is gone and its
    // callback has run, so the time is counted from the first; a restarted clock would still show
    // it.
    RunSeconds(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(popups->IsPopupShowing());
}

TEST_F(Popups, RewardsInAChainShieldThePopupBelowAndThenFreeIt) {
    const Handle<Popup_Message> popup = Ask();
    // The callback of the first reward opens the second, and only the second one's callback
    // counts.
    const auto first = popups->OpenRewardInterstitial(
        "Gems", 1500, {kNoOwner, [this] { popups->OpenRewardInterstitial("Coins", 5, Count()); }});
    EXPECT_EQ(first->m_amount->GetText(), "1,500");
    RunFrames(2);
    // Closes the first reward, whose callback at once opens the second, so the flag is still set
    // after the frames. The message below must not react to this key. The Enter then closes the
    // second reward, and the message listens to the back key again.
    UiInput::Press(Key::Escape);
    RunFrames(15);
    EXPECT_TRUE(popups->RewardInterstitialOpened);
    UiInput::Press(Key::Enter);
    RunFrames(15);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(popups->RewardInterstitialOpened);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->m_ignoreDeviceBackButton);
}

TEST_F(Popups, ARegionalPopupBringsBackOnlyWhatItHidAndStillExists) {
    const Handle<Popup_Message> covered = Ask();
    const Handle<Popup_Message> top = Ask();
    const auto showRegional = [] {
        const Handle<StelwinUIPopup> regional = GameObject::Create("Regional")->AddComponent<StelwinUIPopup>();
        regional->ShowPopup();
        return regional;
    };
    // The second message had already hidden the first, so the regional popup hid only the top one.
    // Closing it brings back that one and leaves the covered one hidden.
    showRegional()->ClosePopup();
    EXPECT_TRUE(top->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(covered->GetGameObject()->ActiveSelf());

    const Handle<StelwinUIPopup> regional = showRegional();
    EXPECT_FALSE(top->GetGameObject()->ActiveSelf());
    // Destroyed while the regional popup hides it. The frame lets the destruction finish, so that
    // closing finds an empty handle and shows nothing in its place.
    Destroy(top->GetGameObject());
    RunFrames();
    regional->ClosePopup();
    EXPECT_FALSE(top);
    EXPECT_FALSE(covered->GetGameObject()->ActiveSelf());
}

TEST_F(Popups, ATimedDialogIgnoresTapsAndOutlastsItsOwnPause) {
    const Handle<GameObject> dialog = popups->OpenDialog("", "Name", "Text", false);
    EXPECT_TRUE(App::paused());
    RunSeconds(1);
    UiInput::Press(Key::Space);
    // The dialog has now been open for 4.5 seconds, and the Space did not close it. It is gone at
    // 5.1 seconds although the app was paused, so its time does not stand still with the game.
    RunSeconds(3.5);
    EXPECT_TRUE(dialog);
    RunSeconds(0.6);
    EXPECT_FALSE(dialog);
}

TEST_F(Popups, AFadingSpinnerLetsClicksThroughAndLeavesANewerOneInPlace) {
    MenuManager* menus = MenuManager::Instance();
    const auto first = menus->OpenLoadingSpinner();
    EXPECT_EQ(menus->OpenLoadingSpinner(), first);
    first->ShowSplash();
    // Clicks pass through as soon as the hiding starts, not when the fade ends. From here on a
    // request for a spinner makes a new one instead of returning this one.
    const Task<> hiding = first->HideAndDestroyAsync();
    EXPECT_FALSE(CanvasGroup::EffectOn(*first->GetGameObject()).blocksRaycasts);
    const auto second = menus->OpenLoadingSpinner();
    EXPECT_TRUE(CanvasGroup::EffectOn(*second->GetGameObject()).blocksRaycasts);
    // The fade ends between 0.5 and 0.7 seconds. Removing the old spinner must not clear the
    // instance, which by then is the newer one.
    RunSeconds(0.5);
    EXPECT_TRUE(first);
    RunSeconds(0.2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(Tarvo::MenuLoadingSpinner::Instance(), second);
}

TEST_F(Popups, ALocalisedLabelFillsInItsParameters) {
    // No key is set at first, so the object's name serves as the key and has to be one that the
    // catalogue holds.
    const Handle<GameObject> object = GameObject::Create<RectTransform>("FE_REWARD_RECEIVED");
    const Handle<Label> label = object->AddComponent<Label>();
    const Handle<UILocalizePro> localizer = object->AddComponent<UILocalizePro>();
    EXPECT_EQ(label->GetText(), "获得奖励");
    // The number is put into the middle of the sentence, where the text has its place for it.
    localizer->SetKey("FE_RECHARGE_BTN_TIP01", {2});
    EXPECT_EQ(label->GetText(), "累充活动将在 2 天后开启！");
}

TEST(Atlas, GivesTheNearestChestAndTheLargerOnATie) {
    struct Case {
        int amount, currency, chest;
    };
    // Currency 1 is gems and 0 is coins. For gems the step from chest 0 to 1 lies above 35 and no
    // later than 40; for coins the step from 4 to 5 lies above 100000 and no later than 110000.
    // The sprite's name must lead back to the same index.
    for (auto [amount, currency, chest] :
         {Case{0, 1, 0}, {35, 1, 0}, {40, 1, 1}, {2500, 1, 5}, {100000, 0, 4}, {110000, 0, 5}}) {
        SCOPED_TRACE(amount);
        const Ref<Sprite> sprite = Atlas::GetCurrencyIconByAmount(amount, currency);
        EXPECT_EQ(sprite, currency == 1 ? Atlas::GetChestOfGems(chest) : Atlas::GetChestOfCoins(chest));
        EXPECT_EQ(Atlas::GetCurrencyIconIndexBySpriteName(sprite->Name()), chest);
    }
}

}  // namespace
