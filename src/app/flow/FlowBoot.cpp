// The boot chain: from the splash to the front end.

#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/FailureNotice.h"
#include "app/boot/Rozu.h"
#include "app/boot/SplashLoader.h"
#include "app/config/RemoteConfigManager.h"
#include "app/flow/FlowManager.h"
#include "app/flow/ForceAppUpdate.h"
#include "app/flow/ShaderPrewarmer.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "app/progress/MiscManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Shader.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/profiling/Profiling.h"
#include "foundation/slicing/TimeSlicing.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/churn/ChurnRewardsManager.h"
#include "frontend/levelup/InstantlyLevelUpSharkManager.h"
#include "frontend/loaders/MenuSharkTemplatesLoader.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/collectables/CollectablesManager.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/rewards/AFKManager.h"
#include "offers/ads/OfferWallManager.h"
#include "offers/ads/VideoAdsManager.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "offers/news/NewsInterstitialManager.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/prompts/GameInterstitialManager.h"
#include "regional/shell/QRVManager.h"
#include "save/PersistenceManager.h"
#include "services/consent/AnalyticsConsentManager.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/PlatformUtils.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/platform/FirebaseManager.h"
#include "services/server/TarvoServer.h"
#include "services/social/SocialFeatures.h"
#include "sharks/powerups/PowerUpsManager.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/packs/AdsFreeOfferPackManager.h"
#include "shop/packs/DiscoveryPackManager.h"
#include "ui/framework/GooglePlayInputMappingManager.h"
#include "ui/framework/MenuLoadingSpinner.h"
#include "ui/framework/MenuManager.h"

using Tarvo::IProfilingBuilder;

namespace {

struct Initialiser {
    const char* name;  // the profiling step, named after the call
    void (*run)();
};

constexpr Initialiser kManagerInitialisers[] = {
    {"ChurnRewardsManager.InitializeAsync", [] { FireAndForget(ChurnRewardsManager::Instance()->InitializeAsync()); }},
    {"SharkDiscountsManager.Initialize", [] { SharkDiscountsManager::Instance()->Initialize(); }},
    {"NewsOfferManager.Initialize", [] { NewsOfferManager::Instance()->Initialize(); }},
    {"NewsInterstitialManager.Initialize", [] { NewsInterstitialManager::Instance()->Initialize(); }},
    {"GameInterstitialManager.Initialize", [] { GameInterstitialManager::Instance()->Initialize(); }},
    {"DiscoveryPackManager.Initialize", [] { DiscoveryPackManager::Instance()->Initialize(); }},
    {"CollectablesManager.Initialize", [] { Rozu::_Instance->_CollectablesManager->Initialize(); }},
    {"VideoAdsManager.Initialize", [] { VideoAdsManager::Instance()->Initialize(); }},
    {"VideoAdsManager.StartEngine", [] { VideoAdsManager::Instance()->StartEngine(); }},
    {"OfferWallManager.Init", [] { OfferWallManager::Instance()->Init(); }},
    {"AdsFreeOfferPackManager.Initialize", [] { AdsFreeOfferPackManager::Instance()->Initialize(); }},
    {"BattlePassManager.Initialize", [] { BattlePassManager::Instance()->Initialize(); }},
    {"ReduvIvudirodManager.Init", [] { ReduvIvudirodManager::Instance()->Init(); }},
    {"MiscManager.Init", [] { MiscManager::Instance()->Init(); }},
    {"PowerUpsManager.Initialize",
     [] {
         if (const auto& powerUps = PowerUpsManager::Instance()) powerUps->Initialize();
     }},
    {"AFKManager.Initialize",
     [] {
         if (const auto& expeditions = AFKManager::Instance()) expeditions->Initialize();
     }},
    {"InstantlyLevelUpSharkManager.Initialize", [] { MENUS::InstantlyLevelUpSharkManager::Instance()->Initialize(); }},
    {"LocalNotificationsManager.Initialize", [] { Tarvo::LocalNotificationsManager::Instance()->Initialize(); }},
};

bool authInBootTimeTaskIsOver = false;

void ReplaceSplashWithSpinner() {
    Shader::Globals().SetFloat("_Saturation", 0);
    MenuManager::Instance()->OpenLoadingSpinner()->ShowSplash();
    if (const Handle<SplashLoader> splash = SplashLoader::Instance()) FireAndForget(splash->HideAndDestroyAsync());
}

void StartLoadingMenuAssets() {
    FireAndForget(MENUS::SharkIconsLoader::Instance()->LoadAsync());
    FireAndForget(MENUS::MenuSharkTemplatesLoader::Instance()->LoadAsync());
    FireAndForget(MENUS::SharkMuseumIconsLoader::Instance()->LoadAsync());
}

std::string SessionCountKey() { return "AppSession." + Rozu::PersistenceManager()->mCloudUserID; }

void RestoreSessionCount() {
    TarvoAnalytics::m_SessionNum = std::max(TarvoAnalytics::m_SessionNum, Preferences::GetInt(SessionCountKey(), 0));
}

void StoreNextSessionCount() {
    Preferences::SetInt(SessionCountKey(), TarvoAnalytics::m_SessionNum + 1);
    Preferences::Save();
}

void StartCrashReporter() {
    const bool useInstallerPackageName =
        Tarvo::BuildPlatform::IsAndroidAndNotEditor() && !Tarvo::BuildPlatform::IsCloudGaming();
    if (useInstallerPackageName) {
        TarvoAnalytics::ReportMiscInfo(TarvoAnalytics::EMiscInfoKey::InstallerPackageName,
                                       TarvoAnalytics::m_InstallerPackageName);
    }
    const auto onStarted = [useInstallerPackageName](bool success) {
        if (!success || !useInstallerPackageName) return;
        FirebaseManager::SetCustomKey("Installer", TarvoAnalytics::m_InstallerPackageName);
    };
    FirebaseManager::InitialiseAndStart({kNoOwner, onStarted});
}

void ReportAgeGate(TarvoAnalytics::EAgeGateAction action) {
    TarvoAnalytics::ReportAgeGatePopupAction(action, TarvoAnalytics::EAgeGateSource::Homepage);
}

/// Gives whether the report of the answer must wait for the European consent form.
Task<bool> AskAgeUnlessKnown() {
    if (AgeGateManager::Instance()->IsUserAgeQueryCompleted()) co_return false;
    ReportAgeGate(TarvoAnalytics::EAgeGateAction::shown);
    co_await AgeGateManager::Instance()->AskUserAgeAsync();
    if (AgeGateManager::Instance()->Layout() != AgeGateManager::ELayout::NonEurope) co_return true;
    ReportAgeGate(TarvoAnalytics::EAgeGateAction::answered);
    co_return false;
}

void StartAnalytics() {
    TarvoAnalytics::AddProviders();
    TarvoAnalytics::InitAndRunProviders();
    FirebaseManager::SetCustomKey("State", "FirstLoadingBar");
    TarvoAnalytics::ReportFirstTimeFunnelStage(TarvoAnalytics::FUNNEL_STEPS::FirstBoot);
    TarvoAnalytics::ReportGameLocalization();
}

void StartOnlineServices() {
    TarvoServer::Instance()->Init();
    authInBootTimeTaskIsOver = false;
    SocialFeatures::Auth_InBootTime([](bool) { authInBootTimeTaskIsOver = true; });
    RemoteConfigManager::Instance().Initialize();
    Tarvo::InAppPurchase::Instance()->Initialize();
}

Task<> ReportAppStart() {
    if (Tarvo::BuildPlatform::IsIos()) {
        co_await FlowManager::SetupAppleAdsTrackingAsync();
    } else {
        TarvoAnalytics::ReportMarketingID();
    }
    TarvoAnalytics::ReportAppStartedOrMaximized();
}

Task<> InitialiseManagers(Ref<IProfilingBuilder> profilier) {
    const auto slicer = Tarvo::TimeSlicingAwaiter::FromStarted(Tarvo::TimeSlicingConstants::TargetMsFor10Fps);
    for (const Initialiser& initialiser : kManagerInitialisers) {
        profilier->Next(initialiser.name);
        initialiser.run();
        co_await slicer->TryTimeSlice();
    }
}

void MakeStoreReady() {
    constexpr auto kOrigin = TarvoAnalytics::EIAPTaskOrigin::app_started;
    const int retry = TarvoAnalytics::ReportIAPTaskStart(kOrigin);
    const auto report = [retry](Ref<Tarvo::IAPResult> result) {
        TarvoAnalytics::ReportIAPTaskResult(kOrigin, *result, retry);
    };
    Tarvo::InAppPurchase::Instance()->EnsureReady({kNoOwner, report});
}

}  // namespace

Task<> FlowManager::LaunchFrontEnd_fromFirstLoading() {
    return FailureNotice::Watch(
        LaunchFrontEnd_fromFirstLoadingTarvo([] { QRV::QRVManager::Instance()->onPersistenceLoadDone(); }));
}

Task<> FlowManager::LaunchFrontEnd_fromFirstLoadingTarvo(Action<> qrv) {
    mNewFLowStateIsReady = false;
    State = EState::LoadingFrontEnd;
    ReplaceSplashWithSpinner();
    co_await Yield();

    const Ref<IProfilingBuilder> profilier = Tarvo::ProfilingUtils::GetBuilder("FirstLoading");
    profilier->Next("Device and menu assets");
    Tarvo::DevicePerformanceManager::Instance().Init();
    StartLoadingMenuAssets();
    profilier->Next("Shaders");
    co_await ShaderPrewarmer::PrewarmAsync(Rozu::_Instance->ShaderPrewarmingConfiguration->FrontEndShadersCollections);

    profilier->Next("Rules and consent");
    GameProgress::Init();
    Tarvo::AnalyticsConsent::AnalyticsConsentManager::Instance()->Init();
    AgeGateManager::Instance()->InitializeAndStart();
    profilier->Next("Language");
    SetLanguageToSystemLanguage();
    co_await Localization::instance()->InitializeAsync();
    if (PlatformUtils::Instance().IsAndroidPC) GooglePlayInputMappingManager::Init();
    TarvoAnalytics::AddOvrixProvider();

    profilier->Next("Save");
    co_await Rozu::PersistenceManager()->InitAndLoadPersistenceAsync();
    if (!Rozu::PersistenceManager()->CanContinueAppExecution()) co_return;  // it has told the player why
    qrv();
    RestoreSessionCount();

    profilier->Next("Analytics");
    StartCrashReporter();
    if (co_await AskAgeUnlessKnown()) mSendMetric_consentFlow_afterGoogleCMP = true;
    StartAnalytics();
    profilier->Next("Online services");
    StartOnlineServices();
    co_await SyncPersistenceWithCloudSaveAsync();

    profilier->Next("Remote configuration");
    RemoteConfigManager::Instance().PopulateWithCachedOrDownloadedConfig();
    co_await ApplyRemoteConfigAsync();
    ApplyContentChanges();
    if (ForceAppUpdate::IsAppUpdateRequired()) {
        ForceAppUpdate::ShowAppUpdateMessage();
        co_return;
    }

    profilier->Next("App start");
    co_await ReportAppStart();
    co_await InitialiseManagers(profilier);
    profilier->Next("Store");
    MakeStoreReady();

    profilier->Next("Review");
    if (std::exchange(mSendMetric_consentFlow_afterGoogleCMP, false)) {
        ReportAgeGate(TarvoAnalytics::EAgeGateAction::answered);
    }
    Tarvo::AnalyticsConsent::AnalyticsConsentManager::Instance()->Refresh();
    Rozu::UserInactivityReset();
    StoreNextSessionCount();
    GameProgress::ReviewGameProgressAtLaunch();

    mNewFLowStateIsReady = true;
    mIsStartSession = true;
    Log::Info(profilier->Build().ToString());
    co_await LaunchFrontEnd(/*fromGamePlay=*/false);
}

Task<> FlowManager::TryLoadMainMenu() {
    if (TarvoAnalytics::m_SessionNum == 0) return CompletedTask();
    return MenuManager::Instance()->GetMenuTemplateAsync(EMenuType::Main);
}

void FlowManager::SetFirebaseShowingAd(bool showingAd) {
    FirebaseManager::SetCustomKey("ShowingAd", showingAd ? "True" : "False");
}
