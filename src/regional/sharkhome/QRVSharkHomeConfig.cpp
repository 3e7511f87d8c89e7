/*
 * Turns the shark home's nested configuration into the manager's tables for the radio and the pub.
 * `ReadConfiguration` first makes sure that its sections exist, then fills one table after another
 * through the helpers, and stops at the first fault, which it returns as text. The pub tables hang
 * together only by position: index 0 of the tasks, durations, equipment and pets is the same tier.
 * `CheckPubTiers` therefore compares them at the end, once they are all filled, and counts pets
 * through `PetPool`.
 */
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "regional/sharkhome/QRVSharkHomeManager.h"

namespace {

/// Fractions of the configuration become whole percents, cut towards zero: 0.29 becomes 28.
int SharkHomePercent(const Value& entry, std::string_view key) {
    const Value& value = entry[key];
    return value.IsNull() ? 0 : static_cast<int>(value.ToDouble() * 100);
}

// A null value reads as 0 and raises no fault, so a setting left null passes unnoticed here.
int SharkHomeInt(const Value& entry, std::string_view key) {
    const Value& value = entry[key];
    return value.IsNull() ? 0 : value.ToInt();
}

std::string SharkHomeText(const Value& entry, std::string_view key) {
    const Value& value = entry[key];
    return value.IsNull() ? std::string() : value.ToString();
}

/// The members of a section in the order in which the data lists them; nothing for a section that is absent.
const ValueMap* SharkHomeSection(const Value& data, std::string_view key) {
    // The pointer leads into the configuration's own data, so it must not be kept beyond the
    // reading. A section of another type than a map counts as absent.
    const Value* section = data.Find(key);
    return section && section->IsMap() ? &section->AsMap() : nullptr;
}

/// A table of levels, the radio's or the pub's: each level's whole-percent tier weights, from "one" on, into `weights`
/// in tier order, its day's count from `dailyKey`, and what raises it.
template <class Level>
void ReadSharkHomeLevels(const ValueMap& section, std::vector<Ref<Level>>& levels,
                         std::initializer_list<int Level::*> weights, const char* dailyKey, int Level::* daily) {
    // These names limit `weights` to seven members; a longer list would read past the end of the
    // array.
    constexpr const char* kTierNames[] = {"one", "two", "three", "four", "five", "six", "seven"};
    levels.clear();
    for (const auto& [key, data] : section) {
        Level& level = *levels.emplace_back(New<Level>());
        int tier = 0;
        // Weights and names are paired by position alone: the third member pointer takes the value
        // under "three". Reordering a caller's list would silently swap the weights.
        for (int Level::* weight : weights) level.*weight = SharkHomePercent(data, kTierNames[tier++]);
        level.*daily = SharkHomeInt(data, dailyKey);
        level.m_updateNeedLevel = SharkHomeInt(data, "update");
        level.m_updateNeedNum = SharkHomeInt(data, "updateNum");
    }
}

/// A section of tiers, each a dictionary of entries keyed by `keyName`; an entry's key must be unique in its tier.
/// `make` builds an entry from its data and its tier.
template <class Entry, class Make>
std::optional<std::string> ReadSharkHomeTiers(const ValueMap& section, std::string_view what, const char* keyName,
                                              std::vector<OrderedMap<std::string, Ref<Entry>>>& tiers, Make make) {
    tiers.clear();
    for (const auto& [tierKey, tier] : section) {
        // The tier gets its place before its type is looked at, so one that is no map stays as an
        // empty entry. Were it skipped, the tiers after it would move down an index and no longer
        // match the other tables.
        auto& entries = tiers.emplace_back();
        if (!tier.IsMap()) continue;
        for (const auto& [key, data] : tier.AsMap()) {
            const std::string name = SharkHomeText(data, keyName);
            // Entries whose key field is null all get the empty name, so a second one in the same
            // tier is reported as a duplicate.
            if (entries.contains(name))
                return fmt::format("the {} \"{}\" comes twice in tier \"{}\"", what, name, tierKey);
            // The tier handed to `make` counts from 0: after the first `emplace_back` the size is
            // 1, which gives 0.
            entries.emplace(name, make(data, static_cast<int>(tiers.size()) - 1));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> QRVSharkHomeManager::ReadConfiguration(const NestedDictionary& config) {
    const Value& data = config.Data();
    constexpr const char* kSections[] = {"sharkRadio",      "sharkRadioReward",  "sharkPubTaskTime", "sharkPubTaskConf",
                                         "sharkPubUpgrade", "sharkPubEquipment", "sharkPubPet",      "sharkPubRanPet"};
    // Runs before any table is touched, and makes it valid to dereference `SharkHomeSection` below
    // without a test. A section newly read there has to be listed here too.
    for (const char* key : kSections) {
        if (!SharkHomeSection(data, key)) return fmt::format("the section \"{}\" is missing", key);
    }

    using Radio = SharkRadioConfig;
    // Six weights are given, so the radio's levels are read from "one" to "six" only.
    ReadSharkHomeLevels<Radio>(*SharkHomeSection(data, "sharkRadio"), m_sharkConfig,
                               {&Radio::m_onePro, &Radio::m_twoPro, &Radio::m_threePro, &Radio::m_fourPro,
                                &Radio::m_fivePro, &Radio::m_sixPro},
                               "radioNum", &Radio::m_dailyRadioNum);
    if (m_sharkConfig.empty()) return "\"sharkRadio\" has no level";

    const auto radioReward = [](const Value& entry, int tier) {
        const Ref<SharkRadioRewardConfig> reward = New<SharkRadioRewardConfig>();
        reward->mName = SharkHomeText(entry, "name");
        reward->mProbability = SharkHomePercent(entry, "probability");
        reward->mSku = SharkHomeText(entry, "Sku");
        reward->mAmount = SharkHomeInt(entry, "Amount");
        reward->mSelfLevel = tier;
        return reward;
    };
    if (auto fault = ReadSharkHomeTiers(*SharkHomeSection(data, "sharkRadioReward"), "radio reward", "name",
                                        m_sharkRewardConfig, radioReward))
        return fault;

    // The keys are ignored; a duration belongs to the tier at the same position in the task table.
    m_pubTaskTime.clear();
    for (const auto& [key, seconds] : *SharkHomeSection(data, "sharkPubTaskTime"))
        m_pubTaskTime.push_back(seconds.ToInt());

    const auto pubTask = [](const Value& entry, int tier) {
        const Ref<SharkPubTaskConf> task = New<SharkPubTaskConf>();
        task->mName = SharkHomeText(entry, "name");
        task->mSku = SharkHomeText(entry, "sku");
        task->mAmount = SharkHomeInt(entry, "amount");
        task->maxMul = SharkHomeInt(entry, "maxMul");
        task->mProbability = SharkHomePercent(entry, "probability");
        task->mUseShark = SharkHomeText(entry, "useShark");
        task->mSelfLevel = tier;
        return task;
    };
    if (auto fault = ReadSharkHomeTiers(*SharkHomeSection(data, "sharkPubTaskConf"), "pub task", "name",
                                        m_pubTaskRewardConfig, pubTask))
        return fault;

    using Pub = SharkPubUpgradeConfig;
    ReadSharkHomeLevels<Pub>(*SharkHomeSection(data, "sharkPubUpgrade"), m_pubTaskUpgradeConifg,
                             {&Pub::m_onePro, &Pub::m_twoPro, &Pub::m_threePro, &Pub::m_fourPro, &Pub::m_fivePro,
                              &Pub::m_sixPro, &Pub::m_sevenPro},
                             "barTaskNum", &Pub::m_dailyPubNum);
    if (m_pubTaskUpgradeConifg.empty()) return "\"sharkPubUpgrade\" has no level";

    // The slot doesn't record its tier, hence the unnamed parameter.
    const auto equipmentSlot = [](const Value& entry, int) {
        const Ref<SharkPubEquipmentConfig> slot = New<SharkPubEquipmentConfig>();
        slot->m_partName = SharkHomeText(entry, "part");
        slot->m_equipmentNames = Text::Split(SharkHomeText(entry, "allNames"), ',');
        return slot;
    };
    if (auto fault = ReadSharkHomeTiers(*SharkHomeSection(data, "sharkPubEquipment"), "equipment slot", "part",
                                        m_pubEquipmentConfig, equipmentSlot))
        return fault;

    m_pubPetConfig.clear();
    // `ReadSharkHomeTiers` doesn't fit here: the shark's name is the member's key, and its value
    // is one comma-separated text instead of a dictionary with a name field.
    for (const auto& [tierKey, tier] : *SharkHomeSection(data, "sharkPubPet")) {
        auto& sharks = m_pubPetConfig.emplace_back();
        if (!tier.IsMap()) continue;
        for (const auto& [shark, pets] : tier.AsMap()) {
            const Ref<SharkPubPetConfig> pet = New<SharkPubPetConfig>();
            pet->m_sharkName = shark;
            pet->m_petNames = Text::Split(pets.ToString(), ',');
            sharks.emplace(shark, pet);
        }
    }

    m_pubPetRanWarehouseConfig.clear();
    for (const auto& [pool, pets] : *SharkHomeSection(data, "sharkPubRanPet"))
        m_pubPetRanWarehouseConfig.emplace(pool, Text::Split(pets.ToString(), ','));

    // Has to come last, as it reads all the pub tables, including the pools filled just above.
    return CheckPubTiers();
}

std::optional<std::string> QRVSharkHomeManager::CheckPubTiers() const {
    for (size_t tier = 0; tier < m_pubTaskRewardConfig.size(); ++tier) {
        // A tier without tasks needs no duration, equipment or pets.
        if (m_pubTaskRewardConfig[tier].empty()) continue;
        // With tasks in three tiers and two durations, index 2 fails the test and the message
        // names tier 3, counted from 1.
        if (tier >= m_pubTaskTime.size()) return fmt::format("pub tier {} has no duration", tier + 1);
        if (tier >= m_pubEquipmentConfig.size() || m_pubEquipmentConfig[tier].empty())
            return fmt::format("pub tier {} has no equipment", tier + 1);
        for (const auto& [part, slot] : m_pubEquipmentConfig[tier]) {
            if (std::ranges::any_of(slot->m_equipmentNames, &std::string::empty))
                return fmt::format("the equipment slot \"{}\" of pub tier {} names nothing", part, tier + 1);
        }
        if (tier >= m_pubPetConfig.size() || m_pubPetConfig[tier].empty())
            return fmt::format("pub tier {} has no pet table", tier + 1);
        for (const auto& [name, task] : m_pubTaskRewardConfig[tier]) {
            const auto enough = [&](const std::string& shark) {
                const auto pets = m_pubPetConfig[tier].find(shark);
                // A `maxMul` of 3 asks for at least two pets, one of 1 or 0 for none, though the
                // shark must still be in the tier's table. The cast keeps the comparison signed;
                // unsigned, the -1 from a `maxMul` of 0 would become a huge number.
                return pets != m_pubPetConfig[tier].end() &&
                       static_cast<int>(PetPool(*pets->second).size()) >= task->maxMul - 1;
            };
            // A task that names a shark needs enough pets for that one only; otherwise each shark
            // of the tier must have enough. `all_of` would accept an empty table, which the test
            // above has already ruled out.
            if (!task->mUseShark.empty() ? !enough(task->mUseShark)
                                         : !std::ranges::all_of(m_pubPetConfig[tier],
                                                                [&](const auto& entry) { return enough(entry.first); }))
                return fmt::format("the pub task \"{}\" finds too few pets", name);
        }
    }
    return std::nullopt;
}

// Replaces each name that is a key of the warehouse table by that pool's pets and keeps the others
// as they are. Two names, one of them a pool of three, give four entries. Pool members aren't
// looked up again, and repeated pets stay in, so they count towards the size that `CheckPubTiers`
// compares.
std::vector<std::string> QRVSharkHomeManager::PetPool(const SharkPubPetConfig& pets) const {
    std::vector<std::string> pool;
    for (const std::string& name : pets.m_petNames) {
        if (const auto warehouse = m_pubPetRanWarehouseConfig.find(name); warehouse != m_pubPetRanWarehouseConfig.end())
            pool.insert(pool.end(), warehouse->second.begin(), warehouse->second.end());
        else
            pool.push_back(name);
    }
    return pool;
}
