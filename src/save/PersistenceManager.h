#pragma once

#include "foundation/Prelude.h"

/// The save store.
class PersistenceManager : public Object {
public:
    bool IsCloudSaveActive() const {
        PENDING();
        return false;
    }
    std::string mCloudUserID = "local";  // names the save file and keys its cipher
};
