// Building the front end, and keeping it busy.

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/FailureNotice.h"
#include "app/boot/Rozu.h"
#include "app/boot/SplashLoader.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/flow/FlowPopups.h"
#include "app/flow/ShaderPrewarmer.h"
#include "app/progress/GameProgress.h"
#include "app/sound/AudioSlots.h"
#include "debug/panel/FrontEndDebugPanelInstaller.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Selectable.h"
#include "foundation/build/DeveloperTools.h"
#include "foundation/profiling/Profiling.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/loaders/GameplayLoadingScreenLoader.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "offers/ads/MakoWithAdsFtueLogic.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/sharkhome/SharkCameraPictures.h"
#include "regional/shell/sharkevo/DataSharkEvo.h"
#include "run/map/MapManager.h"
#include "services/platform/FirebaseManager.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuLoadingSpinner.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIMenu.h"
#include "ui/widgets/UICurrency.h"

using Tarvo::MenuLoadingSpinner;

namespace {

constexpr float kFrontEndTaskInterval = 0.25f;
constexpr const char* kPlayButton = "BtnPlay";

bool titleWasSettled = false;  // at the last pass of the front-end tasks

/// Whether the player holds Play down: a press there is most often let go there, and starts a run.
bool IsPlayHeld() {
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    const Handle<Transform> play = menu ? menu->GetTransform()->FindDescendant(kPlayButton) : nullptr;
    const Handle<Selectable> button = play ? play->GetGameObject()->GetComponent<Selectable>() : nullptr;
    return button && button->State() == SelectionState::Pressed;
}

/// The player looks at the title's menu, with nothing over it, the regional studio's popups included, and the sharks
/// at rest. The popups that follow a run come one after another, each with its large pictures, which the run's scenes
/// built ahead would otherwise come on top of; so would the splash and the loading spinner as they fade out over the
/// title that the game opens with, whose pictures the driver holds some 13 MB of until they have gone.
bool IsTitleSettled() {
    const MenuManager& menus = *MenuManager::Instance();
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    const PopupManager& popups = *PopupManager::Instance();
    const bool fadingOut = SplashLoader::Instance() || GUIRoot::Instance()->HasLoadingSpinner();
    return menus.GetCurrentMenu() &&
           (menus.CurrentMenuType == EMenuType::Main || menus.CurrentMenuType == EMenuType::FirstRun) &&
           !popups.IsPopupShowing() && !popups.IsStelwinPopupShowing() &&
           !(carousel && carousel->SharksAreScrolling()) && !fadingOut;
}

void Detach(Task<> work) { FireAndForget(FailureNotice::Watch(std::move(work))); }

Task<> LoadSharks(bool firstRun, bool show) {
    return SharksCarouselManager::Instance()->LoadSharksAsync(firstRun, show);
}

Task<> LoadLoadingScreen() { return MENUS::GameplayLoadingScreenLoader::Instance()->LoadAsync(); }

Task<> HideSpinner() {
    const Handle<MenuLoadingSpinner> spinner = MenuLoadingSpinner::Instance();
    return spinner ? spinner->HideAndDestroyAsync() : CompletedTask();
}

/// While the player looks at the menu that the game opens with, so that loading the first run finds them ready. Back
/// from a run the menus still hold them, made by that run.
void PrewarmGameplayShadersAhead() {
    ShaderPrewarmer::PrewarmAhead(Rozu::_Instance->ShaderPrewarmingConfiguration->GameplayShadersCollections);
}

void OpenFirstRunMenu() {
    if (const auto currency = CurrencyManager::Instance(); currency && currency->m_uICurrencyScript) {
        currency->m_uICurrencyScript->SetGems(Rozu::_Instance->_SharkStats->PremiumCurrency);
        currency->m_uICurrencyScript->SetGold(Rozu::_Instance->_SharkStats->Currency);
    }
    MenuManager::Instance()->OpenMenuFirstRun();
    FireAndForget(HideSpinner());
}

/// Nothing interrupts the first sight of the main menu, which follows the very first run.
bool WelcomesPopupsAfterRun(const Handle<UIMenu_Main>& menu) {
    return TarvoAnalytics::m_GameLoopCount != 1 && !(menu && menu->mDontShowPopupsWhenOpened);
}

/// A development build's tools give the debug panel the front end's rows once its screens are built, afresh each time.
void InstallFrontEndDebugPanel() {
    FrontEndDebugPanelInstaller::Instance()->Init();
    if (!Tarvo::BuildPlatform::HasDeveloperTools()) return;
    FrontEndDebugPanelInstaller::Instance()->Dispose();
    FrontEndDebugPanelInstaller::Instance()->Install();
}

/// The pictures that the main menu's first frame shows that the live events' first update names: the player's head on
/// its home button, and those of the sharks with a discount, which its navigator shows.
std::vector<Ref<Texture>> PicturesNamedByTheLiveEvents() {
    std::vector<Ref<Texture>> pictures;
    const std::string head = QRV::QRVSharkCameraManager::Instance()->userIcon();
    if (const Ref<Sprite> picture = QRV::SharkCameraPictures::HeadNamed(head); picture && picture->texture) {
        pictures.push_back(picture->texture);
    }
    for (const Ref<SharkDiscount>& discount : SharkDiscountsManager::Instance()->FindValidSharkDiscounts(false)) {
        if (const Ref<Sprite> picture = Atlas::GetSharkDiscount(discount->sharkType); picture && picture->texture) {
            pictures.push_back(picture->texture);
        }
    }
    return pictures;
}

Task<> BuildFrontEndScreens(Ref<FlowManager> flow, bool fromGamePlay) {
    bool runToRecover = false;
    if (!fromGamePlay) runToRecover = co_await GameProgress::CheckGameRunRecoveryAsync(/*showPopup=*/false);
    FlowManager::isNewPlayer = !runToRecover && TarvoAnalytics::m_GameLoopCount == 0;

    if (FlowManager::isNewPlayer || !FlowManager::isLoginInit) {
        FlowManager::isLoginInit = true;
        co_await LoadSharks(/*firstRun=*/true, /*show=*/true);
        co_await LoadLoadingScreen();
        OpenFirstRunMenu();
        PrewarmGameplayShadersAhead();
        flow->mNewFLowStateIsReady = true;
        co_return;
    }

    co_await LoadSharks(/*firstRun=*/false, /*show=*/true);
    // The last sharks are switched on in a frame of their own, under the spinner, and the menu is made and first laid
    // out in the next, which also brings what the live events' records configure: they are read here.
    if (fromGamePlay) Tarvo::LiveEventsManager::Instance()->ReadRecordsAhead();
    co_await AwaitNextFrame();
    FireAndForget(LoadLoadingScreen());
    const Handle<UIMenu_Main> menu = MenuManager::Instance()->OpenMainMenu(SharkType::none);
    if (!fromGamePlay) PrewarmGameplayShadersAhead();
    co_await HideSpinner();
    if (runToRecover) co_await GameProgress::CheckGameRunRecoveryAsync(/*showPopup=*/true);
    if (!fromGamePlay) co_return;

    Tarvo::LiveEventsManager::Instance()->LogicUpdate();
    BattlePassManager::Instance()->TryEnableBattlePass();
    if (WelcomesPopupsAfterRun(menu)) FlowPopups::TryAfterRun(flow->mWasGGJamRun);
    // What the live events' update names for the menu to show, later in this frame, is painted on a worker while the
    // frame's other work goes on, before its layout reads it.
    Texture::PaintAhead(PicturesNamedByTheLiveEvents());
}

Task<> BuildFrontEnd(Ref<FlowManager> flow, bool fromGamePlay) {
    co_await BuildFrontEndScreens(flow, fromGamePlay);
    InstallFrontEndDebugPanel();
}

/// A duel and an evolution trial each end on screens of their own.
Task<> ReturnToWhereTheRunBegan(bool fromGamePlay, Action<> buildFrontEnd) {
    if (fromGamePlay && QRV::PVPUIManager::isPVP) {
        co_await LoadSharks(/*firstRun=*/false, /*show=*/true);
        QRV::PVPUIManager::Instance()->gotoPVPFromGame();
        InstallFrontEndDebugPanel();
    } else if (fromGamePlay && QRV::DataSharkEvo::Instance()->isTrial) {
        co_await LoadSharks(/*firstRun=*/false, /*show=*/true);
        QRV::DataSharkEvo::Instance()->gotoSharkEvoMenuFromGame();
        co_await HideSpinner();
        InstallFrontEndDebugPanel();
    } else {
        buildFrontEnd();
    }
}

Task<Handle<UIMenu_Main>> OpenMainMenuInSteps(Ref<Tarvo::IProfilingBuilder> profiler) {
    profiler->Next("LoadSharksAsync");
    co_await LoadSharks(/*firstRun=*/false, /*show=*/false);
    profiler->Next("GetMenuPrefabAsync");
    co_await MenuManager::Instance()->GetMenuTemplateAsync(EMenuType::Main);
    profiler->Next("ShowLoadedSharks");
    co_await SharksCarouselManager::Instance()->ShowLoadedSharksAsync();
    profiler->Next("OpenMainMenu");
    const Handle<UIMenu_Main> menu = co_await MenuManager::Instance()->OpenMainMenuAsync(SharkType::none);
    profiler->Next("OpenMainMenu");
    FireAndForget(LoadLoadingScreen());
    co_await HideSpinner();
    co_return menu;
}

Task<> ReloadFrontEnd(Ref<FlowManager> flow) {
    MenuManager::Instance()->OpenLoadingSpinner()->ShowSplash();
    flow->mNewFLowStateIsReady = false;
    flow->State = FlowManager::EState::LoadingFrontEnd;
    flow->DisposeFrontEnd();
    GUIRoot::Instance()->CleanMenuLayer();
    GUIRoot::Instance()->CleanPopupLayer();
    MenuManager::Instance()->OpenLoadingSpinner();

    const Task<Handle<Scene>> load = Scenes::LoadAsync("MainMenu");
    if (!load || !co_await load) throw Error("The scene MainMenu could not be loaded");
    co_await flow->LaunchFrontEnd(/*fromGamePlay=*/false);
}

}  // namespace

void FlowManager::LogicUpdate() {
    if (!mNewFLowStateIsReady) return;
    if (State != mPreviousState) {
        mPreviousState = State;
        firtIterationDone = false;
        return;
    }
    // While the title's Play is held down, before it is let go, so that the click only has to wake the run's scenes. A
    // main menu after a run holds more, which its loading screen lets go of: its Play builds them once it has gone.
    if (State == EState::InFrontEnd && mIsStartSession && IsPlayHeld()) BuildRunScenesAhead();
    mFlowStateDeltaTime -= Time::Delta();
    if (mFlowStateDeltaTime > 0) return;
    mFlowStateDeltaTime = kFrontEndTaskInterval;
    if (State == EState::InFrontEnd) FlowTasksWhileUserIsInFrontEnd();
}

void FlowManager::FlowTasksWhileUserIsInFrontEnd() {
    // The busy spinner stands for a popup on its way, such as a store screen waiting for its prices.
    if (PopupManager::Instance()->IsPopupShowing() || Rozu::IsButtonClickInProcess() ||
        GUIRoot::Instance()->IsSpinnerEnabled())
        return;
    if (!FlowPopups::TryWhileIdle(mIsStartSession, firtIterationDone)) firtIterationDone = true;
    // Once the title has stood still for a pass, so that it takes clicks first and Play only has to wake the scenes.
    const bool settled = IsTitleSettled();
    if (settled && titleWasSettled) BuildRunScenesAhead();
    titleWasSettled = settled;
}

Task<> FlowManager::LaunchFrontEnd(bool fromGamePlay) {
    MapManager::PrepareChart();  // while the player looks at the menus
    const auto returnHook = [fromGamePlay](Action<> build) { Detach(ReturnToWhereTheRunBegan(fromGamePlay, build)); };
    return LaunchFrontEndQRVChnage(fromGamePlay, {this, returnHook});
}

Task<> FlowManager::LaunchFrontEndQRVChnage(bool fromGamePlay, Action<Action<>> qrv) {
    State = EState::InFrontEnd;
    mNewFLowStateIsReady = false;
    AudioSlots::Instance()->ResetAllSLots();
    qrv({this, [this, fromGamePlay] { Detach(BuildFrontEnd(this, fromGamePlay)); }});
    mNewFLowStateIsReady = true;
    co_return;
}

Task<> FlowManager::LaunchFrontEndTarvo(bool fromGamePlay) {
    const std::string origin = fromGamePlay ? "FromGame" : "FromBoot";
    State = EState::InFrontEnd;
    mNewFLowStateIsReady = false;
    FirebaseManager::SetCustomKey("State", "LaunchFrontEnd" + origin);
    const auto profiler = Tarvo::ProfilingUtils::GetBuilder("LaunchFrontEnd");
    profiler->Next("ResetAllSLots");
    AudioSlots::Instance()->ResetAllSLots();
    profiler->Next("CheckGameRunRecovery");
    const bool runToRecover = co_await GameProgress::CheckGameRunRecoveryAsync(/*showPopup=*/false);

    if (!runToRecover && TarvoAnalytics::m_GameLoopCount == 0) {
        profiler->Next("SharksCarouselManager.LoadSharksAsync");
        co_await LoadSharks(/*firstRun=*/true, /*show=*/true);
        profiler->Next("GameplayLoadingScreenLoader.LoadAsync");
        co_await LoadLoadingScreen();
        OpenFirstRunMenu();
        mNewFLowStateIsReady = true;
        co_return;
    }

    const Handle<UIMenu_Main> menu = co_await OpenMainMenuInSteps(profiler);
    if (runToRecover) {
        profiler->Next("CheckGameRunRecovery 2");
        co_await GameProgress::CheckGameRunRecoveryAsync(/*showPopup=*/true);
    }
    if (fromGamePlay) {
        profiler->Next("LiveEventsManager.LogicUpdate");
        Tarvo::LiveEventsManager::Instance()->LogicUpdate();
        profiler->Next("BattlePassManager.TryEnableBattlePass");
        BattlePassManager::Instance()->TryEnableBattlePass();
        profiler->Next("TryDisplayPopups");
        if (WelcomesPopupsAfterRun(menu)) FlowPopups::TryAfterRunTarvo(mWasGGJamRun);
    }
    Tarvo::Ftue::MakoWithAdsFtueLogic::TryFocusOnMakoToBuyWithAdsDuringFtue();
    FirebaseManager::SetCustomKey("State", "MainMenuShown" + origin);
    profiler->Next("FrontEndDebugPanelInstaller.Init");
    InstallFrontEndDebugPanel();
    mNewFLowStateIsReady = true;
}

Task<> FlowManager::LaunchFrontEnd_fromFrontEnd() {
    if (State != EState::InFrontEnd || !mNewFLowStateIsReady) return CompletedTask();
    return FailureNotice::Watch(ReloadFrontEnd(this));
}

void FlowManager::DisposeFrontEnd() {
    FrontEndDebugPanelInstaller::Instance()->Dispose();
    MenuManager::Instance()->CloseMenu();
}

void FlowManager::OnMenuOpenned(EMenuType menuType) {
    if (menuType == EMenuType::Main) ReduvIvudirodManager::Instance()->TryEnableIt();
}

void FlowManager::AttemptToFocusOnShark(SharkType sharkType) { FireAndForget(AttemptToFocusOnSharkAsync(sharkType)); }

Task<> FlowManager::AttemptToFocusOnSharkAsync(SharkType sharkType) {
    if (sharkType == SharkType::none) co_return;
    if (MenuManager::Instance()->CurrentMenuType != EMenuType::Main) {
        co_await MenuManager::Instance()->OpenMainMenuAsync(sharkType, /*isSharkDiscount=*/true);
        co_return;
    }
    const Handle<UIMenu_Main> menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
    if (menu && menu->CurrentShark != sharkType) {
        co_await menu->TryScrollToSharkAsync(SharkStats::GetBasicSharkFromEvolved(sharkType));
    }
}
