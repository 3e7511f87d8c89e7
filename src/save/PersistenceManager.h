#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "engine/platform/Bytes.h"
#include "foundation/Prelude.h"

class PersistenceData;
class PersistencePopulation;
class Popup_CloudSaveLogin;
class RemoteConfigManager;
enum class ESocialPlatform : int;

/// Owns the player's save: it loads it once at start-up, from the best of its copies, and writes it after every change.
/// Nothing is written until a save has been applied, so one that cannot be used is never overwritten.
class PersistenceManager : public Object {
public:
    /// Told of each write of the preferences, since their saves failing is told as the game's are.
    static void TellWhetherPreferencesSaved(bool written);
    static constexpr const char* LOCAL_USER_ID = "local";
    static constexpr const char* DEBUG_TAG = "[Persistence] ";

    CLASS_ENUM(ECloudState, Disabled, AwaittingToEnable, Login, Downloading, LoginOrDownloadFailed,
               SyncWithDownloadedCloudFailed, Uploading, UploadFailed, SyncOk, AppUpdateRequired);

    PersistenceManager();
    ~PersistenceManager() override;

    // Loading
    void LoadPrefs();
    Task<> InitAndLoadPersistenceAsync();
    /// False when the save cannot be used; the player has been told by then.
    bool CanContinueAppExecution() const { return m_canContinueAppExecution; }
    /// `qrv` runs when the player is told to update the game.
    Task<bool> QRVLoadAndPopulatePersistence(Action<bool> callback, Action<> qrv);
    Task<Ref<PersistenceData>> LoadFromLocalSaveAsync(std::string sufix);
    /// Chooses between the local document and the regional server's copy.
    Task<Ref<PersistenceData>> PersistenceCompare(std::optional<Bytes> binary, Ref<PersistenceData> localData);
    /// Gives the error, or nothing when the document has been applied and adopted.
    Task<std::exception_ptr> PopulatePersistenceInGameAsync(Ref<PersistenceData> persistenceData);
    void ShowPopup_PersistenceIsCorrupt(const std::string& cloudUserId, const std::string& saveVersion,
                                        const std::string& message, const std::string& source, Action<bool> callback);
    const Ref<PersistenceData>& qrvPersistenceData() const { return mPersistenceData; }

    // Saving
    /// One save runs at a time; all requests made meanwhile are served by one more. `callback` is told whether the
    /// device took it.
    Task<> SaveNow(bool uploadToCloudNOW, Action<bool> callback = nullptr);
    bool IsSaving() const { return m_isSaving; }
    void SavePrefs();
    Task<bool> WritePersistenceIntoDevice(std::string path, Bytes bytes);
    void MakePersistenceBackup(const std::string& path, const std::string& sufix);
    /// Ends only once a file can be written; until then the player may retry or quit.
    Task<> VerifyDeviceStorageAsync();
    /// Keeps the record of a purchase in every later save.
    void AddReconcilableIAP(Value data);

    // The platform's cloud save, which is off in this edition
    bool IsCloudSaveActive() const { return false; }
    bool IsAvailableForThisPlatform() const { return false; }
    ECloudState GetCloudState() const { return ECloudState::Disabled; }
    bool IsWaittingToUploadCloudSave() const { return false; }
    bool TryShowSyncClonflictPopup() { return false; }
    const std::string& GetCloudUserId() const { return mCloudUserID; }
    std::string GetTarvoLabel() const { return mCloudUserID + " (" + std::to_string(mNumSuccessfulUploads) + ")"; }
    ESocialPlatform GetSocialPlatformPreviouslyUsed() const { return mLastCloudSyncPlatformName; }
    void ProccessCloudSaveButtonClicked() {}
    void SyncPersistenceWithCloudSave(Action<> callback);
    /// The platform's cloud save is off, so nothing in the configuration concerns it.
    static void ApplyRemoteConfig(RemoteConfigManager& provider) {}

    ECloudState mState = ECloudState::Disabled;
    int mNumSuccessfulUploads = 0;
    Ref<PersistencePopulation> persistencePopulation;
    std::string mCloudUserID = LOCAL_USER_ID;  // names the save file and keys its cipher
    ESocialPlatform mLastCloudSyncPlatformName{};
    DateTime mLastCloudSyncTime;
    Ref<PersistenceData> mPersistenceData;
    Handle<Popup_CloudSaveLogin> mPopup;
    int mNewReconcilableDataThisSession = 0;
    Value mReconcilableIAPs = Value::NewMap();
    bool mLocalSaveLoadedAndPopulated = false;
    bool mTryShowSyncConflictPopup = false;
    bool mCloudUploadInProgress = false;
    Bytes mBinaryToUpload;
    Action<> OnUploadOverCallback;
    bool mSignOutDoneByUser = false;
    Event<> OnAfterSave;
    bool mRunningFromEnableCloudButton = false;

    // Where the save came from. These travel in it.
    static inline bool mSocialPlatform_GooglePlay_linked = false;
    static inline bool mSocialPlatform_Facebook_linked = false;
    static inline bool mSocialPlatform_AppleSignIn_linked = false;
    static inline std::string mPersistenceCreationBy = "unknown";
    static inline std::string mPersistenceCreationDate = "unknown";
    static inline std::string mPersistenceCreationVersion = "unknown";
    static inline std::string mPersistenceSavedBy = "Android";
    static inline std::string mPersistenceClonedDate = "NotCloned";
    static inline std::string mPersistenceClonedVersion = "NotCloned";
    static inline bool mAndroidGOcloudCheckDone = false;
    static inline bool mAndroidGOcloudCloned = false;
    static inline std::string mAndroidGOcloudClonedDate = "never";

    static inline std::string ForMetrics_SyncResult = "empty";
    static inline Value mVersionsCompatibility;
    static inline bool mAllowGOEditionCloudSaveClone = true;
    static constexpr const char* serverCloudSaveTotalSeconds = "ServerCloudSaveTotalSeconds";
    static constexpr const char* cloudSaveTheOpenID = "cloudSaveTheOpenID";
    static inline bool isLoadPersistenceDataCom = false;

private:
    struct SaveRequest {
        Action<bool> callback;
        CompletionSource<> done;
    };

    Task<Ref<PersistenceData>> ChooseLocalCopy();
    /// Nothing when no copy could be applied; the player has been told by then.
    Task<Ref<PersistenceData>> ApplyWithFallback(Ref<PersistenceData> data);
    /// The account's copy that the regional server sent at login, when there is one that reads whole.
    Task<Ref<PersistenceData>> ServerCopy();
    /// Ends when the player has closed the notice.
    Task<> RefuseUnusableSave(Ref<PersistenceData> data, std::exception_ptr error);
    /// Ends when the player has closed the notice.
    Task<> AnnounceCorruptedSave(Ref<PersistenceData> data);
    /// Whether the player, told that the save cannot be used, chose and confirmed a new game.
    Task<bool> OfferNewGame();
    /// Renames the save's copies beside themselves.
    void SetDamagedCopiesAside();
    Task<> ServeSaveRequests();
    Task<bool> SaveOnce();
    /// Tells the player when saves of the game or of the preferences stop getting through.
    void TellWhetherSaved(bool written);
    void TellSavingState();
    /// Waits for a moment when the front end is clear; `round` is the count of saves that had got through.
    Task<> TellSavingFails(int round);
    void FinishSaving();

    std::vector<SaveRequest> m_saveRequests;
    bool m_isSaving = false;
    enum class ESavingFails { No, Untold, Told };
    ESavingFails m_savingFails = ESavingFails::No;
    int m_savesGotThrough = 0;  // since a failure was last told
    bool m_gameSaveFails = false;
    bool m_preferencesSaveFails = false;
    bool m_canContinueAppExecution = true;
    bool _savingToDisk = false;
    bool _deviceStorageIsGood = false;
    bool mVerifyDeviceStorageMetricSent = false;
};
