#pragma once

#include "services/device/PlatformUtils.h"

/// A seasonal hunt: items that appear in the ocean one after another, and a reward for eating them all.
class Collectable : public Object {
public:
    struct Item {
        std::string sku;
        std::string type;  // the id of the edible that counts as this item
        std::string tid;

        REGISTERED_STRUCT(Item);
    };

    std::string m_name;
    PlatformUtils::DeviceType m_minDeviceType = PlatformUtils::DeviceType::low;
    std::string m_rewardId;
    std::string m_startDate;  // "yyyy-MM-dd"
    std::string m_expireDate;
    float m_IntervalInHours = 0;
    std::string m_tipToShow;
    std::string m_tidRewardGot;
    std::vector<Item> m_itemsList;

    REGISTERED(Collectable, Object);
};
