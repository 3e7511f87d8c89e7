/*
 * Checks how popups stack, sound and give the menu back when they go. The first test opens three
 * messages over each other and closes them with three devices, following the selection and the
 * recorded close actions. The others look for the opening sound at the title screen, and send a
 * banner, a dialog and a reward through one menu to see that nothing stays behind to block it.
 */
#include <gmock/gmock.h>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/sound/SoundInfo.h"
#include "app/sound/SoundPlayer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "shop/currency/CurrencyManager.h"
#include "support/Game.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"
#include "ui/framework/UIMenu.h"
#include "ui/widgets/UICurrency.h"

namespace {

using testing::ElementsAre;
using UiInput::Press;
using UiInput::SelectedName;
using enum ECloseAction;
using Closes = std::vector<std::pair<int, ECloseAction>>;

constexpr double kSettleSeconds = 0.4;

TEST(Scenario, ThreePopupsCloseByMouseKeyboardAndGamepad) {
    Game game;
    game.GoToMainMenu();
    UiInput::Gamepad();
    RunFrames(2);
    Press(Key::DownArrow);
    // Something in the menu must be selected before the first popup opens, so that the end of the
    // test can tell whether the focus came back to it.
    const Handle<GameObject> menuFocus = EventSystem::Current()->Selected();
    ASSERT_TRUE(menuFocus);

    Closes closes;
    const auto open = [&](int number) {
        // Notes the popup's number with the way it was closed, so the list shows the order as well
        // as the action. The number is captured by value, as each popup needs its own.
        const UIPopup::CloseCallback record{
            kNoOwner, [&closes, number](ECloseAction action) { closes.emplace_back(number, action); }};
        const auto popup = PopupManager::Instance()->showMessage(
            "结束本局", "现在离开的话，这一局吃到的金币仍然归你。确定要上岸休息吗？", "确定", "取消", record, true);
        RunSeconds(kSettleSeconds);
        return popup->GetGameObject();
    };
    const Handle<GameObject> first = open(1);
    game.Screenshot("message");
    const Handle<GameObject> second = open(2);
    // Moves the second popup off AcceptButton, which a new popup selects. When it returns with
    // CancelButton selected, that was remembered and not merely the default.
    Press(Key::LeftArrow);
    ASSERT_EQ(SelectedName(), "CancelButton");
    open(3);
    EXPECT_EQ(SelectedName(), "AcceptButton");
    // One message is shown at a time: a new one hides the one below, and closing it brings back
    // that one alone.
    EXPECT_FALSE(second->ActiveSelf());

    game.Tap("CloseButton");
    RunSeconds(kSettleSeconds);
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(SelectedName(), "CancelButton");

    // Enter presses what is selected, so this closes the second popup by its restored
    // CancelButton.
    Press(Key::Enter);
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(SelectedName(), "AcceptButton");

    Press(GamepadButton::South);
    RunSeconds(kSettleSeconds);
    // The last opened closes first, and each close is reported once with its own action.
    EXPECT_EQ(closes, (Closes{{3, PopupXButton}, {2, CancelButton}, {1, AcceptButton}}));
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());
    EXPECT_EQ(EventSystem::Current()->Selected(), menuFocus);
}

TEST(Scenario, APopupSoundsBeforeTheFirstRun) {
    Game game;
    game.GoToTitle();
    const SoundInfo& opening = Rozu::_Instance->_SoundPlayer->GetSoundInfo(SoundEffect::sfx_GUI_popup_on);
    PopupManager::Instance()->OpenShowMessage("Title", "Text");
    // Looks through the audio sources for one that is playing this very clip, so it does not
    // matter which source the player picked.
    EXPECT_TRUE(std::ranges::any_of(FindComponents<AudioSource>(), [&](const Handle<AudioSource>& source) {
        return source->IsPlaying() && source->Clip() == opening.audioClip();
    }));
}

TEST(Scenario, TheBannerTheDialogAndARewardLeaveTheMenuFree) {
    Game game;
    game.GoToMainMenu();
    PopupManager* popups = PopupManager::Instance();
    const auto show = [&](std::string_view name) {
        RunSeconds(1);
        game.Screenshot(name);
    };
    popups->ShowNotification("累充活动将在 2 天后开启！");
    show("banner");
    const Handle<Button> addCoins = CurrencyManager::Instance()->GetUICurrencyScript()->m_goldButton;
    // The banner blocks the menu while it stands, and a tap on it must free this button again.
    EXPECT_FALSE(addCoins->Interactable());
    game.Tap("Notification(Clone)");
    EXPECT_TRUE(addCoins->Interactable());
    const Handle<GameObject> dialog =
        popups->OpenDialog("", "老海龟", "小家伙，深海里可不太平。先吃饱了，再往下游！", false);
    show("dialog");
    // The dialog is not tapped: it goes by itself, and its handle turns empty when the object is
    // gone.
    ASSERT_TRUE(RunUntil([&] { return !dialog; }));
    popups->OpenRewardInterstitial("Gems", 900);
    show("reward");
    game.Tap("BaseInterstitial(Clone)");
    RunFrames(2);
    // An empty layer proves that the banner, the dialog and the reward were removed and not just
    // hidden.
    EXPECT_EQ(GUIRoot::Instance()->m_popupsLayer->ChildCount(), 0);
    EXPECT_FALSE(MenuManager::Instance()->GetCurrentMenu()->IsMenuTouchBlocked());
}

}  // namespace
