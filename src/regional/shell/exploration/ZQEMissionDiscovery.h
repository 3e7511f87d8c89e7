#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "regional/shell/exploration/MissionData.h"
#include "sharks/SharkType.h"

namespace QRV {

/// The missions and how many may run at once: the ordinary seats and those that a video opens. The mission day turns
/// at `refreshTime` on the regional clock.
class DiscoveryMissonData {
public:
    enum class SeatType { none, common, ad };

    /// Starts a new mission day when `now` lies in another one. True when it did.
    bool checkReset(DateTime now);
    SeatType hasSeatType() const;
    /// Whether an exploration is done or a seat is free.
    bool isTip(DateTime now, bool noAds) const;
    int allowDiscoverNumber(bool noAds) const { return maxDiscovery + (noAds ? 0 : maxAdsDiscovery); }

    int refreshTime = 0;
    int maxDiscovery = 0;
    int maxAdsDiscovery = 0;
    std::vector<Ref<MissionData>> missionList;
    DateTime lastResetDateTime;  // the zero date until the first reset
};

/// The configuration: whether the feature is on, the shark that unlocks it and the missions.
struct DragonRevivalData {
    bool enable = false;
    std::string minConditionDragon;
    DiscoveryMissonData discoveryMissons;
};

/// The exploration missions: the player sends a shark away for a while and collects its reward when it comes back, more
/// when it is the mission's special shark of the day.
class ZQEMissionDiscovery : public Component {
public:
    static constexpr const char* kConfiguration = "dragon_revival";

    /// Missions whose base reward list is empty, which could pay nothing, are left out.
    static DragonRevivalData Parse(const Value& json);

    bool isDisable() const { return !data.enable; }
    SharkType minSharkType() const { return m_minSharkType; }
    DiscoveryMissonData& discovery() { return data.discoveryMissons; }
    const std::vector<Ref<MissionData>>& missions() const { return data.discoveryMissons.missionList; }
    bool isUnlocked() const;
    bool isTip() const;
    DiscoveryMissonData::SeatType hasSeatType() const { return data.discoveryMissons.hasSeatType(); }
    bool isExploring(std::string_view explorerName) const;
    /// Saves when a new mission day began.
    bool checkReset(DateTime now);
    /// Pays a mission whose shark is out and back, once.
    void claim(const Ref<MissionData>& mission);
    static void grantReward(const RewardData& reward);
    /// An evolved shark explores as its base shark.
    static std::string explorerName(SharkType shark);

    Value save() const;
    void load(const Value& saved);

    DragonRevivalData data;

private:
    void Awake() override;

    SharkType m_minSharkType = SharkType::none;

    REGISTERED(ZQEMissionDiscovery, Component);
};

}  // namespace QRV
