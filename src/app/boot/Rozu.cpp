/*
 * Runs the root object that lasts across scenes. On waking it makes the long-lived managers in a
 * fixed order and registers the tickable containers; the front end launches later, when StartGame
 * is called. From then on and before, its update drives the flow, the click guards and a row of
 * services once a frame. The static helpers for saving, delayed calls, frame rate, back key and
 * customer support are used from elsewhere, and some of them need the instance to exist.
 */
#include "app/boot/Rozu.h"

#include <algorithm>

#include "analytics/support/MorvCustomerSupport.h"
#include "app/boot/AppVersion.h"
#include "app/boot/FailureNotice.h"
#include "app/boot/ManagerTemplates.h"
#include "app/catalog/SharkStats.h"
#include "app/content/Content_AccessoriesSets.h"
#include "app/content/Content_Collectables.h"
#include "app/content/Content_DailyReward.h"
#include "app/content/Content_Enemies.h"
#include "app/content/Content_Museum.h"
#include "app/content/Content_SharkStats.h"
#include "app/content/Content_ShopItems.h"
#include "app/content/Content_SuperSharks.h"
#include "app/flow/FlowManager.h"
#include "app/flow/ShaderPrewarmer.h"
#include "app/progress/BizLogic.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/effects/ShaderManager.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/Register.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "foundation/frames/FpsCounter.h"
#include "foundation/tasks/TaskExtensions.h"
#include "foundation/tickables/DeferredExecutionManager.h"
#include "foundation/tickables/TickablesService.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/collectables/CollectablesManager.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/identity/QRVCloudSaveCompareManager.h"
#include "regional/identity/QRVUpLoadPersistence.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/celebrations/CelebrationDataReportManager.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "run/input/InputManager.h"
#include "run/state/EnemiesConfiguration.h"
#include "run/state/GameStats.h"
#include "save/PersistenceManager.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/DynamicDevicePerformanceTunner.h"
#include "services/device/PlatformUtils.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "shop/catalog/ShopManager.h"
#include "shop/iap/Content_IAP.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/inventory/MuseumManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"

namespace BizLogic = GameProgress::BizLogic;

namespace {

constexpr int kClickGuardFrames = 7;
constexpr int kSmoothFrameRate = 60;
constexpr int kThriftyFrameRate = 30;

template <class Manager>
Handle<Manager> InstantiateLastingManager(const Handle<GameObject>& source) {
    const Handle<Manager> manager = InstantiateManager<Manager>(source);
    KeepAcrossScenes(manager);
    return manager;
}

// The callback is taken by value, so it lives in the routine's own frame until the wait is over.
Routine WaitThenCall(float seconds, Action<> callback, bool ignoreTimescale) {
    co_await (ignoreTimescale ? RealSeconds(seconds) : Seconds(seconds));
    callback();
}

bool WantsSmoothFrameRate() {
    // An Android PC gets the smooth rate whatever the device tier or the settings say.
    if (PlatformUtils::Instance().IsAndroidPC) return true;
    const Tarvo::DeviceQuality quality = Tarvo::DevicePerformanceManager::Instance().DeviceQuality();
    if (!BizLogic::m_frameRateEnabled || quality < Tarvo::ToDeviceQuality(BizLogic::m_frameRateMinDeviceType)) {
        return false;
    }
    // The configured defaults apply only until the rate has been marked as changed. If both
    // defaults are on, the 30 fps one wins because it is applied last.
    if (!BizLogic::m_frameRateChanged) {
        if (BizLogic::m_frameRateSet60fpsByDefault) BizLogic::m_frameRateAt60fps = true;
        if (BizLogic::m_frameRateSet30fpsByDefault) BizLogic::m_frameRateAt60fps = false;
    }
    return BizLogic::m_frameRateAt60fps;
}

bool HasOutgrownSupportWebsite() {
    if (BizLogic::m_forceContactUsWebsiteUntilVersion.empty()) return false;
    const auto current = AppVersion::Current();
    const auto until = AppVersion::Read(BizLogic::m_forceContactUsWebsiteUntilVersion);
    // The current version must be strictly newer: at "2.5" with a limit of "2.5" the website still
    // applies. If either version can't be read, the answer is also false, and the website stays.
    return current && until && *current > *until;
}

}  // namespace

REGISTER(Rozu) {
    FIELD(m_shaderManagerTemplate);
    FIELD(m_missionManagerTemplate);
    FIELD(m_soundPlayerTemplate);
    FIELD(m_settingsDailyReward);
    FIELD(m_settingsCollectables);
    FIELD(m_settingsShopItems);
    FIELD(m_settingsIAP);
    FIELD(m_settingsSharkStats);
    FIELD(m_settingsMuseum);
    FIELD(m_settingsSuperSharks);
    FIELD(m_settingsAccessoriesSetData);
    FIELD(m_enemiesList);
    FIELD(DynamicDevicePerformanceTunner);
    FIELD(m_EnemiesConfiguration);
    FIELD(ShaderPrewarmingConfiguration);
    FIELD(TickablesService);
    FIELD(FpsCounter);
    OPTIONAL_FIELD(m_ANC_JoypadFocus_PingPong);
    MESSAGE(ToggleUi);
    MESSAGE(OpenCustomerSupport);
}

Rozu::Rozu()
    : m_gameplayAiTickable(New<Tarvo::TickablesContainerTickable>()),
      m_spawnedObjectTickable(New<Tarvo::TickablesContainerTickable>()),
      m_shoalObjectTickable(New<Tarvo::TickablesContainerTickable>()),
      m_lastAppPausedAt(DateTime::Now()) {
    // The inactivity clock is static, so a second root built later must not restart it.
    if (!m_userInactivityResetAt) m_userInactivityResetAt = DateTime::Now();
}

void Rozu::Awake() {
    // The duplicate is turned away before it makes any managers or takes over the instance.
    if (_Instance) {
        Destroy(GetGameObject());
        return;
    }
    _Instance = this;
    KeepAcrossScenes(this);
    SetFrameRate();
    Screen::SetNeverSleeps(true);

    CreateManagers();
    // One container each for gameplay AI, spawned objects and shoals, so that their owners can add
    // to a group that the service ticks on every update.
    for (const auto& container : {m_gameplayAiTickable, m_spawnedObjectTickable, m_shoalObjectTickable}) {
        TickablesService->Add(container, Tarvo::TickType::Update);
    }
    QRV::QRVManager::Instance()->init();
    QRV::QRVPVPManager::Instance()->Init();
    // Called by hand so that the screen rotation is set up without waiting for a focus event.
    OnApplicationFocus(true);
}

// Each manager may use those made before it.
void Rozu::CreateManagers() {
    _FlowManager = New<FlowManager>();
    _CollectablesManager = New<CollectablesManager>();
    DailyRewardManager::Instance()->Init();
    _ShaderManager = InstantiateLastingManager<ShaderManager>(m_shaderManagerTemplate);
    _SoundPlayer = InstantiateLastingManager<SoundPlayer>(m_soundPlayerTemplate);
    // The player is made muted because the save, which holds the sound setting, is not read here.
    _SoundPlayer->SetIsSoundMuted(true);  // until the save says otherwise
    _SharkStats = New<SharkStats>(m_settingsSharkStats->mSharkStatsContent);
    _SharkStats->Init(m_settingsSharkStats->mSharkPowersJson->text);
    _MissionAchievementsManager = InstantiateLastingManager<MissionAchievementsManager>(m_missionManagerTemplate);
    _ShopManager = New<ShopManager>();
    _InventoryManager = New<InventoryManager>();
    _InventoryManager->Init();
    _MuseumManager = New<MuseumManager>();
    _GameStats = New<GameStats>();
    _AccessoriesSetManager = New<AccessoriesSetManager>();
    _AccessoriesSetManager->Init();
    // Normally does nothing, as the splash makes the persistence manager before it loads this
    // scene; it matters when the scene is started without the splash.
    TryCreatePersistenceManager();
}

void Rozu::StartGame() {
    if (mInitCompleted) return;
    Preferences::SetInt("qrvPostReqFailNum", 0);
    StartRoutine(Initialise());
    // Marks that the launch has begun, not that it has finished: Initialise still waits a frame
    // and then for the flow. Application pauses are ignored until this is set.
    mInitCompleted = true;
    if (PlatformUtils::Instance().IsAndroidPC) Screen::Rotation().orientation = Screen::Orientation::Landscape;
}

Routine Rozu::Initialise() {
    co_await NextFrame();
    co_await Tarvo::TaskExtensions::ToCoroutine(_FlowManager->LaunchFrontEnd_fromFirstLoading());
}

void Rozu::Update() {
    if (_Instance != this) return;  // a second root, in the frame that it is destroyed
    CheckUserInactivity();
    // The flow is tested because this step runs every frame, while the services below are reached
    // through their own singletons.
    if (_FlowManager) _FlowManager->LogicUpdate();
    CountsUpdate();
    Tarvo::DeferredExecutionManager::Instance()->Tick();
    VideoAdsManager::Instance()->Tick();
    Tarvo::LocalNotificationsManager::Instance()->Tick();
    CelebrationDataReportManager::Instance()->upDateFun();
    QRVUpLoadPersistence::Instance()->upDateFun();
    QRVCloudSaveCompareManager::Instance()->upDateFun();
}

void Rozu::TryCreatePersistenceManager() {
    // Both the splash and CreateManagers call this, and whichever comes second must keep the
    // existing manager and not hook the preferences twice.
    if (_PersistenceManager) return;
    _PersistenceManager = New<::PersistenceManager>();
    Preferences::OnEachWrite(&::PersistenceManager::TellWhetherPreferencesSaved);
}

void Rozu::SaveGame(bool uploadToCloudNOW) {
    if (_PersistenceManager) _PersistenceManager->SaveNow(uploadToCloudNOW, nullptr);
}

void Rozu::SaveGame(bool uploadToCloudNOW, Action<bool> written) {
    // The callback runs at once, before this returns, so a caller must be ready for it inside its
    // own call.
    if (!_PersistenceManager) return written(false);
    _PersistenceManager->SaveNow(uploadToCloudNOW, std::move(written));
}

void Rozu::Wait(float seconds, Action<> callback, bool ignoreTimescale) {
    // The routine belongs to the root, so it outlasts scene changes, but the root must exist when
    // this is called.
    _Instance->StartRoutine(WaitThenCall(seconds, std::move(callback), ignoreTimescale));
}

void Rozu::CountsUpdate() {
    if (mBackButtonCount > 0) --mBackButtonCount;
    if (mButtonClickCount > 0) --mButtonClickCount;
}

bool Rozu::ShouldIgnoreButtonClick() {
    // The count rises even for a refused click. A click at 0 passes and sets it to 7; two frames
    // later it is 5, and another click is refused and makes it 6. Steady tapping therefore keeps
    // the guard up.
    if (mButtonClickCount++ != 0) return true;
    mButtonClickCount = kClickGuardFrames;
    return false;
}

bool Rozu::IsBackButtonPressed() {
    const Handle<InputManager> input = InputManager::Instance();
    // A reward tip lies over every menu and popup, and takes the back key itself.
    return mBackButtonCount == 0 && input && input->IsCancelDown() && !QRV::QRVTipReward::IsShowing();
}

bool Rozu::CheckEnemiExist(std::string_view id) {
    // The id must match a list entry exactly, and the root must exist.
    return std::ranges::count(_Instance->m_enemiesList->m_enemis, id) > 0;
}

void Rozu::SetFrameRate() {
    // Safe to repeat: Awake applies it at boot and each run's App applies it again, which picks up
    // settings changed in between.
    Application::SetTargetFrameRate(WantsSmoothFrameRate() ? kSmoothFrameRate : kThriftyFrameRate);
}

void Rozu::quitGame() {
    if (GUIRoot::Instance()) GUIRoot::Instance()->SetSpinner(true);
    Application::Quit();
}

void Rozu::OpenCustomerSupport() {
    if (!BizLogic::m_enabledContactButton) return;
    // The dialog opens when the website isn't forced or this build is past the version limit.
    // Otherwise the website opens, and with no address set nothing happens.
    if (!BizLogic::m_forceContactUsWebsite || HasOutgrownSupportWebsite()) {
        MorvCustomerSupport::Instance()->ShowDialog();
    } else if (!BizLogic::m_contactUsURL.empty()) {
        Browser::Open(BizLogic::m_contactUsURL);
    }
}

void Rozu::ToggleUi() {
    const Handle<UIMenu_Main> menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
    // The cast gives nothing for any other menu, and the flag then stays as it was, so it keeps
    // matching what was last done to the main menu.
    if (!menu) return;
    IsUIVisible = !IsUIVisible;
    menu->GetGameObject()->SetActive(IsUIVisible);
}
