#include <gtest/gtest.h>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"
#include "regional/duel/QRVPVPButton.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/identity/QRVSensitiveManager.h"
#include "regional/sharkhome/Popup_Additive_SharkCamera.h"
#include "regional/sharkhome/QRVMI_SH_SharkCamera.h"
#include "regional/sharkhome/QRVMenu_SharkHome.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/sharkhome/QRVSharkCamera_SetHead.h"
#include "regional/sharkhome/QRVSharkCamera_ShowHeads.h"
#include "regional/sharkhome/QRVSharkCamera_UpgradeHeads.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/shell/keys/TextKey.h"
#include "shop/currency/ECurrencyType.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Testing.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UINotification.h"

namespace {

using QRV::AllHeadNameCate;
using HeadsCamera = QRV::QRVSharkCameraManager;
namespace CameraServers = standins::Servers;

const Hands kCameraHands{Hands::Device::Mouse};

HeadsCamera& TheCamera() { return *HeadsCamera::Instance(); }

/// From the main menu, with the hammerhead playable, on the home's camera page.
void OpenTheCamera(Game& game, const std::function<void()>& before = nullptr) {
    game.GoToMainMenu();
    game.WaitUntil("the shark home", [] { return QRVSharkHomeManager::Instance()->Enabled(); });
    // The hammerhead is unlocked here, after the main menu is up and before the home is opened.
    SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
    hammerhead.buyLocked = hammerhead.playLocked = false;
    // Runs before the home and camera page are opened, so heads granted in the callback are
    // already held when their grids are first shown.
    if (before) before();
    RunSeconds(1);
    kCameraHands.Press("BtnSharkHome");
    game.WaitUntil("the shark home", [] {
        const Handle<QRV::QRVMenu_SharkHome> home = FindComponent<QRV::QRVMenu_SharkHome>();
        return home && home->GetGameObject()->ActiveInHierarchy();
    });
    RunSeconds(1);
    kCameraHands.Press("TabCamera");
    RunSeconds(1);
}

/// The widget of a grid's pool that shows the head, scrolled into reach with the right arrow.
template <class Item>
std::string ReachCameraEntry(Game& game, AllHeadNameCate head, int level) {
    // Searched afresh on each call instead of keeping a handle: the pool gives its widgets other
    // heads as the grid scrolls, so a widget found earlier may show something else later. The
    // level must match too, since one head can be held at several levels.
    const auto find = [head, level]() -> Handle<Item> {
        for (const Handle<Item>& item : FindComponents<Item>()) {
            if (item->GetGameObject()->ActiveInHierarchy() && item->m_ItemConfig &&
                item->m_ItemConfig->m_nameId == head && item->m_ItemConfig->m_level == level)
                return item;
        }
        return nullptr;
    };
    // At most 12 presses, so an entry that is missing cannot loop forever. The find() on the left
    // of the && guards the dereference on its right, as an entry outside the pool's current window
    // gives null.
    for (int presses = 0; presses < 12 && !(find() && UiInput::CanReach(find()->GetGameObject()->Name())); ++presses) {
        kCameraHands.Press("ArrowRight");
        RunSeconds(1);
    }
    game.Screenshot(std::string("reach-") + EnumName(head));
    game.WaitUntil("the head's entry", [&] { return find() && UiInput::CanReach(find()->GetGameObject()->Name()); });
    // Returns the object's name, not the widget, because Hands::Press works by name. Use it at
    // once: after another scroll the same widget may show a different head.
    return find()->GetGameObject()->Name();
}

std::string ShownCameraNotice() {
    const Handle<UINotification> shown = FindComponent<UINotification>();
    // With no notification on screen this gives an empty string, so a comparison with an expected
    // text fails cleanly instead of dereferencing null.
    return shown ? shown->m_message->GetText() : std::string();
}

/// Types a new name into the rename popup, over the one it shows, and confirms it.
void RenameTheProfile(const std::string& name) {
    kCameraHands.Press("BtnRename");
    RunSeconds(1);
    // The field shows the name as it stands: the player erases it, key by key, and types the new one.
    const Handle<QRV::Popup_Additive_SharkCamera_ChangeName> popup =
        FindComponent<QRV::Popup_Additive_SharkCamera_ChangeName>();
    UiInput::Tap("InputField");
    // End puts the caret behind the last character, so each round removes one; a three-character
    // name takes three rounds. The bound of 30 stops the loop if the text never empties, and the
    // handle is tested in each round before the field is read.
    for (int erased = 0; erased < 30 && popup && !popup->m_inputField->GetText().empty(); ++erased) {
        UiInput::Press(Key::End);
        UiInput::Press(Key::Backspace);
    }
    // A fatal assertion leaves only this helper, not the test that called it, so the caller
    // carries on with its own checks after a failure here.
    ASSERT_TRUE(popup) << "erasing the name left the popup";
    EXPECT_EQ(popup->m_inputField->GetText(), "");
    UiInput::Type(name);
    RunFrames(2);
    kCameraHands.Press("Btn_Sure");
    RunSeconds(1);
}

}  // namespace

TEST(SharkCamera, AConfirmedNameSurvivesAChosenHeadAndASecondRenameAndClosingDropsIt) {
    Game game;
    // The arguments after the head's name are the count and then the level: this grants one mako
    // at level 2, which is why the entry is looked up with level 2 below.
    OpenTheCamera(game, [] { TheCamera().GiveRewardHeadByPub("mako", 1, 2); });
    game.Screenshot("camera-page");
    kCameraHands.Press("Set");
    RunSeconds(1);
    const Handle<QRV::QRVSharkCamera_SetHead> screen = FindComponent<QRV::QRVSharkCamera_SetHead>();
    ASSERT_TRUE(screen && screen->GetGameObject()->ActiveInHierarchy());

    RenameTheProfile("大白牙");
    EXPECT_EQ(screen->m_labUserName->GetText(), "大白牙");
    EXPECT_TRUE(screen->m_changedName);
    kCameraHands.Press(ReachCameraEntry<QRV::QRVMI_CameraSetHead_Item>(game, AllHeadNameCate::mako, 2));
    RunSeconds(1);
    game.Screenshot("camera-set-head");
    // The pick is only held as a temporary choice at this point, stored as the head's enum value;
    // closing without saving puts it back to 0.
    EXPECT_EQ(TheCamera().m_tempChooseIconIndex, static_cast<int>(AllHeadNameCate::mako));
    EXPECT_EQ(screen->m_labUserName->GetText(), "大白牙") << "picking a head keeps the new name on show";
    EXPECT_TRUE(screen->m_changedName);

    // Opened again and confirmed as it stands, the name still differs from the one before the first rename.
    kCameraHands.Press("BtnRename");
    RunSeconds(1);
    kCameraHands.Press("Btn_Sure");
    RunSeconds(1);
    EXPECT_TRUE(screen->m_changedName);

    // Taken just before closing, so that the later comparison covers only requests sent by the
    // close itself.
    const int setIcons = CameraServers::CountOf("seticon");
    kCameraHands.Press("BtnClose");
    RunSeconds(1);
    // The screen is switched off and not destroyed, which is why its fields can still be read
    // through the same handle afterwards.
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(screen->m_changedName);
    EXPECT_EQ(TheCamera().m_tempChooseIconIndex, 0);
    EXPECT_EQ(CameraServers::CountOf("seticon"), setIcons) << "closing sends nothing";
}

TEST(SharkCamera, AHeadNeverHeldShowsNoBonusAfterTheGridHasScrolledPastAHeldOne) {
    Game game;
    OpenTheCamera(game, [] { TheCamera().GiveRewardHeadByPub("reef", 1, 1); });  // the last head of the grid
    kCameraHands.Press("Set");
    RunSeconds(1);
    const Handle<QRV::QRVSharkCamera_SetHead> screen = FindComponent<QRV::QRVSharkCamera_SetHead>();
    // Switches the screen to choosing a property by calling its handler directly; the restart
    // tests reach the same choice by pressing TabProperty.
    screen->OnButton_ChooseProperty();
    RunSeconds(1);
    // To the end of the grid, where the pool shows the reef, and back to its start.
    screen->AutoScrollTo(-screen->m_scrollViewContent->Width());
    RunSeconds(2);
    // Proves that a pooled widget really was bound to the held reef head. Without it the last loop
    // could pass although no widget had ever carried a bonus text that might be left behind.
    ASSERT_TRUE(std::ranges::any_of(*screen->m_poolItemView, [](const auto& widget) {
        const auto& item = static_cast<const QRV::QRVMI_CameraSetHead_Item&>(*widget);
        return item.m_ItemConfig && item.m_ItemConfig->m_nameId == AllHeadNameCate::reef;
    }));
    screen->AutoScrollTo(0);
    RunSeconds(2);
    for (const Handle<QRV::QRVCameraHeadGridItem>& widget : *screen->m_poolItemView) {
        const auto& item = static_cast<const QRV::QRVMI_CameraSetHead_Item&>(*widget);
        // Level 0 marks a head that is not held. Its widget may be the one that showed the reef a
        // moment ago, so the bonus label must have been emptied when it was bound again.
        if (item.m_ItemConfig && item.m_ItemConfig->m_level == 0)
            EXPECT_EQ(item.m_labProperty->GetText(), "") << EnumName(item.m_ItemConfig->m_nameId);
    }
}

TEST(SharkCamera, ASensitiveNameThenAChosenHeadGetsTheSensitiveWordsTextAtSaving) {
    Game game;
    OpenTheCamera(game, [] { TheCamera().GiveRewardHeadByPub("mako", 1, 1); });
    const auto& words = QRV::QRVSensitiveManager::Instance()->getSensitiveDic();
    // Must be fatal, because the first key of the dictionary is used as the new name below and
    // begin() of an empty one cannot be dereferenced.
    ASSERT_FALSE(words.empty());
    kCameraHands.Press("Set");
    RunSeconds(1);
    RenameTheProfile(words.begin()->first);
    kCameraHands.Press(ReachCameraEntry<QRV::QRVMI_CameraSetHead_Item>(game, AllHeadNameCate::mako, 1));
    RunSeconds(1);
    // The picture change waits, so that its answer (no such profile yet) does not cover the name's.
    CameraServers::Fail("seticon", standins::Failure::Stall, 1);
    const int setIcons = CameraServers::CountOf("seticon");
    kCameraHands.Press("BtnSave");
    // Only a few frames pass, so the notice is read while the picture change is still stalled.
    RunFrames(3);
    EXPECT_EQ(ShownCameraNotice(), Localization::instance()->Get(QRV::TextKey::profileError(41)));
    // One save sends both changes: the refused name does not hold back the picture request, which
    // raises the count by exactly one.
    game.WaitUntil("the picture change", [setIcons] { return CameraServers::CountOf("seticon") == setIcons + 1; });
}

TEST(SharkCamera, WonHeadsShowOnBothPagesOfTheHeadList) {
    Game game;
    OpenTheCamera(game, [] {
        // The level 1 pair is granted before the level 3 head, so the descending order checked
        // further down cannot simply be the order of granting.
        TheCamera().GiveRewardHeadByPub("mako", 2, 1);
        TheCamera().GiveRewardHeadByPub("mako", 1, 3);
    });
    kCameraHands.Press("Show");
    RunSeconds(1);
    const Handle<QRV::QRVSharkCamera_ShowHeads> list = FindComponent<QRV::QRVSharkCamera_ShowHeads>();
    ASSERT_TRUE(list);
    // The one-star heads come last.
    for (int presses = 0; presses < 6 && UiInput::CanReach("ArrowRight"); ++presses) {
        kCameraHands.Press("ArrowRight");
        RunSeconds(1);
    }
    game.Screenshot("camera-pokedex");
    int shown = 0;
    for (const auto& item : FindComponents<QRV::QRVMI_CameraHead_HeadItem>()) {
        if (!item->GetGameObject()->ActiveInHierarchy() || item->m_ItemConfig->m_nameId != AllHeadNameCate::mako)
            continue;
        // Counted so that the loop cannot pass by finding nothing. Though mako is held at levels 1
        // and 3, this page must show it once, at the higher level.
        ++shown;
        EXPECT_EQ(item->m_ItemConfig->m_level, 3);
        EXPECT_FALSE(item->m_objNotGeted->ActiveSelf());
        EXPECT_EQ(item->m_headName->GetText(), TheCamera().HeadConfig(AllHeadNameCate::mako)->m_name.value_or(""));
        EXPECT_FALSE(GUIRoot::Instance()->RectOutForRight(item->itemRectTransform(), 0)) << "scrolled into view";
    }
    EXPECT_EQ(shown, 1);

    kCameraHands.Press("TabHeads");
    RunSeconds(1);
    game.Screenshot("camera-heads");
    // The level-3 copy comes first, each copy with its own count.
    ASSERT_EQ(list->m_allItems.size(), 2u);
    EXPECT_EQ(list->m_allItems[0]->m_level, 3);
    EXPECT_EQ(list->m_allItems[1]->m_level, 1);
    EXPECT_EQ(list->m_allItems[1]->m_num, 2);
    std::vector<std::string> counts;
    // The widgets come in no promised order, so their labels are gathered first and the expected
    // text is searched for among them. The 2 passed to the text is the number of level 1 copies.
    for (const auto& item : FindComponents<QRV::QRVMI_CameraHead_HeadItem>())
        counts.push_back(item->m_labName->GetText());
    EXPECT_EQ(counts.size(), 2u);
    Localization& texts = *Localization::instance();
    EXPECT_NE(std::ranges::find(counts, texts.Get("QRV_HOME_PHOTO_TIP09", 2)), counts.end());
}

TEST(SharkCameraRestart, AnUpgradeRaisesACopyAndAChosenPropertyStaysAfterARestart) {
    Game::Session([] {
        Game game;
        OpenTheCamera(game, [] {
            TheCamera().GiveRewardHeadByPub("mako", 2, 1);
            // The string "nHead_1" lands under AllHeadNameCate::nHead, as the HeadCount checks
            // below show.
            TheCamera().GiveRewardHeadByPub("nHead_1", 1, 1);
        });
        SharkStats& balances = *SharkStats::OfRoot();
        // Deliberately less than the upgrade costs. The later step from 1000 to 500 coins shows a
        // price of 500, so 100 must lead to the top-up.
        balances.SetCurrency(100, ECurrencyType::Coins);
        kCameraHands.Press("Up");
        RunSeconds(1);
        game.Screenshot("camera-upgrade-list");
        kCameraHands.Press(ReachCameraEntry<QRV::QRVMI_CameraUpgrade_Item>(game, AllHeadNameCate::mako, 1));
        RunSeconds(1);
        const Handle<QRV::QRVSharkCamera_UpgradeHeads> screen = FindComponent<QRV::QRVSharkCamera_UpgradeHeads>();
        // Picking a head moves the same screen from its list to the upgrade view, and m_allItems
        // then holds the chosen copy with its possible materials.
        ASSERT_EQ(screen->m_upgradeHeadsStat, QRV::UpgradeHeadsStat::upgradeHeads);
        // The upgraded copy, then the material head and the mako's other copy, both usable.
        ASSERT_EQ(screen->m_allItems.size(), 3u);
        EXPECT_EQ(screen->m_allItems[1]->m_nameId, AllHeadNameCate::nHead);
        // Entry 0 is the copy being upgraded, so the materials are 1 (nHead) and 2 (the other
        // mako). Widgets are matched by m_shopItemIndex, since their order in the search result
        // need not follow the list.
        for (const int entry : {2, 1}) {
            for (const auto& item : FindComponents<QRV::QRVMI_CameraUpgrade_Item>()) {
                if (item->m_shopItemIndex == entry) kCameraHands.Press(item->GetGameObject()->Name());
            }
            RunSeconds(1);
        }
        EXPECT_TRUE(screen->m_upUseSelfItem && screen->m_upUseOtherItem);
        game.Screenshot("camera-upgrade-view");
        kCameraHands.Press("BtnUpgrade");
        RunSeconds(1);
        game.Screenshot("camera-upgrade-popup");
        // Short of coins: the top-up, and declined, nothing spent or used up.
        kCameraHands.Press("Btn_Upgrade");
        RunSeconds(2);
        EXPECT_TRUE(PopupManager::Instance()->IsPopupShowing()) << "the top-up";
        game.AnswerPopups();
        RunSeconds(1);
        EXPECT_EQ(balances.Currency, 100);
        EXPECT_EQ(TheCamera().HeadCount(AllHeadNameCate::mako, 1), 2);
        EXPECT_EQ(TheCamera().HeadCount(AllHeadNameCate::nHead, 1), 1);

        balances.SetCurrency(1000, ECurrencyType::Coins);
        // Declining the top-up may or may not leave the upgrade popup open, so BtnUpgrade is
        // pressed only when the popup is gone.
        if (!FindComponent<QRV::Popup_Additive_SharkCamera_Upgrade>()) kCameraHands.Press("BtnUpgrade");
        RunSeconds(1);
        kCameraHands.Press("Btn_Upgrade");
        RunSeconds(2);
        game.Screenshot("camera-upgrade-done");
        EXPECT_EQ(balances.Currency, 500);
        kCameraHands.Press("Btn_OK");
        RunSeconds(1);
        // The upgrade turns two level 1 makos and one nHead into a single level 2 mako: the raised
        // copy changes level and both materials are used up.
        EXPECT_EQ(TheCamera().HeadCount(AllHeadNameCate::mako, 2), 1);
        EXPECT_EQ(TheCamera().HeadCount(AllHeadNameCate::mako, 1), 0);
        EXPECT_EQ(TheCamera().HeadCount(AllHeadNameCate::nHead, 1), 0);
        EXPECT_EQ(screen->m_upgradeHeadsStat, QRV::UpgradeHeadsStat::showHeads);
        kCameraHands.Press("BtnClose");
        RunSeconds(1);

        kCameraHands.Press("Set");
        RunSeconds(1);
        // On this tab a pick sets the carried property and leaves the picture alone, so saving
        // here must not raise the seticon count.
        kCameraHands.Press("TabProperty");
        RunSeconds(1);
        kCameraHands.Press(ReachCameraEntry<QRV::QRVMI_CameraSetHead_Item>(game, AllHeadNameCate::mako, 2));
        RunSeconds(1);
        const int setIcons = CameraServers::CountOf("seticon");
        kCameraHands.Press("BtnSave");
        RunSeconds(1);
        EXPECT_EQ(TheCamera().playerChoosePropertyIndex, static_cast<int>(AllHeadNameCate::mako));
        EXPECT_EQ(CameraServers::CountOf("seticon"), setIcons) << "a property alone asks the server nothing";
        // Ends the first run. What the second Game finds below must therefore have been kept
        // outside the first one's memory.
        game.Kill();
    });
    Game game;
    game.GoToMainMenu();
    game.WaitUntil("the shark home", [] { return QRVSharkHomeManager::Instance()->Enabled(); });
    EXPECT_EQ(TheCamera().HeadCount(AllHeadNameCate::mako, 2), 1);
    // The highest level reached is recorded apart from the number of copies held, so it is checked
    // separately after the restart.
    EXPECT_EQ(TheCamera().RecordMaxLevel(AllHeadNameCate::mako), 2);
    EXPECT_EQ(TheCamera().playerChoosePropertyIndex, static_cast<int>(AllHeadNameCate::mako));
}

TEST(SharkCameraRestart, AChosenPictureAndBonusStayAfterARestartOnTheDuelButtonAndInARun) {
    Game::Session([] {
        Game game;
        OpenTheCamera(game, [] { TheCamera().GiveRewardHeadByPub("mako", 1, 2); });
        ASSERT_TRUE(QRV::QRVPVPManager::Instance()->hasQRVProfile()) << "the first start registered a profile";
        kCameraHands.Press("Set");
        RunSeconds(1);
        kCameraHands.Press(ReachCameraEntry<QRV::QRVMI_CameraSetHead_Item>(game, AllHeadNameCate::mako, 2));
        RunSeconds(1);
        kCameraHands.Press("TabProperty");
        RunSeconds(1);
        // The same entry is picked a second time, now as the property; the first pick, made before
        // the tab change, was the picture. One save must store both, with a single seticon
        // request.
        kCameraHands.Press(ReachCameraEntry<QRV::QRVMI_CameraSetHead_Item>(game, AllHeadNameCate::mako, 2));
        RunSeconds(1);
        const int setIcons = CameraServers::CountOf("seticon");
        kCameraHands.Press("BtnSave");
        // The request has to reach the server before Kill, or the next start would have no new
        // picture to fetch.
        game.WaitUntil("the picture sent", [setIcons] { return CameraServers::CountOf("seticon") == setIcons + 1; });
        RunSeconds(1);
        game.Kill();
    });
    Game game;
    game.GoToMainMenu();
    // The icon and the duel button depend on the player's own profile, so nothing is checked until
    // it has been loaded.
    game.WaitUntil("the own profile", [] { return TheCamera().m_getUserInited; });
    RunSeconds(1);
    EXPECT_EQ(QRV::QRVPVPManager::Instance()->playerVo()->UserIconIndex(), static_cast<int>(AllHeadNameCate::mako));
    const Handle<QRVPVPButton> duel = FindComponent<QRVPVPButton>();
    ASSERT_TRUE(duel);
    EXPECT_EQ(duel->m_imgSprite3D->GetSprite()->Name(), "head1_mako");
    EXPECT_TRUE(duel->m_imgSprite3DFrame->GetGameObject()->ActiveSelf()) << "the level 2 frame";
    EXPECT_TRUE(duel->m_objMainProperty->ActiveSelf());
    game.Screenshot("duel-button-profile");

    game.StartRun();
    // Read only after the run has started, to show that the property saved before the restart
    // takes effect in play.
    EXPECT_FALSE(TheCamera().cameraGamePlayEffects.IsAllZero()) << "the carried head's bonus";
}
