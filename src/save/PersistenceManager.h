#pragma once

#include "foundation/Prelude.h"

class RemoteConfigManager;

/// The save store.
class PersistenceManager : public Object {
public:
    Task<> InitAndLoadPersistenceAsync();
    /// False when the save cannot be used; the player has been told by then.
    bool CanContinueAppExecution() const {
        PENDING();
        return true;
    }
    void SaveNow(bool /*uploadToCloudNOW*/, Action<> /*callback*/ = nullptr) { PENDING(); }
    void SyncPersistenceWithCloudSave(Action<> callback) {
        PENDING();
        callback();
    }
    bool TryShowSyncClonflictPopup() {
        PENDING();
        return false;
    }
    static void ApplyRemoteConfig(RemoteConfigManager& /*provider*/) { PENDING(); }
    bool IsCloudSaveActive() const {
        PENDING();
        return false;
    }
    std::string mCloudUserID = "local";  // names the save file and keys its cipher
};
