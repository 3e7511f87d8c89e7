#pragma once

#include "foundation/Prelude.h"

enum class EMenuType : int;
enum class SharkType : int;

/// Knows which phase the game is in, and carries it from one to the next: boot, front end, run, results and back. Each
/// launch clears `mNewFLowStateIsReady` while it works. The one instance is `Rozu::_FlowManager`.
class FlowManager : public Object {
public:
    CLASS_ENUM(EState, LoadingFrontEnd, InFrontEnd, LoadingGame, InGame, ResultsScreen, UnloadingGame);

    /// One piece of a run's load, and the text that the loading screen shows for it.
    struct LoadingStep {
        std::string Info;
        Callback<Task<>()> LoadMethod;
    };
    using OPreLoadGamePlaySceneSteps = Action<std::vector<LoadingStep>&>;

    void LogicUpdate();

    // The boot.
    Task<> LaunchFrontEnd_fromFirstLoading();
    Task<> LaunchFrontEnd_fromFirstLoadingTarvo(Action<> qrv);
    void SetLanguageToSystemLanguage();
    void ChangeLanguage(const std::string& lang);
    static Task<> SyncPersistenceWithCloudSaveAsync();
    Task<> ApplyRemoteConfigAsync();
    void ApplyContentChanges();
    static Task<> SetupAppleAdsTrackingAsync();

    // Steps that the boot has no use for at present.
    Task<> ApplyRemoteConfigAsyncTarvo();
    static Task<> WaitForSocialPlatformAuthAsync(Callback<bool()> authInBootTimeTaskIsOverAction);
    static Task<> AwaitForConsentAsync();
    static Task<> CheckPendingPurchasesAsync();
    static Task<> TryLoadMainMenu();
    static void SetFirebaseShowingAd(bool showingAd);

    // The front end. A launch completes while the menus may still be loading.
    Task<> LaunchFrontEnd(bool fromGamePlay);
    /// `qrv` is handed the building of the front end, and may go elsewhere instead.
    Task<> LaunchFrontEndQRVChnage(bool fromGamePlay, Action<Action<>> qrv);
    /// The launch without the regional detours. Nothing calls it.
    Task<> LaunchFrontEndTarvo(bool fromGamePlay);
    Task<> LaunchFrontEnd_fromFrontEnd();
    void DisposeFrontEnd();
    void FlowTasksWhileUserIsInFrontEnd();
    void OnMenuOpenned(EMenuType menuType);
    void AttemptToFocusOnShark(SharkType sharkType);
    Task<> AttemptToFocusOnSharkAsync(SharkType sharkType);

    // Into a run.
    Task<> LaunchGamePlay_FromLoadingTips();
    Task<> LoadAllGamePlayScenesInSteps();
    Task<> LoadEventWorldInSteps(std::string sceneName);
    Task<> LoadLeaderboardNames();
    /// Builds the scenes of the next run ahead, a little at the end of each frame, so that its loading steps only have
    /// to wake them, or finish what is left.
    static void BuildRunScenesAhead();
    /// Whether the next run's scenes wait whole, built ahead.
    static bool AreRunScenesBuiltAhead();
    void LaunchGamePlay();
    void ShowNeededPopupsBeforeGamePlayStarts(Action<> callback);
    void OpenPowerUpsPopup(Action<> callback);

    // Out of a run.
    /// Start it on `Rozu::_Instance`.
    Routine Launch_ResultsScreen_FromGameplay();
    Task<> Launch_FrontEnd();
    /// Leaves without results and without saving.
    Task<> Launch_FrontEnd_FromGameplay();
    void DisposeGameplay();

    EState State = EState::LoadingFrontEnd;
    bool mNewFLowStateIsReady = false;
    bool mIsStartSession = false;         // from the end of the boot until the first run
    float mLoadGamePlayTaskDuration = 0;  // seconds
    bool mFirstRemoteConfigurationLoaded = false;
    bool mSendMetric_consentFlow_afterGoogleCMP = false;
    bool mWasGGJamRun = false;
    EState mPreviousState = EState::UnloadingGame;
    float mFlowStateDeltaTime = 0;   // until the next pass of the front-end tasks
    bool firtIterationDone = false;  // a pass has shown nothing in this phase
    OPreLoadGamePlaySceneSteps OnCustomLoadGamePlaySceneStep;

    static inline bool isLoginInit = false;  // the first-run menu has been opened in this process
    static inline bool isNewPlayer = false;
    static inline bool needCloseQrvmenumain = false;
};
