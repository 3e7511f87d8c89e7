/*
 * Shows the splash and boots the game behind it. Awake puts up the pictures and prepares the
 * age-check object; Start then runs the loading task under the failure notice, which loads the
 * main menu scene and finally starts the login flow. Fading the splash out is a separate task for
 * others to await.
 */
#include "app/boot/SplashLoader.h"

#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/FailureNotice.h"
#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "app/flow/RequiredScenes.h"
#include "app/logging/LogEntries.h"
#include "engine/core/Register.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "foundation/tasks/TaskExtensions.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/shell/QRVGame.h"
#include "ui/tweening/TweenExtensions.h"

namespace {
constexpr const char* kRegionalSplash = "QRVSplashLoader";
constexpr const char* kSplashPicture = "StelwinFile/zqe-splash-master-android";
}  // namespace

REGISTER(SplashLoader) {
    FIELD(FadeDurationSeconds);
    FIELD(m_imgBackground);
    FIELD(m_splashCanvas);
    MESSAGE(doFun);
}

void SplashLoader::Awake() {
    QRVGame::Instance()->gameLaunch();
    s_instance = this;
    KeepAcrossScenes(Instantiate(Resources::Load<GameObject>(kRegionalSplash)));
    // Kept until the end of loading, when the login flow is started from it.
    kidsPolicyObject = QRV::QRVKidsValidate::initPolicyObjects();
    m_imgBackground->SetTexture(Resources::Load<Texture>(kSplashPicture));
}

void SplashLoader::Start() {
    LogEntries::ListenToLog();
    FireAndForget(FailureNotice::Watch(LoadGameAsync()));
}

Task<> SplashLoader::LoadGameAsync() {
    using TarvoAnalytics::ELoadingTimesAction;
    // The picture gets on screen before any slow work starts.
    co_await Yield();
    co_await Yield();

    // Has to precede the "MainMenu" load, as the root that wakes there expects to find the
    // persistence manager.
    Rozu::TryCreatePersistenceManager();
    TarvoAnalytics::AddOvrixProvider();
    TarvoAnalytics::ReportLoadingTimeStart(ELoadingTimesAction::SessionStart);
    AgeGateManager::Instance()->InitializeAndStart();
    RemoteConfigManager::Instance().Initialize();
    co_await LoadRequiredSceneAsync("MainMenu", LoadMode::Additive, false);
    TarvoAnalytics::ReportLoadingTimeNow(ELoadingTimesAction::SessionStart);
    // Runs only after the scene has loaded.
    initBrisakSDKAndStartKidsValidateFlow();
}

void SplashLoader::initBrisakSDKAndStartKidsValidateFlow() {
    const auto validate = kidsPolicyObject ? kidsPolicyObject->GetComponent<QRV::QRVKidsValidate>() : nullptr;
    // The error travels through LoadGameAsync to FailureNotice::Watch, so the player sees the
    // notice instead of an endless splash.
    if (!validate) throw StateError("The login cannot start: there is no QRVKidsValidate component");
    validate->StartFlow(/*silent=*/false);
}

Task<> SplashLoader::HideAndDestroyAsync() {
    co_await Tarvo::TweenExtensions::AsyncWaitForCompletion(Tweens::Fade(m_imgBackground, 0, FadeDurationSeconds));
    // The canvas is tested after the wait, since it may have been destroyed during the fade.
    if (m_splashCanvas) Destroy(m_splashCanvas->GetGameObject());
}
