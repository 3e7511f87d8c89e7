#pragma once

#include "foundation/Prelude.h"

/// The save store.
class PersistenceManager : public Object {
public:
    std::string mCloudUserID = "local";  // names the save file and keys its cipher
};
