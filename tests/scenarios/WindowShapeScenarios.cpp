/*
 * Opens the game's menus, popups and runs one after another and checks that what they show lies
 * whole and can be read in windows of several shapes. A typical test prepares the player's state,
 * goes to the screen, takes a picture and hands over to ExpectWholeAndReadable or
 * ExploreInEveryShape; tests with a narrower rule resize the window themselves and filter the
 * texts that ScreenFit::Faults returns. AnyWindow runs its tests once for each of two players,
 * ANewcomersWindow for the newcomer alone. Much of the state lives in singletons and statics, so
 * flags and records are set before the screen that reads them is opened. Waits stand between an
 * action and its check to let the game move on.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <algorithm>
#include <functional>
#include <ranges>

#include "analytics/facade/AnalyticsEnums.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/ScreenSpace.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/popups/Popup_SharkDiscountInfo_Screen.h"
#include "frontend/powerups/Popup_PowerUps.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/invaders/Invader.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/jam/QRVGGJManager.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/rewards/Popup_DailyReward_Screen.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "regional/duel/BtnProfileSettings.h"
#include "regional/duel/Menu_PVP.h"
#include "regional/duel/Popup_UpdateName.h"
#include "regional/duel/QRVModeButton.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVUIHud.h"
#include "regional/duel/modes/QRVMenu_HegemonyRoad.h"
#include "regional/duel/modes/QRVMenu_SevenDChallenge.h"
#include "regional/duel/modes/QRVModeSelectPage.h"
#include "regional/sharkhome/Popup_Additive_SharkCamera.h"
#include "regional/sharkhome/Popup_Additive_SharkPub.h"
#include "regional/sharkhome/Popup_Additive_SharkRadio.h"
#include "regional/sharkhome/QRVMI_SH_SharkCamera.h"
#include "regional/sharkhome/QRVMI_SH_SharkPub.h"
#include "regional/sharkhome/QRVMI_SH_SharkRadio.h"
#include "regional/sharkhome/QRVMenu_SharkHome.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/sharkhome/QRVSharkCamera_SetHead.h"
#include "regional/sharkhome/QRVSharkCamera_UpgradeHeads.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"
#include "regional/shell/menus/MissionDiscoveryEnter.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/store/AppConfig.h"
#include "regional/store/PackButtons.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/popups/Popup_IAP_Store.h"
#include "shop/popups/UIIAPInfoView.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/Payments.h"
#include "standins/servers/Servers.h"
#include "support/Duel.h"
#include "support/Explorer.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/ProgressLines.h"
#include "support/ScreenFit.h"
#include "support/StoreCards.h"
#include "support/UiInput.h"
#include "support/WindowWalk.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIPopup.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/TextPreset.h"
#include "ui/hud/UIHud.h"
#include "ui/hud/UIHudManager.h"

namespace {

/// Walks its screens twice: as a new player first meets them, and as the veteran.
class AnyWindow : public WindowWalk, public testing::WithParamInterface<Player> {
protected:
    // GetParam() is static and the parameter is set before the fixture is constructed, so it can
    // be read here although WindowWalk is built ahead of the WithParamInterface base.
    AnyWindow() : WindowWalk(GetParam()) {}
};

// The empty first argument leaves the test names without a prefix, so they end in /AsANewcomer or
// /EveryFeatureOpen. The TEST_P bodies further down are covered too, including those outside this
// namespace, since instantiation does not depend on their order in the file.
INSTANTIATE_TEST_SUITE_P(, AnyWindow, testing::Values(Player::Newcomer, Player::Veteran),
                         [](const testing::TestParamInfo<Player>& info) {
                             return info.param == Player::Veteran ? "EveryFeatureOpen" : "AsANewcomer";
                         });

/// What only a new player meets.
class ANewcomersWindow : public WindowWalk {
protected:
    ANewcomersWindow() : WindowWalk(Player::Newcomer) {}
};

TEST_P(AnyWindow, ShowsTheTitleAndItsPopupsWholeAndReadable) {
    game.GoToTitle();
    game.AnswerPopups();
    Photograph("shape-title");
    ExploreInEveryShape();
}

TEST_P(AnyWindow, ShowsTheMainMenuAndItsPopupsWholeAndReadable) {
    game.GoToMainMenu();
    Photograph("shape-main-menu");
    ExploreInEveryShape();
    // The scroll is a task that goes on over many frames. The second exploration waits for it to
    // finish, so that the menu is looked at with the great white in place and not halfway there.
    const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::greatWhite);
    game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
    ExploreInEveryShape();
}

/// The walk holds the main menu's offers to the water round the shark wherever a window has room for them there,
/// which only the smallest lacks, for the newcomer's reef shark and the returning player's evolved hammerhead alike:
/// there they stand over the shark rather than out of reach.
TEST_P(AnyWindow, KeepsTheMainMenusOffersClearOfTheSharkWhereverTheWindowHasRoom) {
    game.GoToMainMenu();
    const Handle<QRV::QRVPackButtonsController> offers = FindComponent<QRV::QRVPackButtonsController>();
    ASSERT_TRUE(offers);
    // kShapes[0] is the one shape without room. The comparison below is an equality and so works
    // both ways: offers that stood clear of the shark in that smallest window would fail it as
    // well, and this rule would then have to change with the layout.
    const auto hasRoom = [](int width, int height) { return width != kShapes[0].width || height != kShapes[0].height; };
    for (const auto& [width, height] : kShapes) {
        Screen::Resize(width, height);
        RunSeconds(kSettleSeconds);
        EXPECT_EQ(offers->ClearsTheShark(), hasRoom(width, height)) << width << " x " << height;
    }
    // The size is global and the loop leaves the window in its last shape, so the usual one is put
    // back.
    Screen::Resize(kUsual.width, kUsual.height);
}

TEST_P(AnyWindow, ShowsTheEquipmentWholeAndReadable) {
    game.GoToMainMenu();
    game.Tap("BtnEquip");
    RunSeconds(1);
    Photograph("shape-equipment");
    ExploreInEveryShape();
}

TEST_P(AnyWindow, ShowsTheDailySharkTasksWholeAndReadable) {
    game.GoToMainMenu();
    OpenFromTheMainMenu("BtnDailyShark", EMenuType::MenuDailyShark);
    Photograph("shape-daily-shark");
    ExpectWholeAndReadable("the daily shark tasks");
}

TEST_P(AnyWindow, ShowsThePointShopWholeAndReadable) {
    game.GoToMainMenu();
    QRV::QRVPVPManager::Instance()->TryOpenPVPShop(EMenuType::Main);
    // The menu type alone is not enough, since the page may be current while the spinner still
    // covers it; both have to hold before the picture is taken.
    game.WaitUntil("the point shop", [] {
        return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVPPointShop &&
               !GUIRoot::Instance()->IsSpinnerEnabled();
    });
    RunSeconds(1);
    Photograph("shape-point-shop");
    ExpectWholeAndReadable("the point shop");
}

TEST_P(AnyWindow, ShowsTheRechargeMenuAndItsPopupsWholeAndReadable) {
    game.GoToMainMenu();
    OpenOfferFromTheMainMenu("rechargPackageBtn", EMenuType::Menu_RechargePackage);
    Photograph("shape-recharge");
    ExploreInEveryShape();
}

TEST_P(AnyWindow, ShowsTheSharkPackAndThePrivilegeCardsWholeAndReadable) {
    game.GoToMainMenu();
    OpenOfferFromTheMainMenu("BtnDinoPack", EMenuType::QRVMenuDino);
    Photograph("shape-shark-pack");
    ExpectWholeAndReadable("the shark pack");

    // BtnCard belongs to the main menu, so the walk returns there and waits until the menu has a
    // current instance again before it opens the second offer.
    game.Tap("ButtonBack");
    game.WaitUntil("the main menu", [] { return static_cast<bool>(UIMenu_Main::Current()); });
    RunSeconds(2);
    OpenOfferFromTheMainMenu("BtnCard", EMenuType::QRVMenu_MonthlyCard);
    Photograph("shape-cards");
    ExpectWholeAndReadable("the privilege cards");
}

TEST_P(AnyWindow, ShowsTheSharkHomesRadioAndPubWholeAndReadable) {
    game.GoToMainMenu();
    game.WaitUntil("the shark home", [] { return QRVSharkHomeManager::Instance()->Enabled(); });
    // Taken by reference, so clearing the two flags changes the player's own progress; on a copy
    // the hammerhead would stay locked. The second that follows gives the menu time to take it in
    // before the home is opened.
    SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
    hammerhead.buyLocked = hammerhead.playLocked = false;
    RunSeconds(1);
    game.Tap("BtnSharkHome");
    RunSeconds(1);
    Photograph("shape-radio");
    ExpectWholeAndReadable("the radio page");
    game.Tap("TabPub");
    RunSeconds(1);
    Photograph("shape-pub");
    ExpectWholeAndReadable("the pub page");
}

TEST_P(AnyWindow, ShowsTheSharkCameraAndItsScreensWholeAndReadable) {
    game.GoToMainMenu();
    game.WaitUntil("the shark home", [] { return QRVSharkHomeManager::Instance()->Enabled(); });
    SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
    hammerhead.buyLocked = hammerhead.playLocked = false;
    // The heads are given before the page opens, so that its screens have entries to lay out and
    // are not judged empty.
    QRV::QRVSharkCameraManager::Instance()->GiveRewardHeadByPub("mako", 2, 1);
    QRV::QRVSharkCameraManager::Instance()->GiveRewardHeadByPub("nHead_1", 1, 1);
    RunSeconds(1);
    game.Tap("BtnSharkHome");
    RunSeconds(1);
    game.Tap("TabCamera");
    RunSeconds(1);
    Photograph("shape-camera");
    ExpectWholeAndReadable("the camera page");
    // The first text is both the button to tap and the name in the failure message, the second
    // names the pictures. The first entry has to spell out std::pair, because that settles the
    // list's element type and lets the plain braces after it convert.
    for (const auto [screen, pictures] :
         {std::pair{"Set", "shape-camera-set"}, {"Up", "shape-camera-upgrade"}, {"Show", "shape-camera-list"}}) {
        game.Tap(screen);
        RunSeconds(1);
        Photograph(pictures);
        ExpectWholeAndReadable(fmt::format("the camera's {} screen", screen));
        game.Tap("BtnClose");
        RunSeconds(1);
    }
}

TEST_P(AnyWindow, ShowsTheSharkHomesPopupsAndItsRunningAndFinishedTasksWholeAndReadable) {
    using namespace QRV;
    game.GoToMainMenu();
    game.WaitUntil("the shark home", [] { return QRVSharkHomeManager::Instance()->Enabled(); });
    SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
    hammerhead.buyLocked = hammerhead.playLocked = false;
    QRVSharkHomeManager& home = *QRVSharkHomeManager::Instance();
    // Past the first levels, so that the level-up popups have a level before the current one to compare with.
    home.SharkRadioUpgrade();
    home.SharkPubUpgrade();
    RunSeconds(1);
    game.Tap("BtnSharkHome");
    RunSeconds(1);
    const Handle<QRVMenu_SharkHome> screen = FindComponent<QRVMenu_SharkHome>();
    ASSERT_TRUE(screen);
    // Opens one popup, checks it and clears it away, so that the next call starts from the bare
    // page. The ASSERT inside leaves only this lambda: if a popup does not come up, the test fails
    // but still goes on to the remaining ones.
    const auto look = [&](const std::string& what, const std::function<void()>& open) {
        open();
        RunSeconds(1);
        ASSERT_GT(PopupManager::Instance()->GetPopupsCount(), 0) << what;
        ExpectWholeAndReadable(what);
        // One popup may have opened another, as the description does from the details, so a single
        // Escape may not clear them all. The limit of three keeps a popup that ignores the key
        // from holding the test forever.
        for (int tries = 0; tries < 3 && PopupManager::Instance()->GetPopupsCount() > 0; ++tries) {
            UiInput::Press(Key::Escape);
            RunSeconds(1);
        }
    };
    look("the radio's details", [&] { screen->OnButton_TitleInfo(); });
    look("the radio's description", [&] {
        // The description is reached through the details popup. Two frames let that popup come up,
        // so that FindComponent has something to find when its button is pressed.
        screen->OnButton_TitleInfo();
        RunFrames(2);
        FindComponent<Popup_Additive_SharkRadioInfo>()->OnButton_ShowDesc();
    });
    look("the radio's refresh setting", [&] { screen->m_SH_SharkRadio->OnButton_ShowRefreshRadio(); });
    look("the radio's level-up", [] {
        QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkRadioUpgrade>(
            Localization::instance()->Get("QRV_HOME_RADIO_TIP_TITLE04"));
    });

    game.Tap("TabPub");
    RunSeconds(1);
    const Handle<QRVMI_SH_SharkPub> pub = screen->m_SH_SharkPub;
    look("the pub's details", [&] { screen->OnButton_TitleInfo(); });
    look("the pub's description", [&] {
        screen->OnButton_TitleInfo();
        RunFrames(2);
        FindComponent<Popup_Additive_SharkPubInfo>()->OnButton_ShowDesc();
    });
    look("the pub's refresh setting", [&] { pub->OnButton_ShowRefreshPub(); });
    look("the pub's level-up", [] {
        QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkPubUpgrade>(
            Localization::instance()->Get("QRV_HOME_BAR_TASK_TIP37"));
    });
    for (int stat = 0; stat < 3; ++stat)
        look(fmt::format("the pub's refusal {}", stat), [&] { pub->ShowPopup_NotHaveShark(stat); });
    look("the pub's exploring refusal", [&] { pub->ShowPopup_InDiscovery(); });
    look("the pub's busy refusal", [&] { pub->ShowPopup_InPubTasked(); });

    // One task running, one finished: their bars, badges and buttons, and the stop question.
    const DateTime now = ServerTimeManager::Now();
    // Slot 0 starts now and has its whole time ahead of it. Slot 1 started one second longer ago
    // than it takes: a task of 600 seconds would get a start 601 seconds back. mComplete is not
    // set by hand, as the refresh below has to work it out from these times, and the two asserts
    // confirm that it did.
    for (int slot : {0, 1}) {
        SharkPubTaskReward& task = *home.m_pubReward.at(slot);
        task.mInProgress = true;
        task.mMulNum = 3;
        task.mStartTime = slot == 0 ? now : now.AddSeconds(-task.mUseSeconds - 1);
    }
    pub->Init();
    RunSeconds(1);
    ASSERT_TRUE(home.m_pubReward[0]->mInProgress && !home.m_pubReward[0]->mComplete);
    ASSERT_TRUE(home.m_pubReward[1]->mComplete);
    Photograph("shape-pub-tasks");
    ExpectWholeAndReadable("the pub with a running and a finished task");
    look("the pub's stop question", [&] { pub->OnButton_StopTask(0); });

    game.Tap("TabCamera");
    RunSeconds(1);
    QRVSharkCameraManager& camera = *QRVSharkCameraManager::Instance();
    camera.GiveRewardHeadByPub("mako", 2, 1);
    screen->m_SH_SharkCamera->OnButton_SetHeads();
    RunSeconds(1);
    look("the rename", [&] { screen->m_SH_SharkCamera->m_menu_setHeads->OnButton_ChangeName(); });
    const Handle<QRVSharkCamera_SetHead> setHeads = screen->m_SH_SharkCamera->m_menu_setHeads;
    // The first pass chooses among the pictures, the second switches the same screen over to
    // properties and chooses there. The mako's entry is looked up afresh in each pass, since an
    // iterator kept from the first would dangle if the switch rebuilt the list.
    for (const bool properties : {false, true}) {
        if (properties) setHeads->OnButton_ChooseProperty();
        RunFrames(2);
        const auto mako = std::ranges::find_if(
            setHeads->m_allItems, [](const auto& entry) { return entry->m_nameId == AllHeadNameCate::mako; });
        ASSERT_NE(mako, setHeads->m_allItems.end());
        properties ? setHeads->ChooseOtherProperty(*mako) : setHeads->ChooseOtherHead(*mako);
        RunFrames(2);
        ExpectWholeAndReadable(properties ? "the chosen property" : "the chosen picture");
    }
    screen->m_SH_SharkCamera->OnButton_SetHeadsClose();
    RunSeconds(1);
    // The upgrade view of a copy, bare and then with its material in place.
    camera.GiveRewardHeadByPub("nHead_1", 2, 1);
    camera.GiveRewardHeadByPub("mako", 2, 1);
    screen->m_SH_SharkCamera->OnButton_UpgradeHeads();
    RunSeconds(1);
    const Handle<QRVSharkCamera_UpgradeHeads> upgrades = screen->m_SH_SharkCamera->m_menu_upgradeHeads;
    // The player may own the mako at more than one level, so the name alone would not settle which
    // copy is put up for the upgrade.
    const auto makoCopy = std::ranges::find_if(upgrades->m_allItems, [](const auto& entry) {
        return entry->m_nameId == AllHeadNameCate::mako && entry->m_level == 1;
    });
    ASSERT_NE(makoCopy, upgrades->m_allItems.end());
    upgrades->OnButton_ClickToUpgrade(*makoCopy);
    RunSeconds(1);
    EXPECT_EQ(upgrades->m_imgChoose->GetSprite()->Name(),
              QRVSharkCameraManager::HeadSpriteName(*camera.HeadConfig(AllHeadNameCate::mako)))
        << "the chosen copy's own head, though the list it came from is built anew";
    ExpectWholeAndReadable("the head upgrade view");
    // Loops over a copy of the list, because a click on an entry may change or rebuild m_allItems,
    // which would invalidate the iterators of a loop over the original. Only entries marked canUp
    // are clicked, which puts the material in place.
    for (const auto& entry : std::vector(upgrades->m_allItems)) {
        if (entry->m_showStat == Upgrade_ShowItemsStat::canUp) upgrades->OnButton_ClickUpgradeHead(entry);
    }
    RunFrames(2);
    Photograph("shape-camera-upgrade-view");
    ExpectWholeAndReadable("the head upgrade view with its material");
    upgrades->OnButton_ReturnFromUpgrade();
    screen->m_SH_SharkCamera->OnButton_UpgradeHeadsClose();
    RunSeconds(1);
    // Makes up a record of a single head at the wanted level, without touching what the player
    // owns. The star number and the index come from the camera's own configuration, so that they
    // agree with the head that the popup draws.
    const auto record = [&camera](AllHeadNameCate head, int level) {
        const auto entry = New<QRVSharkCameraManager::UpgradeHeadNeedConfig>();
        entry->m_nameId = head;
        entry->m_level = level;
        entry->m_num = 1;
        entry->m_starNum = camera.HeadConfig(head)->m_starNum;
        entry->m_index = camera.HeadConfig(head)->m_index;
        return entry;
    };
    const auto& row = *camera.m_sharkCamUpgradeConfig.at(1);
    // The popup is opened twice with the same items. The second time it is switched straight to
    // its success view, so the result can be judged without an upgrade being carried out.
    for (const bool finished : {false, true}) {
        look(finished ? "the head upgrade's result" : "the head upgrade", [&] {
            const Handle<Popup_Additive_SharkCamera_Upgrade> popup =
                QRVMenu_SharkHome::ShowPopWnd<Popup_Additive_SharkCamera_Upgrade>(
                    Localization::instance()->Get("QRV_HOME_PHOTO_TITLE10"));
            popup->m_upUsedItem = record(AllHeadNameCate::mako, 1);
            // The row may ask for no further copy of the same head, and the slot then stays empty
            // as it would in play. The other slot gets a head at exactly the level that the row
            // names.
            if (row.m_needSelf.m_needNum > 0) popup->m_upUseSelfItem = record(AllHeadNameCate::mako, 1);
            popup->m_upUseOtherItem = record(AllHeadNameCate::nHead, row.m_needOther->m_needLevel);
            RunFrames(2);
            if (finished) popup->InitUpgradeSuccessUI();
        });
    }
}

TEST_P(AnyWindow, ShowsTheRunItsPauseAndItsResultsWholeAndReadable) {
    game.StartRun();
    RunSeconds(2);
    constexpr int64_t kLongRunScore = 1'284'500;                // as wide as a score gets in a long run
    GameLogic::player()->m_goldRushBasePoints = kLongRunScore;  // the coins' bar fills from here
    GameLogic::SetPlayerScore(kLongRunScore);
    Photograph("shape-run");
    ExpectWholeAndReadable("the run");
    Tarvo::Player& player = *GameLogic::player();
    // Earlier the base was equal to the score, which left a gap of zero. Now the base drops by the
    // barrier, so the gap is exactly what a gold rush needs: a barrier of 10,000 would put the
    // base at 1,274,500. Moving the base and not the score keeps the number at its full width.
    player.m_goldRushBasePoints = kLongRunScore - player.m_goldRushPointsBarrier;  // the score grows and blinks
    game.WaitUntil("a gold rush", [&] { return player.IsGoldRush; });
    const Handle<Label> score = GameObject::Find("Hud/Score")->GetComponent<Label>();
    // The condition does more than look: whenever it is asked it puts the gold rush's timer back
    // to 0, so that the rush does not move on while the walk waits. It holds only while the
    // blinking label is switched on, as a hidden score could not be judged.
    WaitEachTimeFor([&] {
        player.m_goldRushTimer = 0;
        return score->Enabled();
    });
    Photograph("shape-gold-rush");
    ExpectWholeAndReadable("the gold rush");
    UiInput::Press(Key::Escape);
    RunSeconds(1);
    Photograph("shape-pause");
    ExpectWholeAndReadable("the pause");
    // The same key that opened the pause closes it, so that the run is going again when EndRun is
    // called.
    UiInput::Press(Key::Escape);
    RunSeconds(1);
    game.EndRun();
    game.WaitUntil("the results' buttons", [] { return UiInput::CanReach("BtnNext"); });
    Photograph("shape-results");
    ExpectWholeAndReadable("the results");
}

// Nothing in a newcomer's first run draws with the level pips' colour ramp before its results do, and the frame that
// first showed them waited for the driver to make its code for that look: the run's loading draws with it ahead.
TEST_F(ANewcomersWindow, TheResultsScreensColourRampIsDrawnWithWhileTheRunLoads) {
    const Ref<Texture> ramp = Resources::Load<Texture>("UI/Ramps/Normal");
    // The ramp's place in the driver can only be followed with a display open, so a small
    // offscreen one is made. The texture is already loaded at this point, yet it must not have
    // reached the driver by the title; otherwise the wait below would prove nothing about the
    // loading.
    Display::Open({.width = 640, .height = 360, .offscreen = true});
    game.GoToTitle();
    EXPECT_FALSE(ramp->IsInDriver());
    game.Tap("BtnPlay");
    game.WaitUntil("the ramp in the driver", [&] { return ramp->IsInDriver(); });
    // Being in the driver only shows that the texture was uploaded. This asks whether something
    // was drawn with it, and the state below shows that the results screen had not yet come.
    EXPECT_TRUE(ramp->Gpu().WasEverDrawn());
    EXPECT_NE(Rozu::_FlowManager->State, Game::State::ResultsScreen);
    Display::Close();
}

TEST_F(ANewcomersWindow, ShowsTheLoadingTheControlsTheMapAndASecondLifeWholeAndReadable) {
    // Set before the run starts, so that the M key opens the map for a newcomer, who has not
    // bought it.
    GameProgress::BizLogic::mGameMapFlow = GameProgress::BizLogic::EGameMapFlow::AvailableForFree;
    game.GoToTitle();
    game.Tap("BtnPlay");
    // Only two frames, where other screens get a second or more, because the loading screen goes
    // away by itself.
    RunFrames(2);
    ExpectWholeAndReadable("the loading screen");
    game.WaitUntil("the controls", [] { return UiInput::CanReach("AcceptButton"); });
    Photograph("shape-controls");
    ExpectWholeAndReadable("the controls");
    game.Tap("AcceptButton");
    RunSeconds(1);

    UiInput::Press(Key::M);
    // The map pauses the game, so the pause flag tells both when it has opened and, after the
    // second press, when the run is going again.
    game.WaitUntil("the map", [] { return App::paused(); });
    Photograph("shape-map");
    ExpectWholeAndReadable("the map");
    UiInput::Press(Key::M);
    game.WaitUntil("the run again", [] { return !App::paused(); });

    // Health goes to 1 and not to 0, so the run itself takes the last of it and brings up the
    // offer along its own path.
    GameLogic::player()->SetHealthPower(1);
    game.WaitUntil("the offer of a second life", [] { return UiInput::CanReach("GemsButton"); });
    Photograph("shape-second-life");
    ExpectWholeAndReadable("the offer of a second life");
}

TEST_F(ANewcomersWindow, KeepsAFloatingQuipWholeAtTheEdgeOfTheScreen) {
    game.StartRun();
    RunSeconds(1);
    const Camera& camera = *GameLogic::gameCamera()->VantorCamera();
    // The player's distance from the camera. Used with a viewport point, which runs from 0 to 1
    // each way, it gives a place in the world at the player's depth that shows exactly at the
    // window's edge: (1, 0.5) is the middle of the right side and (1, 0) a corner.
    const float depth = camera.WorldToViewportPoint(GameLogic::player()->position()).z;
    for (const auto& [width, height] : {WindowShape{1280, 720}, WindowShape{500, 700}}) {
        Screen::Resize(width, height);
        RunFrames(2);
        for (const Vector2& edge : {Vector2(1, 0.5f), Vector2(0, 0.5f), Vector2(0.5f, 1), Vector2(1, 0)}) {
            SCOPED_TRACE(fmt::format("{} x {} at ({}, {})", width, height, edge.x, edge.y));
            KillFeedback::ShowFloating("惊不惊喜！", camera.ViewportToWorldPoint(Vector3(edge, depth)));
            RunSeconds(0.5);
            // A fault counts only if it both names the quip and says "off". Whatever else these
            // windows may do to the HUD is not this test's concern.
            for (const std::string& fault : ScreenFit::Faults()) {
                EXPECT_THAT(fault,
                            testing::Not(testing::AllOf(testing::HasSubstr("惊不惊喜"), testing::HasSubstr("off"))));
            }
        }
    }
}

TEST_F(ANewcomersWindow, KeepsALongTipWholeInAnUprightWindow) {
    game.StartRun();
    RunSeconds(1);
    const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
    const std::string tip = Localization::instance()->Get("INGAME_FIRST_BOOST");  // the longest that a run shows
    for (const auto& [width, height] : {WindowShape{500, 700}, WindowShape{640, 480}, WindowShape{1280, 720}}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Screen::Resize(width, height);
        RunFrames(2);
        // Stops whatever is still showing, the previous shape's tip included, so that the tip
        // starts anew and is laid out for the new size.
        for (const Handle<TextPreset>& preset : FindComponents<TextPreset>()) preset->StopPreset();
        messages->ShowMessage(ScreenMessage::EPresetStyle::Info, tip, messages->m_defaultColor,
                              messages->m_defaultMaterial);
        RunSeconds(1);  // it has grown by then
        // Other than for the quip, no name is asked for here: a fault that puts any text or
        // picture off the screen fails the test. Faults of other kinds are let through.
        const std::vector<std::string> faults = ScreenFit::Faults();
        EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr("off the screen"))));
        game.Screenshot(fmt::format("tip-{}x{}", width, height));
    }
}

TEST_P(AnyWindow, ShowsTheDuelSearchWholeAndReadable) {
    PrepareDuel(game);
    // With no opponent to be found the search cannot move on to the next screen, so it stands
    // still while the shapes are gone through. This has to be set before the search begins.
    standins::DuelServer::NeverPair();
    MenuManager::Instance()->OpenPVPProcess(false, QRV::QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako));
    RunSeconds(1);
    Photograph("shape-duel-search");
    ExpectWholeAndReadable("the duel search");
}

TEST_P(AnyWindow, ShowsTheDuelResultWholeAndReadable) {
    PrepareDuel(game);
    // A duel against the bot is played first, because the result screen is opened on the current
    // match and needs one that has been decided.
    PlayDuelAgainstTheBot(game, false, 500, standins::DuelServer::BotRun::AtSetScore, 300);
    MenuManager::Instance()->OpenPVPResult(QRV::QRVPVPManager::Instance()->currentMatchVo());
    RunSeconds(2);
    Photograph("shape-duel-result");
    ExpectWholeAndReadable("the duel result");
}

TEST_P(AnyWindow, ShowsTheDuelRunsClockAndOpponentWholeAndReadable) {
    PrepareDuel(game);
    SharkStats::OfRoot()->Currency = 1000;  // the wager, which the lobby would have checked
    MenuManager::Instance()->OpenPVPProcess(false, QRV::QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako));
    // The equip screen comes up only after the search has ended, so the wait covers the pairing as
    // well. BtnPlay must not be tapped earlier, since the main menu has a button of that name too.
    game.WaitUntil("the equip screen", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::PVPEquip; });
    RunSeconds(1);
    game.Tap("BtnPlay");
    game.WaitFor(Game::State::InGame);
    RunSeconds(2);
    Photograph("shape-duel-run");
    ExpectWholeAndReadable("the duel run");
}

}  // namespace

TEST_P(AnyWindow, ShowsTheDuelLobbyWholeAndReadable) {
    game.GoToMainMenu();
    SharkProgress& mako = SharkStats::OfRoot()->GetStats(SharkType::mako)->m_progress;
    mako.buyLocked = mako.playLocked = false;
    RunSeconds(1);
    OpenFromTheMainMenu("BtnDuel", EMenuType::Menu_PVP);
    Photograph("shape-duel-lobby");
    ExpectWholeAndReadable("the duel lobby");
    if (GetParam() != Player::Veteran) return;
    // The veteran has further sharks to duel with, and so the arrow back to the first beside the next one.
    game.Tap("BtnNextShark");
    // The arrow only starts the carousel moving. The picture waits until it has come to rest, as
    // sharks and labels caught on their way could be cut by the window's edge.
    game.WaitUntil("the next shark", [] { return !SharksCarouselManager::Instance()->SharksAreScrolling(); });
    RunSeconds(1);
    Photograph("shape-duel-lobby-second-shark");
    ExpectWholeAndReadable("the duel lobby at the second shark");
}

TEST_P(AnyWindow, ShowsTheDuelEquipScreenWholeAndReadable) {
    game.GoToMainMenu();
    // Opened straight for the mako, without going through the lobby, so neither an unlocked shark
    // nor a wager has to be arranged.
    MenuManager::Instance()->openPVPEquip(SharkType::mako);
    game.WaitUntil("the equip screen", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::PVPEquip; });
    RunSeconds(1);
    Photograph("shape-duel-equip");
    ExpectWholeAndReadable("the duel equip screen");
}

TEST_P(AnyWindow, ShowsTheProfilePopupOverTheMainMenuWholeAndReadable) {
    game.GoToMainMenu();
    // Nothing in the game places the settings button, so one is made for the press and taken away again.
    const Handle<QRV::BtnProfileSettings> button =
        QRV::BtnProfileSettings::createOn(GUIRoot::Instance()->GetTransform());
    ASSERT_TRUE(button);
    button->onClick();
    // Destroyed at once and not at some later frame, since it hangs from the GUI's root and would
    // otherwise be measured along with the popup.
    DestroyImmediate(button->GetGameObject());
    game.WaitUntil("the profile popup", [] { return static_cast<bool>(FindComponent<QRV::Popup_UpdateName>()); });
    RunSeconds(1);
    Photograph("shape-profile");
    ExpectWholeAndReadable("the profile popup");
}

TEST_F(ANewcomersWindow, KeepsTheEventModesLockedTipClearOfItsCrown) {
    game.GoToMainMenu();
    const Handle<GameObject> tip = UiInput::Find("BtnMode/Locked/Tip");
    const Handle<GameObject> crown = UiInput::Find("BtnMode/Body/Face/Icon");
    ASSERT_TRUE(tip && crown);
    ASSERT_TRUE(tip->ActiveInHierarchy()) << "a new player has not yet unlocked the event modes";
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Screen::Resize(width, height);
        RunSeconds(kSettleSeconds);
        // The two overlap only if the shared rectangle has both width and height. Boxes that
        // merely touch share an edge, with a width or height of 0, and pass.
        const Rect shared = ScreenRectOf(*tip).Intersection(ScreenRectOf(*crown));
        EXPECT_FALSE(shared.width > 0 && shared.height > 0) << tip->GetComponent<Label>()->GetText();
        for (const std::string& fault : ScreenFit::Faults()) {
            EXPECT_THAT(fault, testing::Not(testing::HasSubstr("BtnMode"))) << "the event modes' button";
        }
    }
    Screen::Resize(kUsual.width, kUsual.height);
}

TEST_P(AnyWindow, ShowsTheMainMenuWithItsExplorationBadgeWholeAndReadable) {
    game.GoToMainMenu();
    SharkProgress& mako = SharkStats::OfRoot()->GetStats(SharkType::mako)->m_progress;
    mako.buyLocked = mako.playLocked = false;
    // The entry and its tip may not exist yet while the menu is settling, so both handles are
    // tested before the tip is asked whether it is on.
    game.WaitUntil("the exploration badge", [] {
        const Handle<QRV::MissionDiscoveryEnter> entry = FindComponent<QRV::MissionDiscoveryEnter>();
        return entry && entry->tip && entry->tip->ActiveSelf();
    });
    // With a shark before it in the carousel, whose arrow then shows.
    const Task<> scroll = UIMenu_Main::Current()->TryScrollToSharkAsync(SharkType::mako);
    game.WaitUntil("the carousel", [&] { return scroll.IsFinished(); });
    Photograph("shape-main-menu-badged");
    ExpectWholeAndReadable("the main menu with the exploration badge");
}

/// Once the expeditions have been looked at, their compass in the main menu's left column counts down to the next
/// batch over its foot: the column shows it whole, countdown and all, or not at all, and a wide window shows it in
/// sight without scrolling.
TEST_P(AnyWindow, ShowsTheMainMenuWithTheExpeditionsCountdownWholeAndReadable) {
    game.GoToMainMenu();
    game.Tap("BtnExpeditions");
    // Opening the popup is what marks the expeditions as looked at. It is then answered away,
    // which leaves the main menu with the countdown that this test is about.
    game.WaitUntil("the expeditions", [] { return static_cast<bool>(UiInput::Find("Popup_AFKExpeditions(Clone)")); });
    game.AnswerPopups();
    RunSeconds(1);
    const Handle<GameObject> compass = UiInput::Find("BtnExpeditions");
    ASSERT_TRUE(compass);
    ASSERT_TRUE(Util::FindSubObject(compass, "Timer")->ActiveSelf()) << "counting down to the next batch";
    ExpectWholeAndReadable("the main menu with the expeditions' countdown");
    EXPECT_TRUE(UiInput::CanReach("BtnExpeditions")) << "in sight without scrolling the column";
}

/// Folded by its arrow, the main menu's left column shows its first button whole, with its name, and nothing of the
/// next; opened again, it ends on whole buttons as before.
TEST_P(AnyWindow, FoldsTheMainMenusLeftColumnOnAWholeButton) {
    game.GoToMainMenu();
    // Looks only at faults whose path runs through the left column. The rest of the menu is
    // covered by the test that explores it.
    const auto expectWholeButtons = [](const char* state) {
        for (const std::string& fault : ScreenFit::Faults()) {
            EXPECT_THAT(fault, testing::Not(testing::HasSubstr("/LeftButtons/"))) << state;
        }
    };
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Screen::Resize(width, height);
        RunSeconds(kSettleSeconds);
        // The arrow is tapped twice in each shape, once to fold and once to open, so the next
        // shape starts with the column open again. An odd number of taps would swap the two states
        // from there on.
        game.Tap("BtnFold");
        RunSeconds(1);
        expectWholeButtons("folded");
        game.Tap("BtnFold");
        RunSeconds(1);
        expectWholeButtons("opened again");
    }
    Screen::Resize(kUsual.width, kUsual.height);
}

TEST_P(AnyWindow, ShowsTheEventModeMenuItsPanelsAndItsTabsWholeAndReadable) {
    game.GoToMainMenu();
    SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
    hammerhead.buyLocked = hammerhead.playLocked = false;
    RunSeconds(1);
    // The first opening starts the season and clears its honour, so the honour for two tiers comes after it.
    OpenFromTheMainMenu("BtnMode", EMenuType::ReduvIvudirod);
    game.Tap("BtnClose");
    // Both halves are needed: the main menu must be current again and the road's page gone, or the
    // second tap on BtnMode could come while the first page is still closing.
    game.WaitUntil("the main menu",
                   [] { return UIMenu_Main::Current() && !FindComponent<QRV::QRVMenu_HegemonyRoad>(); });
    RunSeconds(1);
    DAZManager& tiers = *QRVGGJManager::Instance()->DAZMgr;
    tiers.CurrentRewadIndex();
    // Tiers are counted from 0, so the honour needed for index 1 is enough for two of them.
    QRV::QRVTool::setUserDataByKey(QRV::QRVMenu_HegemonyRoad::INV_ADDITIVEHONOR_KEY, tiers.GetCurrentNeedHonor(1));
    ReduvIvudirodManager& invaders = *ReduvIvudirodManager::Instance();
    // Cleared first, so that the page lists exactly these four, with 10 to 13 wins against 10
    // losses.
    invaders.mKills.clear();
    for (int index = 0; index < 4; ++index) {
        const Ref<Invader> invader = New<Invader>(index);
        invader->mUserWins = 10 + index;  // two digits on each side
        invader->mUserLose = 10;
        invaders.mKills.push_back(invader);
    }
    OpenFromTheMainMenu("BtnMode", EMenuType::ReduvIvudirod);
    // The page last shown is kept in a static index, so the road, page 2, may already be in front.
    // Tapping the arrow regardless would then ask to move on from it.
    if (QRV::QRVModeSelectPage::m_index != 2) game.Tap("BtnRight");
    RunSeconds(1);
    Photograph("shape-event-road");
    ExpectWholeAndReadable("the hegemony road");
    // The entries hold the button that opens a panel, the one that closes it, and the name used
    // for messages and pictures. The closing paths carry their panel's name, because several
    // buttons here are called BtnClose and a bare name would not tell them apart.
    for (const auto [button, close, name] :
         {std::tuple{"Road/Honor/BtnPacks", "Packs/Frame/BtnClose", "the honour packs"},
          {"Road/BtnCollect", "Collect/Frame/BtnClose", "the road's collect panel"},
          {"Content/BtnInfo", "RoadDetail/Frame/BtnClose", "the road's explanation"}}) {
        game.Tap(button);
        RunSeconds(1);
        Photograph(PictureName(fmt::format("shape-event-{}", name)));
        ExpectWholeAndReadable(name);
        game.Tap(close);
        RunSeconds(1);
    }
    game.Tap("BtnCenter");
    RunSeconds(1);
    Photograph("shape-event-tasks");
    ExpectWholeAndReadable("the invaders met and the challenges");
    game.Tap("Content/BtnInfo");
    game.WaitUntil("the challenges' explanation", [] { return PopupManager::Instance()->IsPopupShowing(); });
    RunSeconds(1);
    Photograph("shape-event-tasks-info");
    ExpectWholeAndReadable("the challenges' explanation");
}

// Dormant in this edition: the build turns the seven-day page on, and the event modes open from the mako.
TEST_P(AnyWindow, ShowsTheSevenDayChallengeAndItsCollectPanelWholeAndReadable) {
    // This and the unlocking shark below are set before the main menu is built, so that its mode
    // button and the page behind it start out with them.
    AppConfig::Instance().savingTheOceanOpen = true;
    QRVModeButton::minDAZUnlockSharkType = SharkType::mako;
    game.GoToMainMenu();
    SharkProgress& mako = SharkStats::OfRoot()->GetStats(SharkType::mako)->m_progress;
    mako.buyLocked = mako.playLocked = false;
    DAZManager& tiers = *QRVGGJManager::Instance()->DAZMgr;
    // Exactly the amount that the first reward asks for, so the collect panel has a reward that
    // has been reached to show.
    tiers.TotalGarbageCollected = tiers.GetAmountGarbageToCollectToGiveRewardQRV(0);
    RunSeconds(1);
    OpenFromTheMainMenu("BtnMode", EMenuType::ReduvIvudirod);
    // The hegemony road opens with the same button and under the same menu type, so only the
    // component tells which of the two pages came up.
    ASSERT_TRUE(FindComponent<QRV::QRVMenu_SevenDChallenge>());
    Photograph("shape-event-sevenday");
    ExpectWholeAndReadable("the seven-day challenge");
    game.Tap("BtnCollect");
    RunSeconds(1);
    Photograph("shape-event-sevenday-collect");
    ExpectWholeAndReadable("the seven-day collect panel");
}

namespace {

/// Whether the daily reward's card of today lies whole in the view of its row, which scrolls in a small window.
bool TodaysCardInSight() {
    const Handle<Popup_DailyReward_Screen> popup = FindComponent<Popup_DailyReward_Screen>();
    // No popup, or one whose cards are not made yet, counts as not in sight, so a wait on this
    // goes on. The test for an empty row also keeps the upper bound of the clamp below from
    // dropping under its lower one.
    if (!popup || popup->m_rewardsViews.empty()) return false;
    // Days are counted from 1 and cards from 0. With seven cards, day 1 gives card 0, day 9 would
    // give 8 and is held at the last card, 6, and day 0 would give -1 and is held at 0.
    const int today = std::clamp(popup->m_dayToReward - 1, 0, static_cast<int>(popup->m_rewardsViews.size()) - 1);
    // Takes the least and the greatest x of a box's corners, so the result does not depend on the
    // order in which the corners come.
    const auto across = [](const Handle<RectTransform>& box) {
        const auto corners = box->WorldCorners();
        const auto [least, most] = std::ranges::minmax(corners | std::views::transform(&Vector3::x));
        return std::pair{least, most};
    };
    const auto [cardLeft, cardRight] = across(popup->m_rewardsViews[today]->GetComponent<RectTransform>());
    const auto [viewLeft, viewRight] =
        across(popup->m_currentLayout->m_rewardsContainer->GetComponentInParent<ScrollView>()->Viewport());
    // Lets a card that is flush with the view's edge pass in spite of rounding.
    constexpr float kSlack = 1;
    return cardLeft >= viewLeft - kSlack && cardRight <= viewRight + kSlack;
}

}  // namespace

TEST_P(AnyWindow, ShowsTheDailyRewardAndItsClaimWholeAndReadable) {
    game.GoToMainMenu();
    game.Tap("BtnDailyReward");
    RunSeconds(1);
    Photograph("shape-daily-reward");
    // In a small window the row has to scroll before today's card is in view. Without this wait
    // the card could be judged while it is still cut by the edge of the row.
    WaitEachTimeFor(TodaysCardInSight);
    ExpectWholeAndReadable("the daily reward");
    game.Tap("BtnClaim");
    RunSeconds(2);
    Photograph("shape-daily-reward-claimed");
    WaitEachTimeFor(TodaysCardInSight);
    ExpectWholeAndReadable("the daily reward's claim");
}

TEST_P(AnyWindow, ShowsTheCompetitionsTipWholeAndReadable) {
    using Tarvo::LiveEventsManager;
    game.GoToMainMenu();
    game.WaitUntil("the competition", [] {
        return LiveEventsManager::Instance()->IsEventReady() && LiveEventsManager::Instance()->CurrentLiveEvent();
    });
    // The tip waited for below is the reef shark's, so that shark has to be chosen before the
    // bubble is tapped.
    game.ChooseShark(SharkType::reef);
    game.WaitUntil("the bubble", [] { return static_cast<bool>(UiInput::Find("LiveEventBubble")); });
    Photograph("shape-live-event-bubble");
    ExpectWholeAndReadable("the main menu with the competition's bubble");
    game.Tap("LiveEventBubble");
    game.WaitUntil("the tip", [] { return static_cast<bool>(UiInput::Find("LiveEventTip_Reef(Clone)")); });
    RunSeconds(1);
    Photograph("shape-live-event-tip");
    ExpectWholeAndReadable("the competition's tip");
}

// The tip of a new evolved shark, which the first main menu of a launch shows a player who has not yet bought the shark
// that evolves into it.
TEST_P(AnyWindow, ShowsTheNewSharkTipWholeAndReadable) {
    game.GoToMainMenu();
    PopupManager::Instance()->StelwinOpenTop(EPopupType::NewSharkTip);
    RunSeconds(1);
    ExpectWholeAndReadable("the new shark's tip");
}

/// The mermaid pack that a launch may bring over the main menu, on the popups' layer under the coins and gems, as it
/// brings it.
TEST_P(AnyWindow, ShowsTheMermaidPackWholeAndReadable) {
    game.GoToMainMenu();
    PopupManager::Instance()->StelwinOpenPopup(EPopupType::Midautumn);
    RunSeconds(1);
    ExpectWholeAndReadable("the mermaid pack");
}

/// The pirate pack that a launch may bring over the main menu, as it brings it: five cards of what it holds, under the
/// coins and gems.
TEST_P(AnyWindow, ShowsThePiratePackWholeAndReadable) {
    game.GoToMainMenu();
    PopupManager::Instance()->StelwinOpenPopup(EPopupType::Pirate);
    RunSeconds(1);
    Photograph("shape-pirate-pack");
    ExpectWholeAndReadable("the pirate pack");
}

/// A launch may announce a shark's discount over the main menu and then bring the recharge menu in the main menu's
/// place. The announcement hid the coins and gems, and they stay hidden under it until it closes.
TEST_P(AnyWindow, ShowsTheDiscountAnnouncementOverTheRechargeMenuWithoutTheCounters) {
    game.GoToMainMenu();
    game.AnswerPopups();
    SharkDiscountsManager& discounts = *SharkDiscountsManager::Instance();
    // The discount ends a day from now, so it cannot run out while the shapes are gone through.
    ASSERT_TRUE(discounts.AddSharkDiscount(SharkType::greatWhite, DateTime::Now() + TimeSpan::FromDays(1),
                                           std::string("launch"), -1, -1, 0, false, 0.3f, 0.3f, false, false));
    // The popup takes the discount as looked up from the manager, so it must have been added
    // first. Both calls report whether they succeeded, and a refusal ends the test here instead of
    // showing up later as counters in the wrong state.
    ASSERT_TRUE(discounts.TryDisplaySharkDiscountInfoPopup(
        discounts.GetSharkDiscountIfExists(SharkType::greatWhite, false),
        TarvoAnalytics::ESharkDiscountPopupPlacement::AppBootInterstitial, nullptr, false));
    MenuManager::Instance()->OpenRechargePackage();
    game.WaitUntil("the recharge menu", [] {
        return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_RechargePackage &&
               !GUIRoot::Instance()->IsSpinnerEnabled();
    });
    RunSeconds(1);
    EXPECT_FALSE(CurrencyManager::Instance()->isUICurrencyEnabled());
    ExpectWholeAndReadable("the discount's announcement over the recharge menu");

    // Fetched again by its type, which also shows that the announcement is still the current popup
    // after the menu beneath it has changed.
    const auto announcement = PopupManager::Instance()->GetCurrentPopup<Popup_SharkDiscountInfo_Screen>();
    ASSERT_TRUE(announcement);
    announcement->OnButtonClose();
    RunSeconds(1);
    EXPECT_TRUE(CurrencyManager::Instance()->isUICurrencyEnabled()) << "the recharge menu shows them once it closes";
}

/// The other one-time packs that a launch or the main menu's offers bring, one after another, as they bring them.
TEST_P(AnyWindow, ShowsTheOneTimePacksWholeAndReadable) {
    game.GoToMainMenu();
    for (const EPopupType pack : {EPopupType::FirstRecharge, EPopupType::DoubleEleven, EPopupType::AssistancePackage,
                                  EPopupType::DragonFishPackage}) {
        PopupManager::Instance()->StelwinOpenPopup(pack);
        RunSeconds(1);
        ExpectWholeAndReadable(std::string(EnumName(pack)));
        // Each pack is closed and given half a second to go before the next one opens, so that a
        // fault belongs to the pack named in the message and not to one lying underneath.
        Game::CloseRegionalPopups();
        RunSeconds(0.5);
    }
}

TEST_P(AnyWindow, ShowsTheStoresTabsAndThePaymentSheetWholeAndReadable) {
    using StoreCards::Store;
    game.GoToMainMenu();
    game.Tap("BtnAddGems");
    game.WaitUntil("the store", [] { return static_cast<bool>(Store()); });
    RunSeconds(1);
    // Each entry pairs a tab's handler with the name used in pictures and messages. The handlers
    // are pointers to members, called on whatever Store() returns at that moment, so no handle to
    // the popup is kept across tabs.
    for (const auto [open, name] : {std::pair{&Popup_IAP_Store::OnButton_TabGems, "gems"},
                                    {&Popup_IAP_Store::OnButton_TabCoins, "coins"},
                                    {&Popup_IAP_Store::OnButton_TabVideoAds, "videos"}}) {
        (*Store().*open)();
        RunSeconds(1);
        Photograph(fmt::format("shape-store-{}", name));
        ExpectWholeAndReadable(fmt::format("the store's {} tab", name));
    }
    // The loop ended on the videos, and the card bought next is one of the gems' tab.
    Store()->OnButton_TabGems();
    RunSeconds(1);
    const Handle<UIIAPInfoView> card = StoreCards::CardOf("com.tarvo.Gulpy.gems6");
    ASSERT_TRUE(card);
    // Decides how the next payment is met, so it has to come before the tap on the price that
    // starts one.
    standins::Payments::Next(standins::Payment::Sheet);
    UiInput::Tap(card->m_price);
    game.WaitUntil("the payment sheet", [] { return standins::PaymentSheet::IsOpen(); });
    RunSeconds(1);
    Photograph("shape-payment-sheet");
    ExpectWholeAndReadable("the payment sheet");
    // Approves the payment on the sheet as a mouse would. The seconds that follow let the purchase
    // go through, so that the last picture shows the store after it.
    StoreCards::AnswerTheSheet(Hands(Hands::Device::Mouse), standins::Payment::Approve);
    RunSeconds(3);
    Photograph("shape-store-bought");
    ExpectWholeAndReadable("the store after a purchase");
}

TEST_F(ANewcomersWindow, ShowsThePowerUpsOfferedBeforeARunWholeAndReadable) {
    AllowTheFirstChargeQueue();
    game.GoToMainMenu();  // a new player is credited with two runs, and the third is played here
    game.StartRun();
    game.EndRun();
    game.GoToMainMenu();
    game.Tap("BtnPlay");
    // The popup can be the current one while it is still opening. Only in the Running state has it
    // taken its place, and only then is it worth judging.
    const auto offered = [] {
        const Handle<Popup_PowerUps> popup = PopupManager::Instance()->GetCurrentPopup<Popup_PowerUps>();
        return popup && popup->m_state == UIPopup::EState::Running;
    };
    game.WaitUntil("the power-ups", offered);
    RunSeconds(1);
    Photograph("shape-power-ups");
    ExpectWholeAndReadable("the power-ups");
}

TEST_P(AnyWindow, ShowsTheBabiesTabWholeAndReadable) {
    game.GoToMainMenu();
    game.Tap("BtnEquip");
    RunSeconds(1);
    game.Tap("TabBabies");
    RunSeconds(1);
    Photograph("shape-babies");
    ExpectWholeAndReadable("the babies' tab");
}

// The overlay over the main menu, whose cheats button must leave the menu's buttons free, and then the panel.
TEST(AnyWindowInADevelopmentBuild, ShowsTheOverlayAndTheDeveloperPanelWholeAndReadable) {
    using MorvaneDebugPanel::MDebugPanel;
    // Without the fixture the test makes its own game, because the development options are passed
    // when it is constructed. That is also why it has a check of its own that goes through
    // kShapes.
    Game game{{.development = true, .tools = true}};
    game.GoToMainMenu();
    game.WaitUntil("the cheats button", [] { return UiInput::CanReach("Cheats"); });
    const auto expectWhole = [&](std::string_view what, std::string_view mark, WindowShape shape) {
        Screen::Resize(shape.width, shape.height);
        RunSeconds(kSettleSeconds);
        for (const std::string& fault : ScreenFit::Faults()) {
            // Keeps to faults whose text holds the mark of the layer in question, since the main
            // menu stays underneath and has tests of its own.
            if (fault.find(mark) != std::string::npos)
                ADD_FAILURE() << what << " at " << shape.width << " x " << shape.height << ": " << fault;
        }
    };
    for (const WindowShape& shape : kShapes) {
        expectWhole("the overlay", "DebugLayer", shape);
        game.Screenshot(fmt::format("shape-developer-overlay-{}x{}", shape.width, shape.height));
    }
    // Brings the window back to its usual shape and lets it settle, so that the cheats button is
    // tapped where it belongs and not where the last shape had put it.
    Screen::Resize(kUsual.width, kUsual.height);
    RunSeconds(kSettleSeconds);
    UiInput::Tap("Cheats");
    game.WaitUntil("the developer panel", [] { return MDebugPanel::IsVisible(); });
    for (const WindowShape& shape : kShapes) {
        expectWhole("the developer panel", "MorvaneDebugPanel", shape);
        game.Screenshot(fmt::format("shape-developer-panel-{}x{}", shape.width, shape.height));
    }
    Screen::Resize(kUsual.width, kUsual.height);
}

TEST_P(AnyWindow, ShowsAnInvadersRunWholeAndReadable) {
    game.GoToMainMenu();
    SharkProgress& hammerhead = SharkStats::OfRoot()->GetStats(SharkType::hammerhead)->m_progress;
    hammerhead.buyLocked = hammerhead.playLocked = false;  // bought, as the mode's lock asks
    RunSeconds(1);
    OpenFromTheMainMenu("BtnMode", EMenuType::ReduvIvudirod);
    game.Tap("BtnPlay");
    game.WaitFor(Game::State::InGame);
    game.AnswerPopups();
    // An ordinary run would pass the checks below just as well, so this makes sure that the right
    // mode was started before it is judged.
    ASSERT_TRUE(ReduvIvudirodManager::Instance()->mEnabledInSettings) << "an invaders run";
    RunSeconds(2);
    Photograph("shape-invaders-run");
    ExpectWholeAndReadable("an invaders run");
}

namespace {

/// Every slot of the run's messages at once, as a busy moment fills them: a quip, a pulse, a tip, the multiplier and
/// two big texts, which must stand apart from each other and from the rest of the HUD. Their faults in each shape,
/// after they have grown, and after `inEachShape` has set the run up for them.
void ExpectTheRunsMessagesApart(Game& game, const std::string& run, const std::string& pictures,
                                const std::function<void()>& inEachShape = {}) {
    using Style = ScreenMessage::EPresetStyle;
    const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
    const std::pair<Style, const char*> shown[] = {
        {Style::Info, "IG_QUIP_SUNKEN_1"},         {Style::InfoBlink, "IG_TEXTPULSE_MAXLEVEL"},
        {Style::InfoMiddle, "INGAME_FIRST_BOOST"}, {Style::Multiplier, "IG_STREAK_X2"},
        {Style::BigInfo, "IG_STREAK_X2"},          {Style::BigInfo, "IG_QUIP_SUNKEN_1"}};
    for (const auto& [width, height] : kShapes) {
        Screen::Resize(width, height);
        RunFrames(2);
        // Runs after the resize and before the messages, once for each shape. The default is an
        // empty function, and calling that would throw, hence the test.
        if (inEachShape) inEachShape();
        // Clears what the previous shape or the run itself left showing, so that the slots hold
        // just the messages listed above, laid out for the new size.
        for (const Handle<TextPreset>& preset : FindComponents<TextPreset>()) preset->StopPreset();
        for (const auto& [style, key] : shown) {
            messages->ShowMessage(style, Localization::instance()->Get(key), messages->m_defaultColor,
                                  messages->m_defaultMaterial);
        }
        RunSeconds(1);  // they have grown by then
        // No filter here: with all the slots filled, a fault anywhere on the HUD may come from a
        // message pushing against it.
        for (const std::string& fault : ScreenFit::Faults()) {
            ADD_FAILURE() << run << "'s messages at " << width << " x " << height << ": " << fault;
        }
        game.Screenshot(fmt::format("{}-{}x{}", pictures, width, height));
    }
    Screen::Resize(kUsual.width, kUsual.height);
}

}  // namespace

TEST_F(ANewcomersWindow, KeepsARunsMessagesApartWhenTheyAllShowAtOnce) {
    game.StartRun();
    RunSeconds(1);
    ExpectTheRunsMessagesApart(game, "the run", "shape-run-messages");
}

// A duel's run: the opponent's panel among the HUD's buttons, and the run's messages beside it and beside the countdown
// of the last seconds.
TEST_P(AnyWindow, ShowsADuelsRunAndItsMessagesWholeAndReadable) {
    PrepareDuel(game);
    // Static, and set before the run starts, so that the run comes up as a duel. The wait for the
    // duel's own HUD confirms that it did.
    QRV::PVPUIManager::isPVP = true;
    game.StartRun();
    game.WaitUntil("the duel's display", [] { return static_cast<bool>(FindComponent<QRVUIHud>()); });
    game.AnswerPopups();
    // The run has to last through three passes over the shapes, and a shark that died on the way
    // would bring up other screens.
    GameLogic::player()->IsGodMode = true;
    const Handle<UIHud> hud = FindComponent<UIHud>();
    hud->ShowMapButton(true);  // for a player who has bought the map, and has missions
    hud->ShowMissionsButton(true);
    Photograph("shape-duel-run");
    ExpectWholeAndReadable("a duel's run");
    ExpectTheRunsMessagesApart(game, "a duel's run", "shape-duel-run-messages");
    // The last seconds, counted down large in the middle.
    const Handle<QRVUIHud> duel = FindComponent<QRVUIHud>();
    ExpectTheRunsMessagesApart(game, "a duel's last seconds", "shape-duel-run-countdown", [&duel] {
        // Puts the clock eight seconds before the end: in a game of 120 seconds it would read 112,
        // with the start set 112 seconds back from now so that both agree. It is done again for
        // each shape, since time runs on while the messages grow and the countdown would otherwise
        // reach its end partway through the shapes.
        duel->secondsRounded = QRV::QRVPVPManager::secondsInGame - 8;
        duel->secondsGameStart = Time::RealSinceStartup() - static_cast<float>(duel->secondsRounded);
        duel->updateCountdownTimeLabel();
    });
}
