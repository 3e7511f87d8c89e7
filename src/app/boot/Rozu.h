#pragma once

#include "foundation/Prelude.h"

class PersistenceManager;

/// The root that outlives every scene and holds the long-lived managers.
class Rozu : public Component {
public:
    /// Empty until the splash has made it.
    static Ref<::PersistenceManager> PersistenceManager() {
        PENDING();
        return nullptr;
    }
};
