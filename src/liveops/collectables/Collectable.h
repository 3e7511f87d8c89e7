#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "services/device/PlatformUtils.h"

class RemoteConfigManager;

/// A seasonal hunt: items that appear in the ocean one after another, and a reward for eating them all. The editor
/// gives its defaults; remote configuration may enable it and move its dates, and the manager's check activates it
/// for the rest of the launch once its window is open.
class Collectable : public Object {
public:
    struct Item {
        std::string sku;
        std::string type;  // the id of the edible that counts as this item
        std::string tid;

        REGISTERED_STRUCT(Item);
    };

    /// What the debug panel shows; all empty while the collectable is inactive.
    struct DebugStruct {
        std::string collectable;
        DateTime startTime;
        DateTime expireTime;
        int intervalSeconds = 0;
        int itemsCollected = 0;
    };

    void LoadRemoteConfig(RemoteConfigManager& remoteConfig, const std::string& name);
    /// Activates it once its window is open, with the count that `persistence` kept under its name.
    void CheckAndActivateCollectable(const Value& persistence);
    void SetTipShownState(int state) const;
    bool TipHaveBeenShown() const;
    void ShowTip() const {}

    bool IsCollectableActive() const { return m_isActive; }
    bool IsCollectableItemReadyToBeSpawned(std::string_view sku) const;
    bool IsCollectableItemCollected(std::string_view sku) const;
    bool IsCollectableCompleted() const;
    void OnCollectableCollected(std::string_view typeId);
    void GiveReward() const;
    void Save(const Value& persistence) const;
    DebugStruct GetDebugData() const;
    void Reset() { m_isActive = false; }

    int ItemCount() const { return static_cast<int>(m_itemsList.size()); }

    std::string m_name;
    PlatformUtils::DeviceType m_minDeviceType = PlatformUtils::DeviceType::low;
    std::string m_rewardId;
    std::string m_startDate;  // "yyyy-MM-dd"
    std::string m_expireDate;
    float m_IntervalInHours = 0;
    std::string m_tipToShow;
    std::string m_tidRewardGot;
    std::vector<Item> m_itemsList;

    std::string m_remoteCollectableName;  // empty: not enabled
    std::string m_remoteStartDate;
    std::string m_remoteExpireDate;
    float m_remoteInterval = -1;  // hours; negative: the editor's
    bool m_isActive = false;
    DateTime mCurrentStartDate;  // local midnight
    DateTime mCurrentExpireDate;
    int mCurrentIntervalSeconds = 0;
    int mCurrentItemsCollected = 0;

private:
    void Activate(const Value& persistence);
    std::string TipKey() const { return "Collectable." + m_name + ".tipShown"; }

    REGISTERED(Collectable, Object);
};
