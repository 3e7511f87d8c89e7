#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "liveops/collectables/Collectable.h"

class RemoteConfigManager;

/// The sets of things to find in the sea, and their rewards.
class CollectablesManager : public Object {
public:
    Ref<Collectable> GetCollectableByReward(std::string_view /*itemName*/) const {
        PENDING();
        return nullptr;
    }
    bool IsCollectableActive(std::string_view /*collectableName*/) const {
        PENDING();
        return false;
    }
    bool IsCollectableItemReadyToBeSpawned(std::string_view /*collectableName*/, std::string_view /*sku*/) const {
        PENDING();
        return false;
    }
    void Initialize() { PENDING(); }
    void OnGamePlayStart() { PENDING(); }
    static void LoadRemoteConfig(RemoteConfigManager& /*remoteConfig*/) { PENDING(); }

    Value Save() const {
        PENDING();
        return {};
    }
    void Load(const Value& saved) { PENDING(); }
};
