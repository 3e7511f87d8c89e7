/*
 * Decides which A/B tests of a configuration apply to this player and writes the chosen group's
 * parameters over that same configuration. TryApplyABTests finds the test blocks under a path and
 * hands them to ApplyABTest, which makes a short-lived entry and, when it ends up enabled, calls
 * OverrideValues. The constructor runs its checks in order: ClaimExperiment, targeting, groups,
 * then Enrol for a newcomer, and Join last. The claimed name, the stored group and the developer
 * records of overridden keys outlast the entry.
 */
#include "app/config/ABTestEntry.h"

#include <algorithm>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/ZQ.h"

namespace {

constexpr const char* kRemainsDisabled = "AB-Test was enabled in RemoteConfig but it remains DISABLED because ";

std::string GroupPreference(const std::string& experiment) { return "ABtest_" + experiment + ".Group"; }
std::string DefinitionPath(const std::string& group) { return "GroupDefinitions." + group; }
std::string AsPrefix(const std::string& path) { return path.empty() ? path : path + "."; }

template <class... Pieces>
bool Refuse(const Pieces&... pieces) {
    ZQ::AbTest.Error(Concat(pieces...));
    return false;
}

// Criteria that are missing or not a map count as met, so a block without them holds nobody back.
bool FailsCriteria(const NestedDictionary& block, std::string_view key) {
    const Value criteria = block.GetObject(key);
    return criteria.IsMap() && !GameProgress::MeetsCriteria(criteria, ZQ::AbTest);
}

bool AreGroupsSound(const NestedDictionary& block, const std::vector<std::string>& groups) {
    if (groups.size() < 2) return Refuse(kRemainsDisabled, "you need to specify minimum two GROUPS");
    for (const std::string& group : groups) {
        if (group.empty()) return Refuse(kRemainsDisabled, "some GROUPS names are EMPTY");
        if (!block.GetObject(DefinitionPath(group)).IsMap()) {
            return Refuse(kRemainsDisabled, "GROUP '", group, "' is NOT PRESSENT in 'GroupsDefinitions'");
        }
    }
    return true;
}

}  // namespace

std::vector<std::string> ABTestEntry::mExperimentsCreated;

ABTestEntry::ABTestEntry(const NestedDictionary& abTestMap, std::optional<std::string> experimentName,
                         const std::string& abTestPath) {
    const Value data = abTestMap.GetObject(abTestPath);
    if (GameProgress::BizLogic::m_userInCleanGroup || !data.IsMap()) return;
    const NestedDictionary block(data);
    // A block without a version counts as version 1, so 1 and 2 pass and 3 is skipped. One without
    // "Enabled" is off.
    if (block.GetInt("JSONVersion", 1) > JSONVersion || !block.GetBool("Enabled")) return;
    // The claim comes first because it sets ExperimentKey, which the preference key below is built
    // from. The name stays claimed even when a later check turns the entry down.
    if (!ClaimExperiment(block, experimentName, abTestPath) || FailsCriteria(block, "Targeting-Criteria")) return;

    const std::vector<std::string> groups = Text::Split(block.GetString("Groups"), ',');
    if (!AreGroupsSound(block, groups)) return;

    GroupSelected = Preferences::GetString(GroupPreference(ExperimentKey));
    // A stored group that the block no longer lists makes the player a newcomer again. An empty
    // string can't match, since AreGroupsSound has refused empty names.
    const bool isNew = std::ranges::count(groups, GroupSelected) == 0;
    // A returning player skips Enrol, so the start criteria aren't asked again and
    // MainExperimentKey stays empty.
    if (!isNew || Enrol(block, groups)) Join(block, isNew);
}

bool ABTestEntry::ClaimExperiment(const NestedDictionary& block, const std::optional<std::string>& experimentName,
                                  const std::string& path) {
    const std::string stated = Text::Trim(block.GetString("Experiment"));
    ExperimentKey = experimentName ? Text::Trim(*experimentName) : stated;
    // The two can only differ when the caller passed a name: a block under the key "Shop" that
    // states "Store" is refused, while one that states nothing goes by its key.
    if (block.ContainsKey("Experiment") && stated != ExperimentKey) {
        return Refuse("'", path, "' ERROR: 'Experiment' param: '", stated, "' Not match with ExperimentKey: '",
                      ExperimentKey, "' Update it OR Remove it");
    }
    if (ExperimentKey.empty()) return Refuse("'", path, "' ERROR: 'Experiment' param is missing or empty!");
    if (std::ranges::count(mExperimentsCreated, ExperimentKey) > 0) {
        return Refuse("'", path, "' ERROR: Experiment name '", ExperimentKey, "' DUPLICATED");
    }
    mExperimentsCreated.push_back(ExperimentKey);
    return true;
}

bool ABTestEntry::Enrol(const NestedDictionary& block, const std::vector<std::string>& groups) {
    GroupSelected.clear();
    if (FailsCriteria(block, "StartABTest-Criteria")) {
        TarvoAnalytics::ReportABTestExperiment(ExperimentKey, "NotApplicable", false, {});
        return false;
    }
    MainExperimentKey = block.GetString("MainExperiment");
    if (!MainExperimentKey.empty()) GroupSelected = Preferences::GetString(GroupPreference(MainExperimentKey));
    // The main experiment's group is taken over when this block defines it too, which puts the
    // player in the same group in both. Otherwise one of the listed groups is drawn.
    if (GroupSelected.empty() || !block.ContainsKey(DefinitionPath(GroupSelected))) {
        GroupSelected = groups[Random::Range(0, static_cast<int>(groups.size()))];
    }
    return true;
}

void ABTestEntry::Join(const NestedDictionary& block, bool isNew) {
    const Value params = block.GetObject(DefinitionPath(GroupSelected));
    // AreGroupsSound has checked the listed groups, but one taken over from the main experiment is
    // only known to exist and may still not be a map.
    if (!params.IsMap()) {
        Refuse("AB-Testing GROUP '", GroupSelected, "' NOT FOUND in 'GroupDefinitions' SKIPPING AB-Test!");
        return;
    }
    mGroupParams = params;
    Preferences::SetString(GroupPreference(ExperimentKey), GroupSelected);
    // Settles the main experiment's group as well: if that entry is made later and lists this
    // group, it treats the player as already enrolled.
    if (!MainExperimentKey.empty()) Preferences::SetString(GroupPreference(MainExperimentKey), GroupSelected);
    // Group "A" of experiment "Shop" is reported as "Shop_A", and a group already named "Shop_A"
    // is left as it is.
    const std::string label =
        GroupSelected.starts_with(ExperimentKey) ? GroupSelected : ExperimentKey + "_" + GroupSelected;
    TarvoAnalytics::ReportABTestExperiment(ExperimentKey, label, isNew, MainExperimentKey);
    Enabled = true;
}

bool ABTestEntry::TryApplyABTests(const NestedDictionary& baseMap, const std::string& baseParamsPath,
                                  const std::string& debugTag) {
    const std::string prefix = AsPrefix(baseParamsPath);
    bool applied = false;
    if (const Value tests = baseMap.GetObject(prefix + "AB-Tests"); tests.IsMap()) {
        for (const std::string& experiment : tests.AsMap().Keys()) {
            // The compound assignment evaluates its right side every time, so further tests still
            // run after one has applied; a short-circuiting || would stop them.
            applied |= ApplyABTest(baseMap, baseParamsPath, prefix + "AB-Tests." + experiment, experiment, debugTag);
        }
    } else if (!tests.IsNull()) {
        Refuse("'", prefix, "AB-Tests' ERROR: it is not a dictionary");
    }
    if (baseMap.ContainsKey(prefix + "AB-Test")) {
        applied |= ApplyABTest(baseMap, baseParamsPath, prefix + "AB-Test", std::nullopt, debugTag);
    }
    return applied;
}

bool ABTestEntry::ApplyABTest(const NestedDictionary& rootDict, const std::string& baseParamsPath,
                              const std::string& abTestDataPath, std::optional<std::string> experimentKey,
                              const std::string& debugTag) {
    try {
        const ABTestEntry entry(rootDict, std::move(experimentKey), abTestDataPath);
        if (entry.Enabled) OverrideValues(entry.GetGroupParams(), rootDict, AsPrefix(baseParamsPath), debugTag);
        return entry.Enabled;
    } catch (const std::exception& error) {
        return Refuse("AB-Test '", debugTag, "' FAILED to parse! PATH: '", abTestDataPath, "' // ERROR: ", error);
    }
}

void ABTestEntry::OverrideValues(const Value& sourceDict, const NestedDictionary& targetDict,
                                 const std::string& targetBasePath, const std::string& debugTag) {
    const ValueMap source = sourceDict.AsMap();  // a copy, as the source may lie inside the target
    for (const auto& [key, value] : source) {
        // Maps are merged key by key, so their other keys in the target stay. Anything else, lists
        // included, replaces the old value whole.
        if (value.IsMap()) {
            OverrideValues(value, targetDict, targetBasePath + key + ".", debugTag);
        } else {
            const std::string path = targetBasePath + key;
            const Value* previous = targetDict.Find(path);
            // Keeps the first value seen but the latest tag: a price of 10 overridden to 7 and
            // then to 5 still shows 10, with the second test's tag. It has to run before Set,
            // which changes the target.
            DEV_OverridenKeysByABtestPreviousValue.try_emplace(path, previous ? *previous : Value());
            DEV_OverridenKeysByABtestDebugTag[path] = debugTag;
            targetDict.Set(path, value);
        }
    }
}
