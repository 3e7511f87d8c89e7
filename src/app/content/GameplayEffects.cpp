/*
 * Combines, tunes and describes the bonuses that an item gives. Tables of member pointers drive
 * the work: two lists serve both adding and the test for emptiness, and a third maps outside keys
 * to fields for the remote settings and for content changes. Both tuning methods pass the present
 * value as the fallback, so they adjust what is already loaded. For display, one pass over the
 * fields builds text lines and label-value pairs side by side, and the two public getters each
 * return one of these forms.
 */
#include "app/content/GameplayEffects.h"

#include <algorithm>
#include <variant>

#include "app/config/RemoteConfigManager.h"
#include "app/localization/Localization.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"

namespace {

using Effects = GameplayEffects;

// Numbers that add up when effects are combined. The camera zoom is left out because AddTo takes
// the larger one, and the free continues because they are an int; both are handled by hand in
// AddTo and IsAllZero, as a new field of that sort would have to be.
constexpr float Effects::* kSummedNumbers[] = {
    &Effects::m_pointsMultiplier,   &Effects::m_survivalBonus, &Effects::m_gold,
    &Effects::m_healthDrain,        &Effects::m_food,          &Effects::m_goldRushDuration,
    &Effects::m_gemFishFrequency,   &Effects::m_boostBonus,    &Effects::m_boostSpeedBonus,
    &Effects::m_boostRechargeSpeed, &Effects::m_speedBonus,    &Effects::m_spawnerResetCoolDownModifier,
    &Effects::m_growthMultiplier,   &Effects::m_gravityScale,
};

constexpr bool Effects::* kFlags[] = {
    &Effects::m_iceImmunity,         &Effects::m_fireImmunity,       &Effects::m_explosionImmunity,
    &Effects::m_electricityImmunity, &Effects::m_projectileImmunity, &Effects::m_deepAndBeachImmunity,
    &Effects::m_roboMineImmunity,    &Effects::m_mineEater,          &Effects::m_fly,
};

/// A field that can be tuned from outside, with its key in the remote settings and in a content change.
struct Tunable {
    // This key is appended to the caller's prefix, while contentKey is looked up as it stands.
    const char* remoteKey;
    const char* contentKey;
    std::variant<float Effects::*, bool Effects::*, int Effects::*> field;
};

// The keys are matched as text, so their spelling has to stay, "DeepPreasureBeachImmunity"
// included. Some differ from the field: "GravityReductionFactor" sets m_gravityScale. Fields
// without a row, such as m_fly and m_boostRechargeSpeed, cannot be tuned this way.
constexpr Tunable kTunables[] = {
    {"PointsMultiplier", "pointsMultiplier", &Effects::m_pointsMultiplier},
    {"GrowthMultiplier", "growthMultiplier", &Effects::m_growthMultiplier},
    {"SurvivalBonus", "survivalBonus", &Effects::m_survivalBonus},
    {"BoostBonus", "boostBonus", &Effects::m_boostBonus},
    {"BoostSpeedBonus", "boostSpeedBonus", &Effects::m_boostSpeedBonus},
    {"SpeedBonus", "speedBonus", &Effects::m_speedBonus},
    {"Gold", "gold", &Effects::m_gold},
    {"HealthDrain", "healthDrain", &Effects::m_healthDrain},
    {"Food", "food", &Effects::m_food},
    {"GoldRushDuration", "goldRushDuration", &Effects::m_goldRushDuration},
    {"GemFishFrequency", "gemFishFrequency", &Effects::m_gemFishFrequency},
    {"IceImmunity", "iceImmunity", &Effects::m_iceImmunity},
    {"FireImmunity", "fireImmunity", &Effects::m_fireImmunity},
    {"ExplosionImmunity", "explosionImmunity", &Effects::m_explosionImmunity},
    {"ElectricityImmunity", "electricityImmunity", &Effects::m_electricityImmunity},
    {"ProjectileImmunity", "projectileImmunity", &Effects::m_projectileImmunity},
    {"DeepPreasureBeachImmunity", "deepPreasureBeachImmunity", &Effects::m_deepAndBeachImmunity},
    {"RoboMineImmunity", "roboMineImmunity", &Effects::m_roboMineImmunity},
    {"SpawnCooldownModifier", "spawnCooldownModifier", &Effects::m_spawnerResetCoolDownModifier},
    {"GravityReductionFactor", "gravityReductionFactor", &Effects::m_gravityScale},
    {"FreeContinues", "freeContinues", &Effects::m_freeContinues},
    {"CameraZoomOutMultiplier", "cameraZoomOutMultiplier", &Effects::m_cameraZoomOutMultiplier},
    {"MineEater", "mineEater", &Effects::m_mineEater},
};

// The three overloads let one generic lambda read any tunable type. Here a float widens to double
// without loss, so a fallback that comes back unchanged narrows to the same float.
float ReadRemote(RemoteConfigManager& provider, const std::string& key, float current) {
    return static_cast<float>(provider.GetVariableDouble(key, current));
}
bool ReadRemote(RemoteConfigManager& provider, const std::string& key, bool current) {
    return provider.GetVariableBoolean(key, current);
}
int ReadRemote(RemoteConfigManager& provider, const std::string& key, int current) {
    return provider.GetVariableInt(key, current);
}

/// Collects the effects that are set, in the two forms in which they are shown.
struct Description {
    // Each call appends to both lists, so entry i of one belongs to entry i of the other. The line
    // ending goes into the line alone; the pair gets the label without colour tags and, if there
    // is one, the bare value.
    void Add(std::string_view labelKey, const std::string& lineEnding = {}, std::optional<std::string> value = {}) {
        const std::string label = Localization::instance()->Get(labelKey);
        lineItems.push_back(label + lineEnding);
        pairs.push_back({Localization::RemoveColorTags(label), std::move(value)});
    }
    void AddValue(std::string_view labelKey, const std::string& value) { Add(labelKey, value + "[-]", value); }
    void AddBonus(std::string_view labelKey, float amount, const char* unit = "%") {
        // Zero means that the effect is absent and adds nothing. An amount of 20 gives the value
        // "+20%", and the line adds "[-]" after it.
        if (amount != 0) AddValue(labelKey, Concat("+", amount, unit));
    }

    std::vector<std::string> lineItems;
    std::vector<Effects::GamePlayEffectsValue> pairs;
};

void DescribeImmunities(const Effects& effects, Description& text) {
    // The order of the tests matters: the group of four is tried first, so a set that also has
    // explosion immunity gets the special ability line and not the fire and explosion one.
    if (effects.m_iceImmunity && effects.m_fireImmunity && effects.m_electricityImmunity &&
        effects.m_roboMineImmunity) {
        text.Add("GAMEPLAY_EFFECT_SPECIAL_SHARK_ABILITY_IMMUNITY");
    } else if (effects.m_fireImmunity && effects.m_explosionImmunity) {
        text.Add("GAMEPLAY_EFFECT_FIRE_AND_EXPLOSION_IMMUNITY");
    } else {
        if (effects.m_iceImmunity) text.Add("GAMEPLAY_EFFECT_ICE_IMMUNITY");
        if (effects.m_electricityImmunity) text.Add("GAMEPLAY_EFFECT_ELECTRICITY_IMMUNITY");
        if (effects.m_fireImmunity) text.Add("GAMEPLAY_EFFECT_FIRE_IMMUNITY");
        if (effects.m_explosionImmunity) text.Add("GAMEPLAY_EFFECT_EXPLOSION_IMMUNITY");
        if (effects.m_roboMineImmunity) text.Add("GAMEPLAY_EFFECT_ROBO_MINE_IMMUNITY");
    }
    // Stands outside the chain, so it is added whichever branch was taken.
    if (effects.m_projectileImmunity) text.Add("GAMEPLAY_EFFECT_PROJECTILE_IMMUNITY");
}

// The order of the calls here is the order of both lists.
Description Describe(const Effects& effects) {
    constexpr float kPercent = 100;
    Description text;
    text.AddBonus("GAMEPLAY_EFFECT_POINTS_MULTIPLIER", effects.m_pointsMultiplier);
    text.AddBonus("GAMEPLAY_EFFECT_SURVIVAL_BONUS", effects.m_survivalBonus);
    text.AddBonus("GAMEPLAY_EFFECT_GOLD", effects.m_gold);
    // A drain is good when it is negative, so the sign is turned: -20 is shown as "+20%". A drain
    // of zero becomes negative zero, which still equals 0 and is skipped.
    text.AddBonus("GAMEPLAY_EFFECT_HEALTH_DRAIN", -effects.m_healthDrain);
    text.AddBonus("GAMEPLAY_EFFECT_FOOD", effects.m_food);
    text.AddBonus("GAMEPLAY_EFFECT_GOLD_RUSH_DURATION", effects.m_goldRushDuration, "s");
    text.AddBonus("GAMEPLAY_EFFECT_GEMFISH_FREQUENCY", effects.m_gemFishFrequency);
    text.AddBonus("GAMEPLAY_EFFECT_BOOST_BONUS", effects.m_boostBonus);
    text.AddBonus("GAMEPLAY_EFFECT_BOOST_SPEED_BONUS", effects.m_boostSpeedBonus);
    text.AddBonus("GAMEPLAY_EFFECT_BOOST_RECHARGE", effects.m_boostRechargeSpeed);
    text.AddBonus("GAMEPLAY_EFFECT_SPEED_BONUS", effects.m_speedBonus);
    if (effects.m_fly) text.Add("GAMEPLAY_EFFECT_FLIGHT", "[-]");
    DescribeImmunities(effects, text);
    if (effects.m_gravityScale != 0) {
        const std::string gravity = Concat(effects.m_gravityScale, "%");
        // Calls Add directly because the two forms differ: a scale of -30 puts " -30%[-]" after
        // the label in the line, but "-30%" without the space in the pair. No plus sign is put in
        // front.
        text.Add("GAMEPLAY_EFFECT_GRAVITY", " " + gravity + "[-]", gravity);
    }
    text.AddBonus("GAMEPLAY_EFFECT_OCEANA_SPAWN_BONUS", effects.m_spawnerResetCoolDownModifier);
    if (effects.m_freeContinues != 0) text.AddValue("GAMEPLAY_EFFECT_EXTRA_LIFE", Concat(" ", effects.m_freeContinues));
    if (effects.m_mineEater) text.Add("GAMEPLAY_EFFECT_MINELAUNCH");
    // This one is stored as a fraction, unlike the bonuses above: 0.25 is shown as "+25%".
    text.AddBonus("GAMEPLAY_EFFECT_GROWTH", kPercent * effects.m_growthMultiplier);
    if (!effects.m_extraEffect.empty()) {
        // The field holds localization keys separated by commas, and each becomes a line without a
        // value. When it is set, these lines take the place of the camera zoom line.
        for (const std::string& key : Text::Split(effects.m_extraEffect, ',')) text.Add(key);
    } else if (effects.m_cameraZoomOutMultiplier != 0) {
        text.AddValue("GAMEPLAY_EFFECT_CAMERA_ZOOM", Concat(" ", effects.m_cameraZoomOutMultiplier, "%"));
    }
    return text;
}

}  // namespace

REGISTER(GameplayEffects) {
    FIELD(m_pointsMultiplier);
    FIELD(m_survivalBonus);
    FIELD(m_gold);
    FIELD(m_healthDrain);
    FIELD(m_food);
    FIELD(m_goldRushDuration);
    FIELD(m_gemFishFrequency);
    FIELD(m_boostBonus);
    FIELD(m_boostSpeedBonus);
    FIELD(m_boostRechargeSpeed);
    FIELD(m_speedBonus);
    FIELD(m_spawnerResetCoolDownModifier);
    FIELD(m_growthMultiplier);
    FIELD(m_iceImmunity);
    FIELD(m_fireImmunity);
    FIELD(m_explosionImmunity);
    FIELD(m_electricityImmunity);
    FIELD(m_projectileImmunity);
    FIELD(m_deepAndBeachImmunity);
    FIELD(m_roboMineImmunity);
    FIELD(m_gravityScale);
    FIELD(m_freeContinues);
    FIELD(m_mineEater);
    FIELD(m_fly);
    FIELD(m_extraEffect);
    FIELD(m_cameraZoomOutMultiplier);
    OPTIONAL_FIELD(m_TrailPrefab);
}

// Merges into the argument and leaves this object unchanged. Numbers add up and a flag stays set
// once either side has it.
void GameplayEffects::AddTo(GameplayEffects& other) const {
    for (const auto number : kSummedNumbers) other.*number += this->*number;
    for (const auto flag : kFlags) other.*flag |= this->*flag;
    other.m_freeContinues += m_freeContinues;
    // Zooms do not stack: 10 and 25 give 25.
    other.m_cameraZoomOutMultiplier = std::max(other.m_cameraZoomOutMultiplier, m_cameraZoomOutMultiplier);
    // The first trail stays, so the order in which effects are merged decides which one is kept.
    if (!other.m_TrailPrefab) other.m_TrailPrefab = m_TrailPrefab;
}

bool GameplayEffects::IsAllZero() const {
    // One generic lambda serves floats and flags alike, since false compares equal to 0. The test
    // is exact, so bonuses of +5 and -5 that were merged count as nothing.
    const auto isSet = [this](auto field) { return this->*field != 0; };
    return std::ranges::none_of(kSummedNumbers, isSet) && std::ranges::none_of(kFlags, isSet) && m_freeContinues == 0 &&
           m_cameraZoomOutMultiplier == 0 && m_extraEffect.empty() && !m_TrailPrefab;
}

std::string GameplayEffects::GetItemText() const {
    std::vector<std::string> items = Describe(*this).lineItems;
    for (std::string& item : items) {
        item = MyUtils::ReplaceColorTags(item);
        const std::string upper = Text::ToUpper(item);
        // Closes a colour that the label left open, which would otherwise run on into the items
        // joined after it. The upper-case copy is only for the search, so tags match in either
        // case while the item keeps its own letters.
        if (Text::Contains(upper, "<COLOR") && !Text::Contains(upper, "</COLOR>")) item += "</color>";
    }
    return Text::Join(", ", items);
}

std::vector<GameplayEffects::GamePlayEffectsValue> GameplayEffects::GetGamePlayEffectValus() const {
    return Describe(*this).pairs;
}

void GameplayEffects::ApplyRemoteConfigOnAccessory(RemoteConfigManager& provider, const std::string& keyPrefix) {
    for (const Tunable& tunable : kTunables) {
        // std::visit passes the member pointer with its real type, so the type of the field
        // selects the ReadRemote overload.
        const auto read = [&](auto field) {
            // Prefix and key are joined without a separator, so the prefix has to bring its own
            // dot: "Hat." gives "Hat.Gold". Fields are written one at a time, so if a getter
            // throws, the earlier rows have already been changed.
            this->*field = ReadRemote(provider, keyPrefix + tunable.remoteKey, this->*field);
        };
        std::visit(read, tunable.field);
    }
}

void GameplayEffects::ApplyContentChangesOnAccessory(const NestedDictionary& content) {
    for (const Tunable& tunable : kTunables) {
        // The fallback has the field's own type, so one lambda covers floats, flags and ints
        // without the overloads that the remote settings need.
        const auto read = [&](auto field) { this->*field = content.Data().GetOr(tunable.contentKey, this->*field); };
        std::visit(read, tunable.field);
    }
}
