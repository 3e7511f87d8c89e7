/*
 * Loads the save at start-up and decides which copy the game runs on. ChooseLocalCopy picks among
 * the base, temporary and backup files, PersistenceCompare weighs the result against the server's
 * copy if login brought one, and ApplyWithFallback puts it into the game, turning to other copies
 * when that fails. The document is adopted as mPersistenceData only after it has been applied.
 * When nothing can be used, the player is told and may quit or start anew, which sends the whole
 * choice round again.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/boot/Rozu.h"
#include "app/boot/SplashLoader.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/async/Worker.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/loading/DirectoryExtensions.h"
#include "foundation/logging/ZQ.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/identity/BrisakLogin.h"
#include "regional/identity/QRVCloudSaveCompareManager.h"
#include "regional/identity/QRVPersistenceCompare.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/shell/announcement/AnnouncementUIManager.h"
#include "save/PersistenceData.h"
#include "save/PersistenceManager.h"
#include "save/PersistencePopulation.h"
#include "save/PersistenceUtils.h"
#include "services/native/TarvoNativeBinding.h"
#include "services/server/TarvoServer.h"
#include "services/social/SocialPlatform.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace {

using EState = PersistenceData::EState;
using ELoadedFrom = PersistenceData::ELoadedFrom;

constexpr const char* kTempSuffix = ".temp";
constexpr const char* kBackupSuffix = ".backup";

// Called when none of the three local files holds anything. PersistenceCompare reads the flag
// later in the same pass, so this has to come before it.
void MarkFirstStart() {
    QRVCloudSaveCompareManager::Instance()->isLocalNewUser = true;
    PersistenceManager::mPersistenceCreationBy = "Android";
    PersistenceManager::mPersistenceCreationVersion = TarvoNativeBinding::GetBundleVersion();
    PersistenceManager::mPersistenceCreationDate = DateTime::UtcNow().ToString("d");
}

void AskToUpdateTheGame() {
    const auto popup = PopupManager::Instance()->GetPopup<Popup_Message>(EPopupType::MessagePopup);
    popup->SetShowClosePopupButton(false);
    popup->SetLayoutType(EMessageLayout::One_Button);
    popup->SetTitleId("FE_CLOUDSAVE_UPGRADE_THIS_DEVICE_TITLE");
    popup->SetMessageId("FE_LOCALSAVE_UPGRADE_THIS_DEVICE_MSG");
    popup->SetButtonAccept("FE_CLOUDSAVE_UPGRADE_THIS_DEVICE_OK", &Rozu::OpenStoreToInstallZQE);
    popup->ShowPopup();
    TarvoAnalytics::InitAndRunProviders();
    TarvoAnalytics::ReportCloudSaveError("LocalSave is from a newer APP version");
}

QRVPersistenceCompare ComparisonValuesOf(const Ref<PersistenceData>& data) {
    QRVPersistenceCompare values;
    values.ApplyData(data);
    return values;
}

/// A kill in the middle of a write leaves its draft beside the file. No save runs before the load, so every draft of a
/// save file is stale by then.
void ClearStaleDrafts(const std::string& savePath) {
    // Split into folder and name, because drafts are looked for by name among all the files of the
    // save's folder.
    const Files::Path save(savePath);
    const std::string base = save.filename().string();
    const auto isDraftOfACopy = [&base](const std::string& name) {
        return Files::IsDraftOf(name, base) || Files::IsDraftOf(name, base + kTempSuffix) ||
               Files::IsDraftOf(name, base + kBackupSuffix);
    };
    for (const Files::Path& file : Files::List(save.parent_path())) {
        const std::string name = file.filename().string();
        if (!isDraftOfACopy(name)) continue;
        try {
            Files::Delete(file);
            ZQ::Persistence.Log(Concat(PersistenceManager::DEBUG_TAG, "Cleared the stale draft ", name));
        } catch (const IoError& error) {
            // A draft that can't be deleted is only logged; it must not stop the others or the
            // load.
            ZQ::Persistence.Log(Concat(PersistenceManager::DEBUG_TAG, error.what()));
        }
    }
}

// A count that is out of range ranks as 0, the lowest, instead of ending the choice with an
// exception.
uint32_t SavesBehind(const PersistenceData& data) {
    try {
        return data.LocalSavesCount();
    } catch (const std::exception&) {
        return 0;
    }
}

/// A save writes the temporary copy first and then copies it over the base file, so a whole temporary copy that is
/// newer than the base is a save that was stopped before its copy.
bool IsNewerSave(const PersistenceData& temp, const PersistenceData& base) {
    const auto age = [](const PersistenceData& data) {
        // The count of saves decides, and the time only breaks a tie, so a clock set back does no
        // harm: (12, 500) is newer than (11, 900). Two equal pairs leave the base in place.
        return std::pair(SavesBehind(data), data.TimestampOfLastSave());
    };
    return temp.State == EState::Valid && base.State == EState::Valid && age(temp) > age(base);
}

/// Does what the stopped save would have done. When it cannot, the temporary copy still serves.
void FinishStoppedSave(const std::string& savePath) {
    try {
        Files::Copy(savePath + kTempSuffix, savePath);
        ZQ::Persistence.Log(
            Concat(PersistenceManager::DEBUG_TAG, "The temporary copy was newer and has replaced the base file"));
    } catch (const IoError& error) {
        ZQ::Persistence.Log(Concat(PersistenceManager::DEBUG_TAG, error.what()));
    }
}

Ref<PersistenceData> Chosen(const Ref<PersistenceData>& data, const char* why) {
    QRVZqeToviSend::Instance()->SendToviLog(std::string("Save comparison: ") + why);
    return data;
}

}  // namespace

PersistenceManager::PersistenceManager() : persistencePopulation(New<PersistencePopulation>()) {
    // Comes first, because the document below is made for the user ID that this reads.
    LoadPrefs();
    mPersistenceData = New<PersistenceData>(mCloudUserID);
    Application::Quitting() += {this, &PersistenceManager::FinishSaving};
}

PersistenceManager::~PersistenceManager() = default;

void PersistenceManager::LoadPrefs() {
    mCloudUserID = Preferences::GetString("UserID", mCloudUserID);
    if (!Files::IsPlainName(mCloudUserID)) mCloudUserID = LOCAL_USER_ID;  // it becomes part of a path
    const std::string platform = Preferences::GetString("LastCloudSyncSocialPlatform", "None");
    // An unknown platform name falls back to None, and below, text that isn't a number falls back
    // to 0.
    mLastCloudSyncPlatformName = TryParseEnum<ESocialPlatform>(platform).value_or(ESocialPlatform::None);
    const int64_t ticks = TryParseInt64(Preferences::GetString("LastCloudSyncTime", "0")).value_or(0);
    // Held within what a DateTime can represent, as the preference may contain any number.
    mLastCloudSyncTime = DateTime::FromTicks(Clamp(ticks, 0, DateTime::kMaxTicks));
    mSignOutDoneByUser = Preferences::GetInt("SignOutDoneByUser") != 0;
}

Task<> PersistenceManager::InitAndLoadPersistenceAsync() {
    // The storage check may hold the player here until a file can be written; nothing is read
    // before that.
    co_await VerifyDeviceStorageAsync();
    co_await Yield();
    m_canContinueAppExecution = co_await QRVLoadAndPopulatePersistence(nullptr, &SplashLoader::onUpdatePopupShow);
}

// Gives a document in every case this handles: a missing file comes out as Empty, and one that
// can't be read as Corrupted. The caller judges by the state, and sets where the document came
// from.
Task<Ref<PersistenceData>> PersistenceManager::LoadFromLocalSaveAsync(std::string sufix) {
    const Ref<PersistenceData> data = New<PersistenceData>(mCloudUserID);
    const std::string path = PersistenceUtils::GetSavePath(data->UserID) + sufix;
    try {
        const auto read = [path] { return Files::Exists(path) ? Files::Read(path, Json::kMaxBytes) : Bytes(); };
        co_await data->ImportFromBinayAsync(co_await RunOnWorker(read));
    } catch (const IoError& error) {
        ZQ::Persistence.Error(Concat(DEBUG_TAG, error.what()));
        data->MarkAsCorrupt();
    }
    ZQ::Persistence.Log("LocalSave PARSING Result: {0}. Progression: {1}, {2}", EnumName(data->State), data->Progress(),
                        sufix);
    co_return data;
}

// Takes the first usable copy in the order base, temporary, backup. A valid base is still held
// against the temporary copy, which may be the newer of the two. If no copy is usable, the base
// file's own document is returned, so its state tells the caller whether it was absent or damaged.
Task<Ref<PersistenceData>> PersistenceManager::ChooseLocalCopy() {
    constexpr std::pair<const char*, ELoadedFrom> kCopies[] = {
        {"", ELoadedFrom::localBase}, {kTempSuffix, ELoadedFrom::localTemp}, {kBackupSuffix, ELoadedFrom::localBackup}};
    const std::string savePath = PersistenceUtils::GetSavePath(mCloudUserID);
    ClearStaleDrafts(savePath);
    Ref<PersistenceData> base;
    bool allEmpty = true;
    for (const auto& [suffix, origin] : kCopies) {
        const Ref<PersistenceData> copy = co_await LoadFromLocalSaveAsync(suffix);
        if (!copy->IsUsable()) {
            // Set in the first round only, when the base file is the one that failed.
            if (!base) base = copy;
            allEmpty &= copy->State == EState::Empty;
            continue;
        }
        copy->mLoadedFrom = origin;
        // A base from a newer app is returned as it is, without a look at the temporary copy, so
        // that the caller can ask for an update.
        if (origin != ELoadedFrom::localBase || copy->State != EState::Valid) co_return copy;
        const Ref<PersistenceData> temp = co_await LoadFromLocalSaveAsync(kTempSuffix);
        if (!IsNewerSave(*temp, *copy)) co_return copy;
        // The document in memory is returned even if this copy fails, and its origin lets
        // ApplyWithFallback make the backup from the temporary file.
        FinishStoppedSave(savePath);
        temp->mLoadedFrom = ELoadedFrom::localTemp;
        co_return temp;
    }
    // One damaged copy is enough to show that the game has been saved here before.
    if (allEmpty) MarkFirstStart();
    co_return base;
}

// The server's copy wins when the local one is unusable, belongs to another account or has a lower
// saveCloudTime. The local copy wins when there is nothing to set against it, or when the server's
// is unusable and the local one is this account's.
Task<Ref<PersistenceData>> PersistenceManager::PersistenceCompare(std::optional<Bytes> binary,
                                                                  Ref<PersistenceData> localData) {
    if (!binary) co_return Chosen(localData, "the server has no copy");
    const Ref<PersistenceData> serverData = New<PersistenceData>(mCloudUserID);
    // `binary` is this call's own copy, so moving it leaves the manager's stream whole for
    // ServerCopy.
    co_await serverData->ImportFromBinayAsync(std::move(*binary));
    serverData->mLoadedFrom = ELoadedFrom::cloud;

    if (!serverData->IsUsable()) {
        if (localData->IsUsable() && ComparisonValuesOf(localData).saveOpenID == BrisakLogin::openidStr) {
            co_return Chosen(localData, "the server's copy is unusable, and the local one is this account's");
        }
        if (localData->State == EState::Corrupted) co_return localData;  // a new game would overwrite what is left
        // The local copy is absent or another account's by now. An empty server copy means a fresh
        // start for this account; a damaged one doesn't prove that, so the local document is kept.
        co_return serverData->State == EState::Empty ? Chosen(serverData, "this account has no save") : localData;
    }

    const QRVPersistenceCompare server = ComparisonValuesOf(serverData);
    QRVCloudSaveCompareManager& comparison = *QRVCloudSaveCompareManager::Instance();
    // The flag is still set only if MarkFirstStart found this device without a save, while the
    // server's copy has been through the cloud.
    if (comparison.isLocalNewUser && server.saveCloudTime >= 1) comparison.needAdd = true;
    if (!localData->IsUsable()) co_return Chosen(serverData, "the local copy is unusable");
    const QRVPersistenceCompare local = ComparisonValuesOf(localData);
    if (local.saveOpenID != server.saveOpenID) co_return Chosen(serverData, "the local copy is another account's");
    // A tie stays with the local copy: 100 against 100 keeps it, and 100 against 140 gives way.
    if (local.saveCloudTime < server.saveCloudTime) co_return Chosen(serverData, "the server's copy is newer");
    co_return Chosen(localData, "the local copy is up to date");
}

// Each pass of the loop chooses and applies from scratch. It ends with a document in place, or
// with false when the player has to update or chooses to quit; `callback` is run only on success.
Task<bool> PersistenceManager::QRVLoadAndPopulatePersistence(Action<bool> callback, Action<> qrv) {
    Ref<PersistenceData> data;
    for (;;) {
        data = co_await ChooseLocalCopy();
        if (const std::optional<Bytes>& stream = QRVCloudSaveCompareManager::Instance()->stream)
            data = co_await PersistenceCompare(stream, data);

        // Turned away before it is applied, so that this older app neither adopts such a save nor
        // writes over it.
        if (data->State == EState::NewerVersion || data->State == EState::VersionMismatch) {
            qrv();
            AskToUpdateTheGame();
            co_return false;
        }
        if (data->State == EState::Corrupted) {
            co_await AnnounceCorruptedSave(data);
            // Null is the common sign for "nothing could be applied", and leads to the same offer
            // as a failed ApplyWithFallback.
            data = nullptr;
        } else {
            data = co_await ApplyWithFallback(data);
        }
        if (data) break;
        // Not a dead end: after the notice, the player may set the damaged files aside and start again. When they
        // cannot be moved, the notice comes again.
        if (!co_await OfferNewGame()) {
            Tarvo::ApplicationExtensions::Quit();
            co_return false;
        }
        // Once the copies are renamed, the next pass finds no local save and treats the device as
        // new, though a copy from the server may still be chosen.
        SetDamagedCopiesAside();
    }

    QRV::QRVPVPManager::Instance()->refreshData();
    // An empty document passes through ApplyWithFallback like any other; the starting values are
    // set only after that.
    if (data->State == EState::Empty) {
        Rozu::_Instance->_SharkStats->SetDefaultProgress();
        SharkStats::m_AwardFirstPlayFreebies = true;
    }
    TarvoServer::mUseAndroidGO = mPersistenceSavedBy == "AndroidGO";
    isLoadPersistenceDataCom = true;
    callback(true);
    co_return true;
}

// Tries a base save, then the backup, then the server's copy, so at most three documents are
// applied. Starting from the backup or the server's copy skips that source. The error shown to the
// player is that of the last document tried.
Task<Ref<PersistenceData>> PersistenceManager::ApplyWithFallback(Ref<PersistenceData> data) {
    // A copy that cannot be applied is passed over as a damaged one is: the backup is tried next, then the account's
    // copy on the server, each once.
    bool triedBackup = data->mLoadedFrom == ELoadedFrom::localBackup;
    bool triedServer = data->mLoadedFrom == ELoadedFrom::cloud;
    while (const std::exception_ptr error = co_await PopulatePersistenceInGameAsync(data)) {
        Ref<PersistenceData> next;
        // exchange marks the source as tried before the result is known, so a copy that is missing
        // or bad isn't loaded again.
        if (!std::exchange(triedBackup, true)) {
            next = co_await LoadFromLocalSaveAsync(kBackupSuffix);
            next->mLoadedFrom = ELoadedFrom::localBackup;
            // Stricter than IsUsable: a backup from a newer app or with another layout is passed
            // over.
            if (next->State != EState::Valid) next = nullptr;
        }
        if (!next && !std::exchange(triedServer, true)) next = co_await ServerCopy();
        if (!next) {
            co_await RefuseUnusableSave(data, error);
            co_return nullptr;
        }
        data = next;
    }
    mLocalSaveLoadedAndPopulated = true;
    const bool fromTemp = data->mLoadedFrom == ELoadedFrom::localTemp;
    // The backup is renewed only from a local file that has just been applied. After a fallback to
    // the backup, copying the base over it would replace the good copy with the one that failed.
    if (data->State == EState::Valid && (fromTemp || data->mLoadedFrom == ELoadedFrom::localBase)) {
        MakePersistenceBackup(PersistenceUtils::GetSavePath(data->UserID), fromTemp ? kTempSuffix : "");
    }
    co_return data;
}

// Null when login brought no copy, or one that isn't fully valid. The stream is copied and not
// moved, since a later pass of the load may compare it again.
Task<Ref<PersistenceData>> PersistenceManager::ServerCopy() {
    const std::optional<Bytes>& stream = QRVCloudSaveCompareManager::Instance()->stream;
    if (!stream) co_return nullptr;
    const Ref<PersistenceData> data = New<PersistenceData>(mCloudUserID);
    co_await data->ImportFromBinayAsync(*stream);
    data->mLoadedFrom = ELoadedFrom::cloud;
    co_return data->State == EState::Valid ? data : nullptr;
}

// A failure comes back as a value, so that the caller's loop can go on to the next copy. The
// adopted document, the upload count and the purchase records change only after ApplyDataAsync has
// succeeded.
Task<std::exception_ptr> PersistenceManager::PopulatePersistenceInGameAsync(Ref<PersistenceData> persistenceData) {
    try {
        // These two are read first: a document on which every later save would fail must not be adopted.
        static_cast<void>(persistenceData->LocalSavesCount());
        // Read now but stored after the apply, so a failure leaves the old count.
        const int uploads = persistenceData->Item("NumSuccessfulUploads").ToInt();
        co_await persistencePopulation->ApplyDataAsync(persistenceData);
        mNumSuccessfulUploads = uploads;
    } catch (const std::exception& error) {
        ZQ::Persistence.Error(Concat("EXCEPTION while PERSISTENCE POPULATION: ", error.what()));
        co_return std::current_exception();
    }
    mPersistenceData = persistenceData;
    const Value records = persistenceData->Item("reconcilableData");
    // Anything but a map, a missing entry included, is replaced by a new map, so later records
    // have somewhere to go.
    mReconcilableIAPs = records.IsMap() ? records : Value::NewMap();
    SavePrefs();
    co_return nullptr;
}

// The caller waits until the popup's callback completes `read`. That keeps the offer of a new game
// from appearing over the notice.
Task<> PersistenceManager::RefuseUnusableSave(Ref<PersistenceData> data, std::exception_ptr error) {
    data->MarkAsCorrupt();
    const CompletionSource<> read;
    ShowPopup_PersistenceIsCorrupt(mCloudUserID, data->Version(), ErrorText(error) + " in ApplyDataAsync", "Local",
                                   {kNoOwner, [read](bool) { read.SetResult(); }});
    TarvoAnalytics::InitAndRunProviders();
    TarvoAnalytics::ReportCloudSaveError("LocalSave has EXCEPTION! (backup also), CloudSave not enabled");
    co_await read.GetTask();
}

Task<> PersistenceManager::AnnounceCorruptedSave(Ref<PersistenceData> data) {
    // The notice names the damaged file, for the player and for support.
    AnnouncementUIManager& announcement = *AnnouncementUIManager::Instance();
    const CompletionSource<> read;
    announcement.errorInfo = PersistenceUtils::GetSavePath(data->UserID);
    announcement.currentTipType = AnnouncementTipUIType::Corrupted;
    // In place before the notice opens, because this alone ends the wait below.
    announcement.afterCorruptedNotice = {kNoOwner, [read] { read.SetResult(); }};
    PopupManager::Instance()->StelwinOpenTop(EPopupType::ComPopupTip);
    co_await read.GetTask();
}

// `callback` is told false however the popup is closed, as there is nothing here to agree to. The
// text gathers the versions, IDs and system, with the error itself in red.
void PersistenceManager::ShowPopup_PersistenceIsCorrupt(const std::string& cloudUserId, const std::string& saveVersion,
                                                        const std::string& message, const std::string& source,
                                                        Action<bool> callback) {
    Localization& texts = *Localization::instance();
    const std::string text =
        Format("{0}\n\n[ff0000]{1}[-]\n\n{7}Save Version: {2}, App Version: {3}\nCloud-ID: {4}\nOvrix-ID: {5}\nOS: {6}",
               texts.Get("FE_POPUP_ERROR_LOADING_EXCEPTION"), message, saveVersion,
               TarvoNativeBinding::GetBundleVersion(), Concat(cloudUserId, " (", mNumSuccessfulUploads, ")"),
               OvrixManager::OvrixProfileID(), SystemInfo::Current().operatingSystem, source);
    const auto popup = PopupManager::Instance()->OpenShowMessage(
        texts.Get("FE_CLOUDSAVE_LOAD_ERROR_TITLE"), Localization::ReplaceColorTags(text),
        {kNoOwner, [callback](ECloseAction) { callback(false); }});
    popup->SetShowClosePopupButton(true);
    popup->SetPopupIconType(UIPopup::ETypeIcon::error);
}

// There is nothing to synchronise, so the callback runs at once, before this returns, and the
// state reported is Disabled.
void PersistenceManager::SyncPersistenceWithCloudSave(Action<> callback) {
    callback();
    TarvoAnalytics::ReportMiscInfo(TarvoAnalytics::EMiscInfoKey::CloudStateResultAtBoot, EnumName(GetCloudState()));
}
