#pragma once

#include "foundation/Prelude.h"

class PersistenceData;

/// Carries the game's state into a save document and back, key by key.
class PersistencePopulation : public Object {
public:
    /// It may yield to the dispatcher but must wait for nothing else, since quitting finishes a save without frames.
    Task<> GenerateDataAsync(Ref<PersistenceData> data) {
        PENDING();
        return CompletedTask();
    }
    Task<> ApplyDataAsync(Ref<PersistenceData> data) {
        PENDING();
        return CompletedTask();
    }
};
