#pragma once

#include "engine/core/Format.h"
#include "foundation/Prelude.h"
#include "save/PersistenceData.h"
#include "save/PersistenceManager.h"

/// The two values by which a local save and the server's copy are compared.
struct QRVPersistenceCompare {
    void ApplyData(const Ref<PersistenceData>& persistenceData) {
        mDataToLoadFrom = persistenceData;
        saveCloudTime = TryParseInt64(mDataToLoadFrom->Item(PersistenceManager::serverCloudSaveTotalSeconds).ToString())
                            .value_or(0);
        saveOpenID = mDataToLoadFrom->Item(PersistenceManager::cloudSaveTheOpenID).ToString();
    }

    int64_t saveCloudTime = 0;
    std::string saveOpenID;
    static inline Handle<PersistenceData> mDataToLoadFrom;
};
