/*
 * Runs the exploration feature: it reads the missions from a configuration asset, counts the seats
 * in use, turns the mission day, pays finished missions and converts the progress to and from the
 * save. Awake parses the configuration first, because load only fills in missions that already
 * exist, matching them by id. Times come from the server clock, so the badge and claims depend on
 * it. A claim or a new mission day ends with saving the player data.
 */
#include "regional/shell/exploration/ZQEMissionDiscovery.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/Debug.h"
#include "regional/identity/ChannelFeatureManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/time/ServerTimeManager.h"

namespace QRV {

namespace {

constexpr auto kExploring = TarvoAnalytics::CURRENCY_SOURCES::exploring;
constexpr auto kAnimated = SharkStats::EAddCurrencyMode::Animated;

// Lets lookups be chained without type checks: a value that is no map simply has no members.
const Value* MemberOf(const Value& map, std::string_view key) { return map.IsMap() ? map.Find(key) : nullptr; }

int IntOf(const Value& map, std::string_view key) {
    const Value* member = MemberOf(map, key);
    // A missing or non-integer member counts as 0, which for a seat limit means no seats of that
    // kind.
    return member && member->IsInteger() ? member->ToInt() : 0;
}

/// The day that a moment belongs to when days begin at that hour.
DateTime MissionDayOf(DateTime moment, int refreshTime) { return moment.AddHours(-refreshTime).Date(); }

bool NoAds() { return ChannelFeatureManager::isActive(ChannelFeature::noAd); }

}  // namespace

REGISTER(ZQEMissionDiscovery) {}

bool DiscoveryMissonData::checkReset(DateTime now) {
    // The zero date means no reset has happened yet, and testing it first keeps it out of the hour
    // shift. With refreshTime 5, 03:00 on the 10th shifts to 22:00 on the 9th and belongs to the
    // 9th; 06:00 on the 10th belongs to the 10th.
    const bool sameDay = lastResetDateTime != DateTime::MinValue() &&
                         MissionDayOf(lastResetDateTime, refreshTime) == MissionDayOf(now, refreshTime);
    if (sameDay) return false;
    lastResetDateTime = now;
    for (const Ref<MissionData>& mission : missionList) {
        mission->state.discoveredCount = 0;
        // A mission with a shark out keeps its special condition, so what the player saw when
        // sending the shark does not change on the way.
        if (!mission->hasExplorer()) mission->drawSpecialCondition();
    }
    return true;
}

// Ordinary seats are offered before video seats. Seats are counted by how they were taken: with
// one of each kind and only a video exploration running, the answer is still common. A finished
// mission holds its seat until it is claimed.
DiscoveryMissonData::SeatType DiscoveryMissonData::hasSeatType() const {
    int common = 0;
    int ads = 0;
    for (const Ref<MissionData>& mission : missionList) {
        if (mission->hasExplorer()) ++(mission->isAd() ? ads : common);
    }
    if (common < maxDiscovery) return SeatType::common;
    return ads < maxAdsDiscovery ? SeatType::ad : SeatType::none;
}

// One finished mission is enough for true. Otherwise the sharks still out are compared with the
// seats: with two ordinary seats, one video seat and two sharks out, the tip shows, but not when
// noAds removes the video seat.
bool DiscoveryMissonData::isTip(DateTime now, bool noAds) const {
    int out = 0;
    for (const Ref<MissionData>& mission : missionList) {
        if (!mission->hasExplorer()) continue;
        if (mission->hasCompleted(now)) return true;
        ++out;
    }
    return out < allowDiscoverNumber(noAds);
}

// Works from top to bottom and returns what it has as soon as a needed part is missing. The
// defaults leave the feature disabled, so an empty value gives a switched-off feature without
// missions.
DragonRevivalData ZQEMissionDiscovery::Parse(const Value& json) {
    DragonRevivalData parsed;
    const Value* enable = MemberOf(json, "enable");
    parsed.enable = enable && enable->IsBool() && enable->ToBool();
    const Value* minimum = MemberOf(json, "minConditionDragon");
    if (minimum && minimum->IsString()) parsed.minConditionDragon = minimum->AsString();
    const Value* missions = MemberOf(json, "discoveryMissons");
    if (!missions) return parsed;
    DiscoveryMissonData& discovery = parsed.discoveryMissons;
    discovery.refreshTime = IntOf(*missions, "refreshTime");
    discovery.maxDiscovery = IntOf(*missions, "maxDiscovery");
    discovery.maxAdsDiscovery = IntOf(*missions, "maxAdsDiscovery");
    const Value* list = MemberOf(*missions, "missionList");
    if (!list || !list->IsList()) return parsed;
    for (const Value& each : list->AsList()) {
        const Ref<MissionData> mission = MissionData::FromJson(each);
        // rewardBase falls back to the first entry of this list, and the range text reads its
        // smallest and largest amount, so both need at least one entry.
        if (mission->baseReward.empty()) {
            Debug::LogWarning("探索任务 " + std::to_string(mission->id) + " 没有基础奖励, 已跳过");
            continue;
        }
        discovery.missionList.push_back(mission);
    }
    return parsed;
}

void ZQEMissionDiscovery::Awake() {
    const Ref<TextAsset> text = Resources::Load<TextAsset>(kConfiguration);
    const std::optional<Value> json = text ? Json::TryParse(text->text) : std::nullopt;
    if (!json) Debug::LogError("探索配置无法读取: dragon_revival");
    // An unreadable configuration is parsed as an empty value, which leaves the feature off.
    data = Parse(json.value_or(Value()));
    // The minimum is matched by its enum name; an unknown name falls back to none.
    m_minSharkType = TryParseEnum<SharkType>(data.minConditionDragon).value_or(SharkType::none);
}

bool ZQEMissionDiscovery::isUnlocked() const {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    // One playable shark at or above the minimum is enough, not necessarily the minimum itself.
    // The comparison uses the numeric enum values, so reordering SharkType changes who qualifies.
    return std::ranges::any_of(SharkStats::basicTypes(), [&](SharkType shark) {
        return static_cast<int>(shark) >= static_cast<int>(m_minSharkType) &&
               !sharks->GetStats(shark)->m_progress.playLocked;
    });
}

bool ZQEMissionDiscovery::isTip() const {
    // Without server time it cannot be told whether a mission is finished, so no tip is given.
    if (!ServerTimeManager::Instance()->isReady) return false;
    return data.discoveryMissons.isTip(ServerTimeManager::Now(), NoAds());
}

// The name has to be in the form explorerName gives. It must not be empty, as idle missions have
// an empty explorer and would match.
bool ZQEMissionDiscovery::isExploring(std::string_view name) const {
    return std::ranges::any_of(missions(),
                               [&](const Ref<MissionData>& mission) { return mission->explorer() == name; });
}

bool ZQEMissionDiscovery::checkReset(DateTime now) {
    if (!discovery().checkReset(now)) return false;
    ZQEAPI::savePlayerData();
    return true;
}

// The order matters: the special match reads the explorer and must come before onClaimed clears
// it, and saving comes last so that the save holds the cleared mission. The tracked tiers are
// joined by a comma, for example "Coins_500,Gems_5" when both rewards are paid.
void ZQEMissionDiscovery::claim(const Ref<MissionData>& mission) {
    if (!mission->hasExplorer() || !mission->hasCompleted(ServerTimeManager::Now())) return;
    const RewardData& base = mission->rewardBase();
    std::string tiers = base.trackingTier();
    grantReward(base);
    // The special reward is paid on top of the base reward, not in its place.
    if (const RewardData* special = mission->rewardSpecial(); special && mission->matchSpecialCondition()) {
        tiers += "," + special->trackingTier();
        grantReward(*special);
    }
    QRVTracking::Instance()->exploreClaim(*mission, tiers);
    mission->onClaimed();
    ZQEAPI::savePlayerData();
}

void ZQEMissionDiscovery::grantReward(const RewardData& reward) {
    if (reward.type == "Coins") {
        Currency::addCoins(reward.amount, kExploring, kAnimated);
    } else {
        Currency::addGems(reward.amount, kExploring, kAnimated);
    }
}

std::string ZQEMissionDiscovery::explorerName(SharkType shark) {
    return EnumName(SharkStats::GetBasicSharkFromEvolved(shark));
}

// Records are keyed by mission id, not by position, so missions can be reordered in the
// configuration without mixing up progress. Ids must therefore be unique.
Value ZQEMissionDiscovery::save() const {
    const Value records = Value::NewMap();
    for (const Ref<MissionData>& mission : missions()) records.Set(std::to_string(mission->id), mission->save());
    return ValueMap{{"a", std::to_string(data.discoveryMissons.lastResetDateTime.Ticks())}, {"b", records}};
}

void ZQEMissionDiscovery::load(const Value& saved) {
    DiscoveryMissonData& discovery = data.discoveryMissons;
    // Cleared first, so that a save without a valid date leads to a reset at the next check.
    discovery.lastResetDateTime = DateTime::MinValue();
    if (const Value* reset = MemberOf(saved, "a"); reset && reset->IsString()) {
        const std::optional<int64_t> ticks = TryParseInt64(reset->AsString());
        if (ticks && *ticks >= 0 && *ticks <= DateTime::kMaxTicks)
            discovery.lastResetDateTime = DateTime::FromTicks(*ticks);
    }
    const Value* records = MemberOf(saved, "b");
    for (const Ref<MissionData>& mission : discovery.missionList) {
        const Value* record = records ? MemberOf(*records, std::to_string(mission->id)) : nullptr;
        // A mission without a record is loaded from an empty map, which returns it to its defaults
        // instead of keeping state from an earlier load. Records of missions no longer configured
        // are ignored and are not written by the next save.
        mission->load(record ? *record : Value::NewMap());
    }
}

}  // namespace QRV
