#include <chrono>
#include <thread>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/async/Worker.h"
#include "engine/core/Format.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/loading/DirectoryExtensions.h"
#include "foundation/logging/ZQ.h"
#include "foundation/tasks/TaskExtensions.h"
#include "regional/identity/QRVUpLoadPersistence.h"
#include "save/PersistenceData.h"
#include "save/PersistenceManager.h"
#include "save/PersistencePopulation.h"
#include "save/PersistenceUtils.h"
#include "services/native/TarvoNativeBinding.h"
#include "services/server/TarvoServer.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace {

constexpr int kTestFileSize = 48 * 1024;
constexpr float kRetrySeconds = 1;
constexpr auto kWhileTheDiskWrites = std::chrono::microseconds(100);

/// The notice that the device takes no save, at start-up and in play alike. `onClosed` is told how it was closed.
void ShowCannotSave(UIPopup::CloseCallback onClosed) {
    const auto popup = PopupManager::Instance()->GetPopup<Popup_Message>(EPopupType::MessagePopup);
    popup->SetPopupIconType(UIPopup::ETypeIcon::error);
    popup->SetTitleId("FE_CLOUDSAVE_PREEMPT_SAVE_FAILURE_TITLE");
    popup->SetMessageId("FE_CLOUDSAVE_PREEMPT_SAVE_FAILURE_MSG");
    popup->SetLayoutType(EMessageLayout::One_Button);
    popup->SetButtonAccept("FE_CLOUDSAVE_TRY_AGAIN");
    popup->SetShowClosePopupButton(true);
    popup->ShowPopup(std::move(onClosed));
}

/// Ends when the player has asked to try again. Any other answer quits.
Task<> OfferStorageRetry() {
    const CompletionSource<> retry;
    const auto onClosed = [retry](ECloseAction action) {
        if (action != ECloseAction::AcceptButton) return Tarvo::ApplicationExtensions::Quit();
        Rozu::Wait(kRetrySeconds, {kNoOwner, [retry] { retry.SetResult(); }});
    };
    ShowCannotSave({kNoOwner, onClosed});
    return retry.GetTask();
}

}  // namespace

Task<> PersistenceManager::SaveNow(bool, Action<bool> callback) {
    if (!isLoadPersistenceDataCom) return CompletedTask();
    const Task<> done = m_saveRequests.emplace_back(std::move(callback)).done.GetTask();
    if (!m_isSaving) ServeSaveRequests();
    return done;
}

Task<> PersistenceManager::ServeSaveRequests() {
    m_isSaving = true;
    while (!m_saveRequests.empty()) {
        const std::vector<SaveRequest> requests = std::exchange(m_saveRequests, {});
        bool written = false;
        std::exception_ptr failure;
        try {
            written = co_await SaveOnce();
        } catch (...) {
            failure = std::current_exception();
        }
        for (const SaveRequest& request : requests) {
            if (failure) {
                request.done.SetException(failure);
            } else {
                Guarded("a save's callback", [&] { request.callback(written); });
                request.done.SetResult();
            }
        }
    }
    m_isSaving = false;
}

Task<bool> PersistenceManager::SaveOnce() {
    const Ref<PersistenceData> data = mPersistenceData;
    if (TarvoServer::mUseAndroidGO) mPersistenceSavedBy = "AndroidGO";
    data->UpdateUserIdAndKey(mCloudUserID);
    data->SetVersion(TarvoNativeBinding::GetBundleVersion());
    co_await persistencePopulation->GenerateDataAsync(data);
    co_await Yield();  // the export gets a frame of its own
    data->SetProgress(TarvoAnalytics::CalculateGameProgress());
    data->SetItem("reconcilableData", mReconcilableIAPs);
    data->SetItem("NumSuccessfulUploads", mNumSuccessfulUploads);
    data->SetLocalSavesCount(data->LocalSavesCount() + 1);

    const Bytes bytes = data->ExportToBinay(true);
    const bool written = co_await WritePersistenceIntoDevice(PersistenceUtils::GetSavePath(data->UserID), bytes);
    // Told first: the preferences' write below tells the state too, and must not find this save's failure from before.
    TellWhetherSaved(written);
    if (written) {
        SavePrefs();
        QRVUpLoadPersistence::Instance()->addUpLoadByet(bytes);
    }
    OnAfterSave();
    co_return written;
}

void PersistenceManager::TellWhetherSaved(bool written) {
    m_gameSaveFails = !written;
    TellSavingState();
}

void PersistenceManager::TellWhetherPreferencesSaved(bool written) {
    if (!Rozu::_PersistenceManager) return;
    Rozu::_PersistenceManager->m_preferencesSaveFails = !written;
    Rozu::_PersistenceManager->TellSavingState();
}

void PersistenceManager::TellSavingState() {
    // Once until the saves of the game and of the preferences get through again: a save is asked for every minute of
    // play. The progress stays in the document, and the next save that gets through writes it.
    if (!m_gameSaveFails && !m_preferencesSaveFails) {
        m_savingFails = ESavingFails::No;
        ++m_savesGotThrough;
        return;
    }
    if (m_savingFails != ESavingFails::No) return;
    m_savingFails = ESavingFails::Untold;
    TellSavingFails(m_savesGotThrough);
}

Task<> PersistenceManager::TellSavingFails(int round) {
    // A popup raised in a run or on the results screen would be covered, or swept away with the run.
    co_await AwaitUntil({this, [] {
                             return Rozu::_FlowManager &&
                                    Rozu::_FlowManager->State == FlowManager::EState::InFrontEnd &&
                                    !PopupManager::Instance()->IsPopupShowing();
                         }});
    if (round != m_savesGotThrough || m_savingFails != ESavingFails::Untold) co_return;  // a save got through
    m_savingFails = ESavingFails::Told;
    ShowCannotSave({this, [this](ECloseAction action) {
                        if (action != ECloseAction::AcceptButton) return;
                        m_savingFails = ESavingFails::No;  // the player asked, so a failure is told again
                        Rozu::SaveGame();
                    }});
}

void PersistenceManager::FinishSaving() {
    // A save waits only for the dispatcher and its writes on a worker. The limits are for a callback that asks for save
    // after save.
    constexpr int kMostRuns = 100'000;
    constexpr auto kLongest = std::chrono::seconds(5);
    const auto until = std::chrono::steady_clock::now() + kLongest;
    for (int run = 0; m_isSaving && run < kMostRuns && std::chrono::steady_clock::now() < until; ++run) {
        Dispatcher::Run();
        if (m_isSaving) std::this_thread::sleep_for(kWhileTheDiskWrites);
    }
}

void PersistenceManager::SavePrefs() {
    if (!isLoadPersistenceDataCom) return;
    Preferences::SetInt("HAS_ENABLED_CLOUD_SAVE", 0);
    Preferences::SetString("UserID", mCloudUserID);
    Preferences::SetInt("SignOutDoneByUser", mSignOutDoneByUser ? 1 : 0);
    Preferences::SetString("cached_MaxSharkProgression", std::to_string(TarvoAnalytics::GetMaxSharkProgression()));
    Preferences::Save();
}

// On a worker: each write waits for the disk to keep it, which would hold a frame up for milliseconds.
Task<bool> PersistenceManager::WritePersistenceIntoDevice(std::string path, Bytes bytes) {
    const bool written = co_await RunOnWorker([path = std::move(path), bytes = std::move(bytes)] {
        try {
            Files::Write(path + ".temp", bytes);
            Files::Copy(path + ".temp", path);
            return true;
        } catch (const IoError&) {
            return false;
        }
    });
    if (!written) TarvoAnalytics::ReportCloudSaveError("Failed to Write LocalSave in device's storage");
    co_return written;
}

void PersistenceManager::MakePersistenceBackup(const std::string& path, const std::string& sufix) {
    try {
        Files::Copy(path + sufix, path + ".backup");
    } catch (const IoError& error) {
        ZQ::Persistence.Error(
            Concat("Got an exception while attempting to backup successfully loaded save file: ", error.what()));
        TarvoAnalytics::ReportCloudSaveError("Failed to Write LocalSave-backup in device's storage");
    }
}

Task<> PersistenceManager::VerifyDeviceStorageAsync() {
    while (!_deviceStorageIsGood) {
        const bool hasNoFolder = TarvoNativeBinding::PersistentDataPath().empty();
        _deviceStorageIsGood = co_await PersistenceUtils::TestWriteFileAsync(kTestFileSize) && !hasNoFolder;
        if (_deviceStorageIsGood) break;
        if (!std::exchange(mVerifyDeviceStorageMetricSent, true)) {
            TarvoAnalytics::ReportCloudSaveError(
                hasNoFolder ? "Detected that TarvoNativeBinding.PersistentDataPath is null or empty!"
                            : "Detected that TestWriteFile (48Kb) Failed!");
        }
        co_await OfferStorageRetry();
    }
}

void PersistenceManager::AddReconcilableIAP(Value data) {
    const std::string prefix = Concat(SystemInfo::Current().deviceName, "_", PersistenceUtils::UnixSecondsNow(), "_");
    std::string key;
    do {
        key = prefix + std::to_string(mNewReconcilableDataThisSession++);
    } while (mReconcilableIAPs.Contains(key));  // after the clock was set back
    mReconcilableIAPs.Set(key, std::move(data));
}
