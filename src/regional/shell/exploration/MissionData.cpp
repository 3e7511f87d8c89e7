/*
 * Turns one configured exploration into a mission object and tracks its run: who is out, since
 * when, and which rewards were drawn. FromJson fills the configured part; load then overlays the
 * saved state, and needs the condition list already in place to check the saved index. Starting
 * and stopping edit that state, the reward getters draw an index on first use and keep it there,
 * and save writes it out under short keys. Malformed input falls back to defaults instead of
 * failing.
 */
#include "regional/shell/exploration/MissionData.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Random.h"

namespace QRV {

namespace {

// Marks a reward index that has not been drawn yet. It must equal the initial value of the two
// reward indexes in DataDiscover and can never be a real list position.
constexpr int kNotDrawn = -1;

/// The member as that type, or the fallback when it is missing or of another kind.
template <class T>
T Read(const Value& map, std::string_view key, T fallback) {
    // A value that is no map is treated like a map without the key, so callers may pass list
    // entries of unknown shape.
    const Value* member = map.IsMap() ? map.Find(key) : nullptr;
    if (!member || member->IsNull() || member->IsList() || member->IsMap()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return member->IsString() ? member->AsString() : fallback;
    } else if constexpr (std::is_same_v<T, bool>) {
        return member->IsBool() ? member->ToBool() : fallback;
    } else {
        if (!member->IsNumber()) return fallback;
        // A number may still not convert to the wanted type; the conversion then throws, and the
        // fallback keeps one bad field from stopping the whole load.
        try {
            return member->To<T>();
        } catch (const Error&) {
            return fallback;
        }
    }
}

std::vector<std::string> ReadTexts(const Value& map, std::string_view key) {
    std::vector<std::string> texts;
    const Value* list = map.IsMap() ? map.Find(key) : nullptr;
    if (!list || !list->IsList()) return texts;
    for (const Value& each : list->AsList()) {
        // Entries that are not text are skipped, so later texts move up: a number between two
        // strings leaves a list of two.
        if (each.IsString()) texts.push_back(each.AsString());
    }
    return texts;
}

std::vector<RewardData> ReadRewards(const Value& map, std::string_view key) {
    std::vector<RewardData> rewards;
    const Value* list = map.IsMap() ? map.Find(key) : nullptr;
    if (!list || !list->IsList()) return rewards;
    for (const Value& each : list->AsList()) {
        // An entry of the wrong shape is not skipped but becomes a reward with empty type, amount
        // 0 and rate 0, so the positions of the other entries, which saved indexes refer to, stay
        // as configured.
        rewards.push_back({Read<std::string>(each, "type", ""), Read<int>(each, "amount", 0),
                           Read<std::string>(each, "icon", ""), Read<float>(each, "rate", 0)});
    }
    return rewards;
}

// Shows the smallest and largest amount: 300, 100 and 500 give "100~500". The list must not be
// empty, since both iterators are dereferenced; callers have to see to that.
std::string RangeOf(const std::vector<RewardData>& rewards) {
    const auto [least, most] = std::ranges::minmax_element(rewards, {}, &RewardData::amount);
    return Format("{0}~{1}", least->amount, most->amount);
}

/// The entry at the index, or the first one for an index past the list.
const RewardData& EntryAt(const std::vector<RewardData>& rewards, int index) {
    // A saved index can outlive a shortened configuration, hence the range test. The fallback
    // needs at least one entry.
    return index >= 0 && index < static_cast<int>(rewards.size()) ? rewards[index] : rewards.front();
}

}  // namespace

// With rates 0.5, 0.25 and 0.25 the running sums are 50, 75 and 100, so r = 60 gives index 1. If
// the rates add up to less than 1, the remainder goes to the first entry: with 0.5 and 0.25 alone,
// r from 76 to 100 also returns 0. An empty list returns 0 too.
int randomIndex(const std::vector<RewardData>& rewards) {
    const int r = Random::Range(1, 101);
    float sum = 0;
    for (size_t i = 0; i < rewards.size(); ++i) {
        sum += rewards[i].rate * 100;
        if (sum >= static_cast<float>(r)) return static_cast<int>(i);
    }
    return 0;
}

// Takes the index by reference so that the draw is stored in the mission's state and saved with
// it; reading the reward again, even after a reload, gives the same entry.
int MissionData::DataDiscover::lazyIndex(int& index, const IndexGenerator& draw) {
    if (index == kNotDrawn) index = draw();
    return index;
}

// Fills only the configured members. The state keeps its defaults until load or startDiscover
// changes it.
Ref<MissionData> MissionData::FromJson(const Value& json) {
    const Ref<MissionData> mission = New<MissionData>();
    mission->id = Read<int>(json, "id", 0);
    mission->dailyMax = Read<int>(json, "dailyMax", 0);
    mission->unlockConditions = Read<std::string>(json, "unlockConditions", "");
    mission->title = Read<std::string>(json, "title", "");
    mission->desc = Read<std::string>(json, "desc", "");
    mission->hint = Read<std::string>(json, "hint", "");
    mission->time = Read<int>(json, "time", 0);
    mission->baseRewardConditions = Read<std::string>(json, "baseRewardConditions", "");
    mission->specialRewardConditions = ReadTexts(json, "specialRewardConditions");
    mission->baseReward = ReadRewards(json, "baseReward");
    mission->specialReward = ReadRewards(json, "specialReward");
    return mission;
}

void MissionData::startDiscover(DateTime now, const std::string& explorerName, bool viaVideo) {
    state.explorer = explorerName;
    state.startDate = now;
    state.isAd = viaVideo;
    ++state.discoveredCount;
}

void MissionData::stopDiscover() {
    state.startDate = DateTime::MinValue();
    state.explorer.clear();
    state.isAd = false;
    --state.discoveredCount;
}

TimeSpan MissionData::duration(DateTime now) const {
    // The minimum date stands for "not started"; subtracting it would give a huge span and make
    // the mission look completed.
    return state.startDate == DateTime::MinValue() ? TimeSpan::Zero() : now - state.startDate;
}

std::string MissionData::specialCondition() const {
    if (specialRewardConditions.empty()) return {};
    const int index = state.specialConditionIndex;
    // An index outside the list falls back to the first condition, as EntryAt does for rewards.
    return index >= 0 && index < static_cast<int>(specialRewardConditions.size()) ? specialRewardConditions[index]
                                                                                  : specialRewardConditions.front();
}

bool MissionData::isSpecialExplorer(const std::string& name) const {
    // The emptiness test matters because specialCondition returns empty text for an empty list,
    // which an empty name would otherwise match.
    return !specialRewardConditions.empty() && name == specialCondition();
}

bool MissionData::matchSpecialCondition() const {
    return std::ranges::find(specialRewardConditions, state.explorer) != specialRewardConditions.end();
}

std::string MissionData::conditionShow() const {
    if (hasExplorer()) return state.explorer;
    const std::string special = specialCondition();
    return special.empty() ? baseRewardConditions : special;
}

const RewardData& MissionData::rewardBase() {
    const int index = DataDiscover::lazyIndex(state.baseRewardIndex, [this] { return randomIndex(baseReward); });
    return EntryAt(baseReward, index);
}

const RewardData* MissionData::rewardSpecial() {
    // The early return also keeps the index undrawn and spares EntryAt an empty list.
    if (specialReward.empty()) return nullptr;
    const int index = DataDiscover::lazyIndex(state.specialRewardIndex, [this] { return randomIndex(specialReward); });
    return &EntryAt(specialReward, index);
}

std::string MissionData::baseRewardFormatRange() const { return RangeOf(baseReward); }

std::optional<std::string> MissionData::specialRewardFormatRange() const {
    if (specialReward.empty()) return std::nullopt;
    return RangeOf(specialReward);
}

void MissionData::onClaimed() {
    // An empty explorer marks the mission as idle, which frees its seat and stops a second claim.
    state.explorer.clear();
    drawSpecialCondition();
}

void MissionData::drawSpecialCondition() {
    // The upper bound is exclusive: three conditions give 0, 1 or 2. The same condition may come
    // up again.
    state.specialConditionIndex =
        specialRewardConditions.empty() ? 0 : Random::Range(0, static_cast<int>(specialRewardConditions.size()));
}

Value MissionData::save() const {
    // The start is stored as text because load accepts only a string there. These keys must stay
    // in step with load, or existing saves lose the field.
    return ValueMap{{"a", std::to_string(state.startDate.Ticks())},
                    {"b", state.discoveredCount},
                    {"c", state.explorer},
                    {"d", state.baseRewardIndex},
                    {"e", state.specialRewardIndex},
                    {"f", state.isAd},
                    {"g", state.specialConditionIndex}};
}

void MissionData::load(const Value& record) {
    // Starts from defaults, so nothing of the former state survives a record that lacks fields.
    state = {};
    const std::string start = Read<std::string>(record, "a", "");
    // Only tick counts that a date can hold are accepted; otherwise the start stays unset and
    // duration returns zero.
    if (const std::optional<int64_t> ticks = TryParseInt64(start);
        ticks && *ticks >= 0 && *ticks <= DateTime::kMaxTicks) {
        state.startDate = DateTime::FromTicks(*ticks);
    }
    state.discoveredCount = Read<int>(record, "b", 0);
    state.explorer = Read<std::string>(record, "c", "");
    state.baseRewardIndex = Read<int>(record, "d", kNotDrawn);
    state.specialRewardIndex = Read<int>(record, "e", kNotDrawn);
    state.isAd = Read<bool>(record, "f", false);
    state.specialConditionIndex = Read<int>(record, "g", 0);
    const int specials = static_cast<int>(specialRewardConditions.size());
    // With no conditions the limit is 1, so the default index 0 passes. With three conditions, a
    // saved 3 is out of range and a new one is drawn.
    if (state.specialConditionIndex < 0 || state.specialConditionIndex >= std::max(specials, 1)) drawSpecialCondition();
}

}  // namespace QRV
