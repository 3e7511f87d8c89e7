/*
 * Fills the roster's records with numbers and lets later sources overwrite chosen ones. The
 * registrations tie members to field names, and the constructor creates one record for each shark
 * type. After that, ApplyContentChangesOnShark takes changes from a nested dictionary and
 * ApplyRemoteConfigurationinShark takes them from prefixed configuration keys. Both walk tables
 * that pair a key with a member pointer, and handle the per-level tables through ReplaceTable.
 * Values are written straight into the record, so a source applied later wins over an earlier one.
 */
#include "app/catalog/SharkStatsContent.h"

#include "app/config/RemoteConfigManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"

namespace {

using Stats = SharkStatsContent::Stats;

// Pairs an outside key with the member it sets. Because the member is a pointer to member, one
// loop using `this->*field` serves a whole table, and a further number needs just a new row in it.
template <class T>
struct Tunable {
    const char* key;
    T Stats::* field;
};

constexpr Tunable<float> kChangeableFloats[] = {
    {"healthMin", &Stats::healthMin},
    {"healthMax", &Stats::healthMax},
    {"healthDrainRate", &Stats::healthDrainRate},
    {"healthDrainAmpPerSecond", &Stats::healthDrainAmpPerSecond},
    {"healthDrainRateGhoulRush", &Stats::healthDrainRateGhoulRush},
    {"healthDrainDepthMin", &Stats::healthDrainDepthMin},
    {"healthDrainDepthMax", &Stats::healthDrainDepthMax},
    {"healthDrainMultiplierMin", &Stats::healthDrainMultiplierMin},
    {"healthDrainMultiplierMax", &Stats::healthDrainMultiplierMax},
    {"speedMin", &Stats::speedMin},
    {"speedMax", &Stats::speedMax},
    {"bitePowerMin", &Stats::bitePowerMin},
    {"bitePowerMax", &Stats::bitePowerMax},
    {"boostTimeMin", &Stats::boostTimeMin},
    {"boostTimeMax", &Stats::boostTimeMax},
    {"invaderDamageMin", &Stats::invaderDamageMin},
    {"invaderDamageMax", &Stats::invaderDamageMax},
    {"growthMultiplier", &Stats::growthMultiplier},
    {"goldRushDuration", &Stats::goldRushDuration},
    {"goldRushSpeedMultiplier", &Stats::goldRushSpeedMultiplier},
};

// Keys need not match the member's spelling: destroyerSharkRange sets m_destroyerSharkRange.
constexpr Tunable<int> kChangeableInts[] = {
    {"priceInCoins", &Stats::priceInCoins},
    {"priceInGems", &Stats::priceInGems},
    {"unlockSpecialSharkAtScore", &Stats::unlockSpecialSharkAtScore},
    {"goldRushPointsBarrier", &Stats::goldRushPointsBarrier},
    {"goldRushPointsMultiplier", &Stats::goldRushPointsMultiplier},
    {"destroyerSharkRange", &Stats::m_destroyerSharkRange},
};

// Remote configuration reaches far fewer numbers than content changes do, and its keys are spelled
// differently: UnlockAtScore here is unlockSpecialSharkAtScore there. Each key is appended to a
// prefix for the shark.
constexpr Tunable<int> kRemoteInts[] = {
    {"PriceInCoins", &Stats::priceInCoins},
    {"PriceInGems", &Stats::priceInGems},
    {"UnlockAtScore", &Stats::unlockSpecialSharkAtScore},
    {"GoldRushPointsBarrier", &Stats::goldRushPointsBarrier},
};

constexpr Tunable<float> kRemoteFloats[] = {
    {"HealthDrainRate", &Stats::healthDrainRate},
    {"GrowthMultiplier", &Stats::growthMultiplier},
    {"GoldRushDuration", &Stats::goldRushDuration},
};

/// Replaces the whole table or none of it: the length is fixed and every entry must be readable.
template <class T>
void ReplaceTable(std::vector<T>& table, std::string_view text, char separator) {
    // Numbers are gathered apart from the table, so a bad entry halfway through, as in
    // "100;x;300", returns with the old table still whole.
    std::vector<T> replacement;
    for (const std::string& entry : Text::Split(text, separator)) {
        std::optional<T> number;
        if constexpr (std::is_integral_v<T>) {
            number = TryParseInt(entry, NumberStyle::Any);
        } else {
            number = TryParseFloat(entry, NumberStyle::Any);
        }
        if (!number) return;
        replacement.push_back(*number);
    }
    // Growth code indexes these tables by level, so a different length is refused. With the
    // default eight costs, a text of seven valid numbers changes nothing.
    if (replacement.size() == table.size()) table = std::move(replacement);
}

/// One bad value must not keep the others from being applied.
template <class T>
void ReadChange(const NestedDictionary& content, const char* key, SharkType shark, T& field) {
    // A missing key and an explicit null both mean no change, so a block needs to hold just the
    // numbers that differ.
    const Value* value = content.Find(key);
    if (!value || value->IsNull()) return;
    // The conversion finishes before the assignment, so a value that throws leaves the field as it
    // was. The error is logged and the caller goes on to its next key.
    try {
        field = value->To<T>();
    } catch (const Error& error) {
        Log::Error(Concat("Skipped the content change ", key, " of shark ", EnumName(shark), ": ", error.what()));
    }
}

// Gives the content's field name for a shark: "m_" and the enum name. The list is built on the
// first call and not altered afterwards, so the returned pointers stay valid while the process
// runs.
const char* FieldNameOf(SharkType type) {
    static const auto names = [] {
        std::array<std::string, kSharkTypeCount> list;
        for (size_t i = 0; i < list.size(); ++i) list[i] = "m_" + EnumName(static_cast<SharkType>(i));
        // The one name that does not follow the rule; without this line the record would be looked
        // up as m_sharkjira.
        list[static_cast<size_t>(SharkType::sharkjira)] = "m_sharkzilla";
        return list;
    }();
    return names.at(static_cast<size_t>(type)).c_str();
}

}  // namespace

// Stores the struct in the same form as a Vector3 by converting on the way in and out. Copying
// needs no clone map, since the struct holds plain floats and no references.
template <>
struct engine::FieldCodec<Stats::Vector3Ser> {
    static void Read(Stats::Vector3Ser& field, const Data& data, const ReadContext& context) {
        field.FromVector3(engine::Read<Vector3>(data, context));
    }
    static void Copy(Stats::Vector3Ser& field, const Stats::Vector3Ser& source, const CloneMap&) { field = source; }
    static Data Write(const Stats::Vector3Ser& field) { return FieldCodec<Vector3>::Write(field.ToVector3()); }
};

REGISTER_AS(SharkStatsContent::Stats, "SharkStatsContent.Stats") {
    FIELD(sharkType);
    FIELD(name);
    FIELD(shortName);
    FIELD(description);
    FIELD(panelDescription);
    FIELD(spriteName);
    FIELD(eatIconsName);
    FIELD(isEvolution);
    FIELD(evolvedSharkType);
    FIELD(baseSharkType);
    FIELD(gameplayType);
    FIELD(spawnPointType);
    FIELD(sizeMetresMin);
    FIELD(sizeMetresMax);
    FIELD(actualModelSizeMetres);
    FIELD(babyRelativeSize);
    FIELD(m_babySharkHomeZ);
    FIELD(m_babySharkAttackZ);
    FIELD(healthMin);
    FIELD(healthMax);
    FIELD(healthDrainRate);
    FIELD(healthDrainAmpPerSecond);
    FIELD(healthDrainRateGhoulRush);
    FIELD(priceInCoins);
    FIELD(priceInGems);
    FIELD(canBeBoughtWithAds);
    FIELD(unlockSpecialSharkAtScore);
    FIELD(speedMin);
    FIELD(speedMax);
    FIELD(bitePowerMin);
    FIELD(bitePowerMax);
    FIELD(boostTimeMin);
    FIELD(boostTimeMax);
    FIELD(invaderDamageMin);
    FIELD(invaderDamageMax);
    // The lengths that this table and the next have after loading are the lengths ReplaceTable
    // later insists on.
    FIELD(costPerLevel);
    FIELD(growthPerLevel);
    FIELD(growthMultiplier);
    FIELD(maxNumLevels);
    FIELD(healthDrainDepthMin);
    FIELD(healthDrainMultiplierMin);
    FIELD(healthDrainDepthMax);
    FIELD(healthDrainMultiplierMax);
    FIELD(goldRushPointsBarrier);
    FIELD(goldRushDuration);
    FIELD(goldRushPointsMultiplier);
    FIELD(goldRushSpeedMultiplier);
    FIELD(minSecondsToPlaySharnyata);
    FIELD(m_eatMines);
    FIELD(m_eatUltramines);
    FIELD(m_babySharkPivot);
    FIELD(m_sharkSquadPivots);
    FIELD(m_destroyerSharkRange);
}

REGISTER(SharkStatsContent) {
    FIELD(m_basicSharksOrder);
    FIELD(healthThresholdStarving);
    FIELD(healthThresholdCritical);
    FIELD(healthStarvingString);
    FIELD(healthCriticalString);
    FIELD(healthDeadStrings);
    FIELD(struggleMinAngle);
    FIELD(struggleAddAmount);
    FIELD(struggleDecayRate);
    FIELD(m_numPowerUpLevels);
    FIELD(m_healthDrainFactorOnStarving);
    FIELD(m_healthDrainFactorOnCritical);
    FIELD(m_respawnInvincibilityTime);
    FIELD(m_goldRushStartMeterAdd);
    FIELD(m_goldRushStartMeterCap);
    FIELD(m_firstSecretShark);
    // The records live in one array while the content has a named field for each, so the entries
    // are added by hand instead of with FIELD.
    for (int shark = 0; shark < kSharkTypeCount; ++shark) {
        // Elements of std::array lie side by side from its start, so the record of shark 2 is
        // found two Ref sizes after m_sharks.
        const size_t offset = offsetof(Self, m_sharks) + shark * sizeof(Ref<Stats>);
        type.fields.push_back({FieldNameOf(static_cast<SharkType>(shark)), offset, &kFieldOps<Ref<Stats>>, false});
    }
}

// Each slot gets a record whose sharkType equals its index, so looking up a shark before any
// content is loaded finds defaults, not an empty reference.
SharkStatsContent::SharkStatsContent() {
    for (int shark = 0; shark < kSharkTypeCount; ++shark) {
        m_sharks[shark] = New<Stats>();
        m_sharks[shark]->sharkType = static_cast<SharkType>(shark);
    }
}

// Created on the first call and handed to each caller, so a write through one reference shows up
// for all of them.
Ref<Stats> Stats::Nop() {
    static const Ref<Stats> nop = New<Stats>();
    return nop;
}

void Stats::ApplyContentChangesOnShark(const NestedDictionary& content) {
    // The shark's type is passed along just to name it in the log if a value cannot be converted.
    for (const auto& [key, field] : kChangeableFloats) ReadChange(content, key, sharkType, this->*field);
    for (const auto& [key, field] : kChangeableInts) ReadChange(content, key, sharkType, this->*field);
    ReadChange(content, "canBeBoughtWithAds", sharkType, canBeBoughtWithAds);
    // The per-level tables arrive as one text split at semicolons. Each is accepted or refused by
    // itself, so a bad costPerLevel does not keep growthPerLevel from being replaced.
    ReplaceTable(costPerLevel, content.Data()["costPerLevel"].ToString(), ';');
    ReplaceTable(growthPerLevel, content.Data()["growthPerLevel"].ToString(), ';');
}

// The prefix must already end with its separator: "Sharks.mako." and "PriceInCoins" join to
// "Sharks.mako.PriceInCoins".
void Stats::ApplyRemoteConfigurationinShark(RemoteConfigManager& provider, const std::string& keyPrefix) {
    // The present value is handed over as the default, so a key without a remote value keeps what
    // the content set.
    for (const auto& [key, field] : kRemoteInts) this->*field = provider.GetVariableInt(keyPrefix + key, this->*field);
    for (const auto& [key, field] : kRemoteFloats) {
        this->*field = static_cast<float>(provider.GetVariableDouble(keyPrefix + key, this->*field));
    }
    // This list is split at commas, unlike the semicolons of content changes. The empty default
    // does not fit a table of eight costs, so the table then stays.
    ReplaceTable(costPerLevel, provider.GetVariableString(keyPrefix + "CostPerLevel", ""), ',');
}
