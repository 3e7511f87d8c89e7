#pragma once

#include <map>

#include "app/config/NestedDictionary.h"

/// One A/B test of a configuration document. Making it decides whether the test applies to this player and in which
/// group they are; the group is kept in the preferences and reported to analytics.
class ABTestEntry {
public:
    static constexpr int JSONVersion = 2;

    ABTestEntry(const NestedDictionary& abTestMap, std::optional<std::string> experimentName,
                const std::string& abTestPath);

    const engine::Value& GetGroupParams() const { return mGroupParams; }

    /// Applies the blocks "AB-Tests" and "AB-Test" under a path; true when at least one applied.
    static bool TryApplyABTests(const NestedDictionary& baseMap, const std::string& baseParamsPath,
                                const std::string& debugTag);
    static bool ApplyABTest(const NestedDictionary& rootDict, const std::string& baseParamsPath,
                            const std::string& abTestDataPath, std::optional<std::string> experimentKey,
                            const std::string& debugTag);
    /// Writes every leaf of the source into the target. `targetBasePath` is empty or ends in a dot.
    static void OverrideValues(const engine::Value& sourceDict, const NestedDictionary& targetDict,
                               const std::string& targetBasePath, const std::string& debugTag);

    /// For the developer screens, by dotted key: what each key held before its first A/B-test override (null when
    /// absent), and the debug tag of the test that last overrode it.
    static inline std::map<std::string, engine::Value> DEV_OverridenKeysByABtestPreviousValue;
    static inline std::map<std::string, std::string> DEV_OverridenKeysByABtestDebugTag;

    bool Enabled = false;
    std::string ExperimentKey;
    std::string MainExperimentKey;
    std::string GroupSelected;

private:
    bool ClaimExperiment(const NestedDictionary& block, const std::optional<std::string>& experimentName,
                         const std::string& path);
    bool Enrol(const NestedDictionary& block, const std::vector<std::string>& groups);
    void Join(const NestedDictionary& block, bool isNew);

    engine::Value mGroupParams = engine::Value::NewMap();
    static std::vector<std::string> mExperimentsCreated;
};
