/*
 * Keeps the rules and daily counts of shark trials, and swaps the current shark while a trial
 * runs. Awake fills `settings` from the config asset, and the remaining trials are a shark's limit
 * there minus its count for the day. The counts start afresh when one is asked for on another day,
 * so no timer is needed. load and save carry the day and both tallies. startGameTrial remembers
 * the player's own sharks, gotoSharkEvoMenuFromGame puts them back, and in between the two ToSave
 * methods answer with the remembered ones.
 */
#include "regional/shell/sharkevo/DataSharkEvo.h"

#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "regional/shell/ZQEAPI.h"
#include "ui/framework/MenuManager.h"

namespace QRV {

namespace {

constexpr const char* kEvoDayPattern = "yyyyMMdd";
// Shared by load and save; after a change to one of these keys, load would skip what older saves
// hold under it.
constexpr const char* kEvoSavedDay = "a";
constexpr const char* kEvoSavedVideoTrials = "b";
constexpr const char* kEvoSavedGemTrials = "c";

/// A whole number, or a text of one.
std::optional<int> EvoInteger(const Value& value) {
    if (value.IsInteger()) {
        const int64_t number = value.AsInt64();
        // A number beyond int is refused rather than wrapped: 3000000000 gives no value.
        if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int>(number);
        return std::nullopt;
    }
    if (value.IsString()) return TryParseInt(value.AsString());
    return std::nullopt;
}

void ReadEvoTally(const Value& saved, std::map<SharkType, int>& tally) {
    if (!saved.IsMap()) return;
    for (const auto& [name, count] : saved.AsMap()) {
        const std::optional<SharkType> shark = TryParseEnum<SharkType>(name);
        const std::optional<int> number = EvoInteger(count);
        // An unknown shark or an unreadable count costs only its own entry; the rest of the tally
        // is still read.
        if (shark && number) tally[*shark] = *number;
    }
}

Value WriteEvoTally(const std::map<SharkType, int>& tally) {
    Value map = Value::NewMap();
    // Stored by name, so the numbers behind SharkType may change without mixing up the counts;
    // renaming a shark would lose its count.
    for (const auto& [shark, count] : tally) map.Set(EnumName(shark), count);
    return map;
}

}  // namespace

REGISTER(DataSharkEvo) {}

// With `coinShark` at 3, a player who owns 2 sharks cannot pay with coins, and one who owns 3 can.
// An entry without the number has 0 and so sets no bar.
bool DataSharkEvo::SharkInfo::disableBuyWithCoins() const { return ZQEAPI::sharksPlayerOwned() < coinShark; }

void DataSharkEvo::DataEvo::checkAndReset(DateTime now) {
    const std::string day = now.ToString(kEvoDayPattern);
    // Tests for a different day, not a later one, so going back a day clears the counts too.
    if (day == dateKey) return;
    dateKey = day;
    trialsAd.clear();
    trialsGem.clear();
}

int DataSharkEvo::DataEvo::trialedCount(SharkType shark, DateTime now, std::map<SharkType, int>& tally) {
    // Has to run before the search, since clearing the map would invalidate the iterator. `tally`
    // must be one of this object's own two maps, or the reset would not reach it.
    checkAndReset(now);
    const auto found = tally.find(shark);
    return found == tally.end() ? 0 : found->second;
}

void DataSharkEvo::DataEvo::trialOnce(SharkType shark, DateTime now, std::map<SharkType, int>& tally) {
    // The right side of an assignment is evaluated first, so a reset is over before `tally[shark]`
    // creates its entry. A count of 3 from yesterday is cleared, read as 0 and stored as 1.
    tally[shark] = trialedCount(shark, now, tally) + 1;
}

void DataSharkEvo::Awake() {
    QRVMonoSingleton::Awake();
    // Without the asset `settings` stays empty, and sharkInfo then throws for every shark.
    if (const Ref<TextAsset> config = Resources::Load<TextAsset>(kConfigAsset)) readSettings(Json::Parse(config->text));
}

void DataSharkEvo::readSettings(const Value& config) {
    if (!config.IsMap()) return;
    for (const auto& [name, entry] : config.AsMap()) {
        const std::optional<SharkType> shark = TryParseEnum<SharkType>(name);
        // The first entry for a shark stays: a later one, or a second call of this method, does
        // not replace it.
        if (!shark || !entry.IsMap() || settings.contains(*shark)) continue;
        const auto number = [&entry](std::string_view key) {
            const Value* found = entry.Find(key);
            // A missing or unreadable number counts as 0, which for the two trial limits means no
            // trials.
            return found ? EvoInteger(*found).value_or(0) : 0;
        };
        settings[*shark] = {.trialAd = number("trialAd"),
                            .trialGem = number("trialGem"),
                            .gemTrial = number("gemTrial"),
                            .gemPrice = number("gemPrice"),
                            .coinPrice = number("coinPrice"),
                            .coinShark = number("coinShark")};
    }
}

const DataSharkEvo::SharkInfo& DataSharkEvo::sharkInfo(SharkType shark) const {
    const auto found = settings.find(shark);
    if (found == settings.end()) throw KeyError(Concat(kConfigAsset, " has no entry for ", shark));
    return found->second;
}

int DataSharkEvo::remainingTrialsViaAd(SharkType shark, DateTime now) {
    // A limit of 5 with 2 used leaves 3. The result drops below zero if the config's limit is
    // lowered under a count already saved. Asking may also clear yesterday's counts, so this
    // method cannot be const.
    return sharkInfo(shark).trialAd - dataEvo.trialedCountAd(shark, now);
}

int DataSharkEvo::remainingTrialsViaGem(SharkType shark, DateTime now) {
    return sharkInfo(shark).trialGem - dataEvo.trialedCountGem(shark, now);
}

void DataSharkEvo::load(const Value& saved) {
    // Cleared first, so nothing of the previous data survives when the save has no map or lacks a
    // key. The day is not compared here; an outdated tally goes at the next count.
    dataEvo = {};
    if (!saved.IsMap()) return;
    if (const Value* day = saved.Find(kEvoSavedDay); day && day->IsString()) dataEvo.dateKey = day->AsString();
    if (const Value* tally = saved.Find(kEvoSavedVideoTrials)) ReadEvoTally(*tally, dataEvo.trialsAd);
    if (const Value* tally = saved.Find(kEvoSavedGemTrials)) ReadEvoTally(*tally, dataEvo.trialsGem);
}

Value DataSharkEvo::save() const {
    Value saved = Value::NewMap();
    saved.Set(kEvoSavedDay, dataEvo.dateKey);
    saved.Set(kEvoSavedVideoTrials, WriteEvoTally(dataEvo.trialsAd));
    saved.Set(kEvoSavedGemTrials, WriteEvoTally(dataEvo.trialsGem));
    return saved;
}

void DataSharkEvo::startGameTrial(SharkType shark) {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    isTrial = true;
    // Has to be read before the trial shark replaces it below. Starting a second trial during the
    // first would remember the trial shark as the player's own.
    currentSharkBeforeTrial = sharks->currentShark;
    // The trial is started from the player's own basic shark, which they would have played had they not tried.
    lastPlayedBasicSharkBeforeTrial =
        sharks->IsCurrentBasicShark() ? sharks->currentShark : sharks->lastPlayedBasicShark;
    sharks->currentShark = shark;
    ZQEAPI::startGame(false);
}

void DataSharkEvo::gotoSharkEvoMenuFromGame() {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    // Read before the player's shark is restored, because the menu opens on the shark that was
    // tried.
    const SharkType trialShark = sharks->currentShark;
    sharks->currentShark = currentSharkBeforeTrial;
    sharks->lastPlayedBasicShark = lastPlayedBasicSharkBeforeTrial;
    isTrial = false;
    MenuManager::Instance()->openSharkEvo(trialShark);
}

SharkType DataSharkEvo::currentSharkToSave() const {
    // During a trial SharkStats holds the borrowed shark, so a save made then has to take the
    // player's own from here.
    return isTrial ? currentSharkBeforeTrial : SharkStats::OfRoot()->currentShark;
}

SharkType DataSharkEvo::lastPlayedBasicSharkToSave() const {
    return isTrial ? lastPlayedBasicSharkBeforeTrial : SharkStats::OfRoot()->lastPlayedBasicShark;
}

}  // namespace QRV
