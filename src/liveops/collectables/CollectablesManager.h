#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "liveops/collectables/Collectable.h"

class RemoteConfigManager;

/// The sets of things to find in the sea, and their rewards. It decides at start-up and at each run start which sets
/// are open, tells spawners whether an item may appear now, counts what is eaten and keeps the counts in the save.
class CollectablesManager : public Object {
public:
    using Collectable = ::Collectable;
    using DebugStruct = Collectable::DebugStruct;

    static constexpr const char* DATE_FORMAT = "yyyy-MM-dd";
    static constexpr const char* enableCollectable = "Zevorodo2018";

    CollectablesManager();

    /// Enables the collectables that "RemoteConfigSwitch.CollectableName" names, with their remote dates.
    static void LoadRemoteConfig(RemoteConfigManager& remoteConfig);
    void Initialize() { CheckAndActivateCollectable(); }
    void OnGamePlayStart();
    void ShowTip();
    void CheckAndActivateCollectable();

    bool IsCollectableActive(std::string_view collectableName) const;
    bool IsCollectableItemReadyToBeSpawned(std::string_view collectableName, std::string_view sku) const;
    bool IsCollectableItemCollected(std::string_view collectableName, std::string_view sku) const;
    bool IsCollectableCompleted(std::string_view collectableName) const;
    /// Counts an eaten edible of this type for the first collectable that has an item of the type.
    void OnCollectableCollected(std::string_view typeId);

    Value Save() const;
    void Load(const Value& saved);

    Ref<Collectable> GetCollectableByName(std::string_view name) const;
    Ref<Collectable> GetCollectableByReward(std::string_view itemName) const;
    std::vector<DebugStruct> GetDebugData() const;
    void ResetAllCollectables(bool onlyActive);

    const std::vector<Ref<Collectable>>& AllCollectables() const { return m_allCollectables; }
    int TipIndex() const { return m_tipIndex; }

private:
    std::vector<Ref<Collectable>> m_allCollectables;
    Value mPersistence = Value::NewMap();
    int m_tipIndex = -1;
};
