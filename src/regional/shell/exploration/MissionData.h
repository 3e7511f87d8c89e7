#pragma once

#include <functional>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace QRV {

/// One entry of an exploration's reward draw.
struct RewardData {
    std::string type;  // "Coins" pays coins; anything else gems
    int amount = 0;
    std::string icon;
    float rate = 0;  // its share of the draw, of 1

    /// "Coins_500".
    std::string trackingTier() const { return type + "_" + std::to_string(amount); }
};

/// One exploration mission: what the configuration says of it, and where its current exploration stands.
class MissionData : public Object {
public:
    /// Where the mission's current exploration stands; it is saved.
    struct DataDiscover {
        using IndexGenerator = std::function<int()>;

        DateTime startDate;
        int discoveredCount = 0;  // explorations begun this mission day
        std::string explorer;     // the shark out on the mission, empty when none
        int baseRewardIndex = -1;
        int specialRewardIndex = -1;
        bool isAd = false;  // the exploration took a video seat
        int specialConditionIndex = 0;

        /// The stored index, drawn first while it is -1.
        static int lazyIndex(int& index, const IndexGenerator& draw);
    };

    /// From the configuration's object; a missing member keeps its zero value.
    static Ref<MissionData> FromJson(const Value& json);

    void startDiscover(DateTime now, const std::string& explorerName, bool viaVideo);
    /// Calls the shark back early, giving the day's exploration back.
    void stopDiscover();
    /// How long the shark has been out by `now`; zero when no exploration has started.
    TimeSpan duration(DateTime now) const;
    bool hasCompleted(DateTime now) const { return duration(now).TotalSeconds() >= time; }
    bool hasExplorer() const { return !state.explorer.empty(); }
    const std::string& explorer() const { return state.explorer; }
    bool isAd() const { return state.isAd; }
    bool isMax() const { return dailyMax >= 1 && state.discoveredCount >= dailyMax; }
    /// Today's special shark, or empty.
    std::string specialCondition() const;
    bool isSpecialExplorer(const std::string& name) const;
    /// The explorer is any of the mission's special sharks, not only today's.
    bool matchSpecialCondition() const;
    /// The shark to picture: the explorer, else the special shark, else the base one.
    std::string conditionShow() const;
    const RewardData& rewardBase();
    /// None when the mission has no special reward.
    const RewardData* rewardSpecial();
    std::string baseRewardFormatRange() const;
    std::optional<std::string> specialRewardFormatRange() const;
    /// The shark comes home and another special shark is drawn.
    void onClaimed();
    void drawSpecialCondition();

    const std::string& titleKey() const { return title; }
    const std::string& descriptionKey() const { return desc; }
    const std::string& hintKey() const { return hint; }
    int totalSeconds() const { return time; }
    const std::string& unlockCondition() const { return unlockConditions; }
    const std::string& baseCondition() const { return baseRewardConditions; }
    bool isBaseExplorer(const std::string& name) const { return name == baseRewardConditions; }

    Value save() const;
    /// A record or field that is missing or of the wrong type keeps its default; an index past its list is drawn anew.
    void load(const Value& record);

    int id = 0;
    int dailyMax = 0;  // below 1: no limit
    std::string unlockConditions;
    std::string title;
    std::string desc;
    std::string hint;
    int time = 0;  // seconds
    std::string baseRewardConditions;
    std::vector<std::string> specialRewardConditions;
    std::vector<RewardData> baseReward;
    std::vector<RewardData> specialReward;
    DataDiscover state;
};

/// The index of the draw: r from 1 to 100 against the running sum of the rates, else the first entry.
int randomIndex(const std::vector<RewardData>& rewards);

}  // namespace QRV
