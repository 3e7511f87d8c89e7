#pragma once

#include "foundation/Prelude.h"

class RemoteConfigManager;
class NestedDictionary;

/// The catalogue of shop items.
class ShopManager : public Object {
public:
    void ApplyContentChanges(const NestedDictionary& /*content*/) { PENDING(); }
    Task<> ApplyRemoteConfigAsync(RemoteConfigManager& /*provider*/) {
        PENDING();
        return CompletedTask();
    }
};
