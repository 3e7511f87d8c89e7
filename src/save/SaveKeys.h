#pragma once

#include <functional>

#include "save/PersistencePopulation.h"

/// The keys of the save, in groups. Each key is described once, for both directions; PersistencePopulation.cpp puts the
/// groups in order.
namespace SaveKeys {

using Save = PersistencePopulation;

/// Either half may be missing.
struct Step {
    std::function<void()> write;
    std::function<void()> read = nullptr;
};
using Steps = std::vector<Step>;

template <class T>
void Put(std::string_view key, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        Save::AddValue(key, static_cast<int>(value));
    } else {
        Save::AddValue(key, value);
    }
}

template <class T>
T Get(std::string_view key, const T& fallback) {
    if constexpr (std::is_enum_v<T>) {
        const auto value = static_cast<T>(Save::GetInt32(key, static_cast<int>(fallback)));
        // A number that names nothing comes from a damaged or foreign save, and would lead code off its tables.
        if constexpr (NamedEnum<T>) return IsDefined(value) ? value : fallback;
        return value;
    }
    if constexpr (std::is_same_v<T, bool>) return Save::GetBoolean(key, fallback);
    if constexpr (std::is_same_v<T, int>) return Save::GetInt32(key, fallback);
    if constexpr (std::is_same_v<T, int64_t>) return Save::GetLong(key, fallback);
    if constexpr (std::is_same_v<T, float>) return Save::GetFloat(key, fallback);
    if constexpr (std::is_same_v<T, std::string>) return Save::GetString(key, fallback);
    if constexpr (std::is_same_v<T, DateTime>) return Save::GetDateTime(key, fallback);
    if constexpr (std::is_same_v<T, Value>) return Save::GetDict(key);
}

/// A key that is simply a field, which must live as long as the process.
template <class T>
Step Key(std::string key, T& field, std::type_identity_t<T> fallback = T{}) {
    return {[key, &field] { Put(key, field); }, [key, &field, fallback] { field = Get(key, fallback); }};
}

/// The same, for a field that keeps its value when the key is absent.
template <class T>
Step KeyOrCurrent(std::string key, T& field) {
    return Key(std::move(key), field, field);
}

/// A feature's own dictionary. When it has none to save, the file's stays.
Step Dictionary(std::string key, std::function<Value()> save, std::function<void(const Value&)> load);

template <class Feature>
Step Dictionary(std::string key, Feature feature) {
    return Dictionary(
        std::move(key), [feature] { return feature->Save(); }, [feature](const Value& saved) { feature->Load(saved); });
}

/// A day that cannot lie in the future, as it may after the device's clock was set back.
Step PastDay(std::string key, DateTime& field, DateTime fallback);

/// All of `steps` as one.
Step Together(Steps steps);

// Sharks and progress
Steps Statistics();
Steps Sharks();
Step LockRefresh();
Steps Missions();
Steps LastPlayedAndBalances();
Steps SecretSharks();
Steps SeasonalFinds();

// Shop
Steps Museum();
Steps ShopItemInteractions();
Steps InventoryItems();
Steps Squads();
Steps AdsFreeAndConfirmation();
Steps PromotionsAndCounters();
Steps RateMe();
Steps PromptQueues();
Steps OffersAndRewards();

// Settings, bookkeeping and analytics
Step Language();
Steps SoundAndTilt();
Steps DaysAndDailyReward();
Steps FlagsAndProvenance();
Steps Social();
Steps AnalyticsTotals();
Steps AnalyticsTables();
Steps AgeGate();
Steps PlatformLinks();
/// The order of reading differs a little from that of writing.
Steps AccountAndRecovery(bool toApply);
Step DevelopmentFault();
/// Adds the real time since the last save to the total.
void CountOpenTime();

// World and live operations
Steps WorldState();
Steps LockedPortals();
Steps SeasonsAndExpeditions();
Steps Regional();

}  // namespace SaveKeys
