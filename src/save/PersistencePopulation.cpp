/*
 * Carries the game's state into a save document and back again, as ordered lists of steps that
 * each hold a write half, a read half or both. Generating runs the write halves and applying runs
 * the read halves, spread over frames by a TaskSlicer, with the regional steps last and in one go.
 * The AddValue overloads and the getters work on mDataToWriteTo and mDataToLoadFrom, which are set
 * just while such a run lasts, so they must be called from within one. The getters settle what
 * becomes of absent, oversized and wrongly typed values.
 */
#include "save/PersistencePopulation.h"

#include "analytics/providers/TarvoAnalyticsAppsFlyer.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/boot/Rozu.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Format.h"
#include "foundation/logging/ZQ.h"
#include "foundation/slicing/TimeSlicing.h"
#include "liveops/collectables/CollectablesManager.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "save/PersistenceData.h"
#include "save/SaveKeys.h"
#include "shop/iap/InAppPurchase.h"

using namespace SaveKeys;
using Tarvo::InAppPurchase;
using Tarvo::LiveEventsManager;

namespace {

constexpr int kDataFormatVersion = 2;

// The order of the groups is the order in which the steps run: {{a, b}, {c}} becomes a, b, c.
Steps Joined(std::initializer_list<Steps> groups) {
    Steps all;
    for (const Steps& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

Step Purchases() { return Dictionary("InAppPurchase", InAppPurchase::Instance()); }
Step LiveEvents() { return Dictionary("LiveEventsFacade", LiveEventsManager::Instance()); }
// Rozu::_Instance is dereferenced while the list is being built, not when the step runs, so it
// must be set before either order is asked for.
Step Collectables() { return Dictionary("Collectables", Rozu::_Instance->_CollectablesManager); }
Step Attribution() { return Dictionary("AppsFlyer", TarvoAnalyticsAppsFlyer::Save, TarvoAnalyticsAppsFlyer::Load); }
Step CloudSaveBonus() { return Key("CloudSaveBonusRewarded", GameProgress::BizLogic::mCloudSaveBonusRewarded); }

// A step given as a single lambda has a write half alone, so applying skips it.
Steps GenerateOrder() {
    return Joined({{{[] { Put("DataFormatVersion", kDataFormatVersion); }}, Language()},
                   Statistics(),
                   SoundAndTilt(),
                   DaysAndDailyReward(),
                   FlagsAndProvenance(),
                   AdsFreeAndConfirmation(),
                   Missions(),
                   Sharks(),
                   LastPlayedAndBalances(),
                   SecretSharks(),
                   Museum(),
                   ShopItemInteractions(),
                   InventoryItems(),
                   WorldState(),
                   Social(),
                   AnalyticsTotals(),
                   AnalyticsTables(),
                   LockedPortals(),
                   {Purchases()},
                   SeasonalFinds(),
                   {LiveEvents()},
                   PromptQueues(),
                   {{[] { Put("Ovrix_ProfileID", OvrixManager::OvrixProfileID()); }}},
                   Squads(),
                   PromotionsAndCounters(),
                   {Collectables()},
                   SeasonsAndExpeditions(),
                   {Attribution()},
                   AgeGate(),
                   {CloudSaveBonus()},
                   PlatformLinks(),
                   OffersAndRewards(),
                   AccountAndRecovery(false)});
}

/// Locks and the last-played shark depend on the sharks' progress, and the squads on the inventory.
Steps ApplyOrder() {
    // Each group wrapped in Together counts as one step, so no frame can pass between its keys.
    // The other groups may be split over several frames.
    return Joined({Statistics(),
                   {Language()},
                   SoundAndTilt(),
                   DaysAndDailyReward(),
                   FlagsAndProvenance(),
                   {Together(Sharks()), LockRefresh(), Together(Missions()), Together(LastPlayedAndBalances()),
                    Together(SecretSharks())},
                   Museum(),
                   ShopItemInteractions(),
                   InventoryItems(),
                   WorldState(),
                   Social(),
                   AnalyticsTotals(),
                   AnalyticsTables(),
                   LockedPortals(),
                   {Purchases()},
                   SeasonalFinds(),
                   {LiveEvents()},
                   SeasonsAndExpeditions(),
                   PromptQueues(),
                   Squads(),
                   PromotionsAndCounters(),
                   {Collectables(), Attribution(), CloudSaveBonus()},
                   AdsFreeAndConfirmation(),
                   PlatformLinks(),
                   OffersAndRewards(),
                   AccountAndRecovery(true),
                   {DevelopmentFault()}});
}

// `half` picks the direction, &Step::write or &Step::read. The steps are taken by value because
// their functions are moved out into the slicer.
Task<> RunSliced(Steps steps, std::function<void()> Step::* half, TimeSpan budget) {
    const auto slicer = New<Tarvo::TaskSlicer>(budget);
    for (Step& step : steps) {
        // Calling an empty std::function would throw, so a step without this half is left out.
        if (step.*half) slicer->Add({kNoOwner, std::move(step.*half)});
    }
    return slicer->Run();
}

/// A number too large for its field comes from a damaged file; the field takes its default, as when the key is absent.
/// A value of the wrong kind still fails the apply, so that the next copy of the save is tried.
template <class Read>
auto WithinRange(std::string_view key, Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const OverflowError& error) {
        ZQ::Persistence.Error(Concat("The value of ", key, " is out of range and takes its default: ", error.what()));
    } catch (const RangeError& error) {
        ZQ::Persistence.Error(Concat("The value of ", key, " is out of range and takes its default: ", error.what()));
    }
    return std::nullopt;
}

/// Runs when it goes out of scope, also by an exception.
struct Finally {
    // In a coroutine this runs once the body has ended, after its last co_await. `run` must be set
    // and must not throw, since an exception leaving a destructor ends the program. A copy would
    // run it a second time.
    ~Finally() { run(); }
    std::function<void()> run;
};

}  // namespace

// A null from `save` leaves the key out of the document. `load` is called on every apply all the
// same, so it must cope with a key that was not written.
Step SaveKeys::Dictionary(std::string key, std::function<Value()> save, std::function<void(const Value&)> load) {
    const auto write = [key, save] {
        if (const Value dictionary = save(); !dictionary.IsNull()) Put(key, dictionary);
    };
    return {write, [key, load] { load(Save::GetDict(key)); }};
}

// A date later than today is pulled back once the key has been read: tomorrow becomes today,
// yesterday stays. The field is held by reference and must outlive the step.
Step SaveKeys::PastDay(std::string key, DateTime& field, DateTime fallback) {
    return Together(
        {Key(std::move(key), field, fallback), {nullptr, [&field] { field = std::min(field, DateTime::Today()); }}});
}

Step SaveKeys::Together(Steps steps) {
    // Both halves share one list, which lives as long as either of them.
    const auto all = [shared = std::make_shared<Steps>(std::move(steps))](std::function<void()> Step::* half) {
        return [shared, half] {
            for (const Step& step : *shared) {
                if (step.*half) (step.*half)();
            }
        };
    };
    // Both halves are set even if no inner step has one; the check for an empty half is made
    // inside.
    return {all(&Step::write), all(&Step::read)};
}

Task<> PersistencePopulation::GenerateDataAsync(Ref<PersistenceData> data) {
    return GenerateDataAsyncTarvo(std::move(data), [] { Together(Regional()).write(); });
}

Task<> PersistencePopulation::ApplyDataAsync(Ref<PersistenceData> data) {
    return ApplyDataTarvo(std::move(data), [] { Together(Regional()).read(); });
}

Task<> PersistencePopulation::GenerateDataAsyncTarvo(Ref<PersistenceData> data, Action<> regionalStep) {
    mDataToWriteTo = data;
    const Finally release{[] { mDataToWriteTo = nullptr; }};
    CountOpenTime();
    // Frames pass between slices, so the document is not a snapshot of one moment. Keys that must
    // agree with each other belong in one Together.
    co_await RunSliced(GenerateOrder(), &Step::write, Tarvo::TimeSlicingConstants::TargetMsFor60Fps);
    regionalStep();
}

Task<> PersistencePopulation::ApplyDataTarvo(Ref<PersistenceData> data, Action<> regionalStep) {
    // A call made during a running apply returns at once and its data is not applied. Otherwise
    // both would share mDataToLoadFrom, and the first to finish would clear it under the other.
    // `release` is declared after this check, so a call turned away does not reset the flag.
    if (std::exchange(m_applyingData, true)) co_return;
    mDataToLoadFrom = data;
    const Finally release{[this] {
        mDataToLoadFrom = nullptr;
        m_applyingData = false;
    }};
    co_await RunSliced(ApplyOrder(), &Step::read, Tarvo::TimeSlicingConstants::TargetMsFor30Fps);
    regionalStep();
}

void PersistencePopulation::AddValue(std::string_view key, DateTime value) { AddValue(key, value.Ticks()); }
// Among these overloads a string literal would land here, because a pointer converts to bool ahead
// of std::string. Pass text as a std::string.
void PersistencePopulation::AddValue(std::string_view key, bool value) { mDataToWriteTo->SetItem(key, value); }
void PersistencePopulation::AddValue(std::string_view key, const std::string& value) {
    mDataToWriteTo->SetItem(key, value);
}
void PersistencePopulation::AddValue(std::string_view key, int value) { mDataToWriteTo->SetItem(key, value); }
// Written as decimal text, so no digit depends on how the document stores numbers.
void PersistencePopulation::AddValue(std::string_view key, int64_t value) { AddValue(key, std::to_string(value)); }
void PersistencePopulation::AddValue(std::string_view key, float value) { mDataToWriteTo->SetItem(key, value); }
void PersistencePopulation::AddValue(std::string_view key, const Value& dictionary) {
    mDataToWriteTo->SetItem(key, dictionary);
}

DateTime PersistencePopulation::GetDateTime(std::string_view key, DateTime defaultValue) {
    const Value value = mDataToLoadFrom->Item(key);
    if (value.IsNull()) return defaultValue;
    const std::optional<int64_t> ticks = WithinRange(key, [&] { return value.ToInt64(); });
    if (!ticks) return defaultValue;
    // A count that fits 64 bits may still be no valid date, hence a second check.
    return WithinRange(key, [&] { return DateTime::FromTicks(*ticks); }).value_or(defaultValue);
}

bool PersistencePopulation::GetBoolean(std::string_view key, bool defaultValue) {
    const Value value = mDataToLoadFrom->Item(key);
    return value.IsNull() ? defaultValue : value.ToBool();
}

std::string PersistencePopulation::GetString(std::string_view key, std::string defaultValue) {
    const Value value = mDataToLoadFrom->Item(key);
    return value.IsNull() ? defaultValue : value.ToString();
}

// Unlike the other getters, this one takes the nearest limit: 3,000,000,000 gives kIntMax and
// -3,000,000,000 gives kIntMin. A number too large even for 64 bits gives the default.
int PersistencePopulation::GetInt32(std::string_view key, int defaultValue) {
    const Value value = mDataToLoadFrom->Item(key);
    try {
        return value.IsNull() ? defaultValue : value.ToInt();
    } catch (const OverflowError& error) {
        ZQ::Persistence.Error(
            Concat("Caught overflow exception while trying to GetInt32 on key: ", key, ": ", error.what()));
        const std::optional<int64_t> wide = WithinRange(key, [&] { return value.ToInt64(); });
        if (!wide) return defaultValue;
        // The value has already failed to fit an int, so its sign alone tells which limit it
        // passed.
        return *wide > 0 ? kIntMax : kIntMin;
    }
}

int64_t PersistencePopulation::GetLong(std::string_view key, int64_t defaultValue) {
    const Value value = mDataToLoadFrom->Item(key);
    if (value.IsNull()) return defaultValue;
    return WithinRange(key, [&] { return value.ToInt64(); }).value_or(defaultValue);
}

float PersistencePopulation::GetFloat(std::string_view key, float defaultValue) {
    const Value value = mDataToLoadFrom->Item(key);
    if (value.IsNull()) return defaultValue;
    const double number = value.ToDouble();
    // Checked before the cast, which is undefined for a double beyond float's range. 1e39 takes
    // the default, and so does NaN, as it fails every comparison.
    if (std::abs(number) <= kFloatMax) return static_cast<float>(number);
    ZQ::Persistence.Error(Concat("The value of ", key, " is out of range for a float and takes its default"));
    return defaultValue;
}

// An absent key gives a new empty map, so callers need no null check. Any other kind throws, which
// WithinRange does not catch.
Value PersistencePopulation::GetDict(std::string_view key) {
    const Value value = mDataToLoadFrom->Item(key);
    if (!value.IsNull() && !value.IsMap()) throw CastError(Concat("The value of ", key, " is not a dictionary"));
    return value.IsNull() ? Value::NewMap() : value;
}

// Keeps a damaged count from driving a huge loop. With 40 entries at the root, a count of
// 5,000,000 becomes 64; with 900 entries it becomes 900. A negative count becomes 0.
int PersistencePopulation::GetCount(std::string_view key) {
    constexpr int kSmallFamily = 64;  // below this, members that are absent simply take their defaults
    return Clamp(GetInt32(key, 0), 0, std::max(mDataToLoadFrom->Root().Count(), kSmallFamily));
}
