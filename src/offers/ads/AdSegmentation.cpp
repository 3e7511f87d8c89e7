/*
 * Places the player in an advert tier by testing the player's numbers against conditions such as
 * ">=10". UpdateConfiguration builds the tiers from JSON, UpdateDimensions stores the player's
 * values, and GetPlayerTier matches the two by dimension name. Tiers are tried in the order of the
 * document, so that order is their priority. Filter dimensions settle which tier the player
 * belongs to; Control dimensions settle whether that tier is given now or none is.
 */
#include "offers/ads/AdSegmentation.h"

#include "engine/core/Json.h"
#include "foundation/logging/ZQ.h"

namespace Tarvo::Ads::Segmentation {

namespace {

constexpr std::string_view kOperatorCharacters = "!<=>";

// The transparent std::less<> lets find take a string_view without building a string.
const std::map<std::string, AdSegmentationOperatorType, std::less<>>& OperatorsByText() {
    using enum AdSegmentationOperatorType;
    static const std::map<std::string, AdSegmentationOperatorType, std::less<>> operators{
        {"<=", LessOrEqual}, {">=", MoreOrEqual}, {"=", Equals}, {"!=", NotEqual}, {"<", Less}, {">", More}};
    return operators;
}

/// A member of a tier as a dimension of that type, or none when its value is no condition.
std::optional<AdSegmentationDimension> DimensionFrom(const std::string& name, const engine::Value& condition,
                                                     AdSegmentationDimensionType type) {
    std::optional<AdSegmentationOperatorInfo> info;
    // Only a string can be a condition. A bare number such as 10 is logged and dropped, and the
    // tier is then built without that dimension, so it asks less of the player.
    if (condition.IsString()) info = AdSegmentationOperator::Resolve(condition.AsString());
    if (!info) {
        ZQ::Ads.Log(Concat("Cannot create dimension ", name, " from data ", condition.ToString()));
        return std::nullopt;
    }
    return AdSegmentationDimension(info->type, name, info->value, type);
}

AdSegmentationTier TierFrom(const engine::Value& entry) {
    AdSegmentationTier tier(entry.At("Name").AsString());
    const auto add = [&tier](const std::string& name, const engine::Value& condition,
                             AdSegmentationDimensionType type) {
        if (auto dimension = DimensionFrom(name, condition, type)) tier.AdDimension(std::move(*dimension));
    };
    for (const auto& [name, value] : entry.AsMap()) {
        if (name == "Name") continue;
        if (name == "Control") {
            // Conditions inside "Control" are added under their own names, without a prefix, so
            // they look up player values in the same table as the filters.
            for (const auto& [control, condition] : value.AsMap())
                add(control, condition, AdSegmentationDimensionType::Control);
        } else {
            add(name, value, AdSegmentationDimensionType::Filter);
        }
    }
    ZQ::Ads.Log(Concat("Created new tier ", tier.Name, " Dimension ", tier.Dimensions.size()));
    return tier;
}

}  // namespace

bool AdSegmentationOperator::Validate(AdSegmentationOperatorType op, int a, int b) {
    switch (op) {
        case AdSegmentationOperatorType::Equals: return a == b;
        case AdSegmentationOperatorType::NotEqual: return a != b;
        case AdSegmentationOperatorType::Less: return a < b;
        case AdSegmentationOperatorType::More: return a > b;
        case AdSegmentationOperatorType::LessOrEqual: return a <= b;
        case AdSegmentationOperatorType::MoreOrEqual: return a >= b;
        // An unknown operator holds for no value, so a tier with such a condition is never given.
        case AdSegmentationOperatorType::Unknown: return false;
    }
    return false;
}

AdSegmentationOperatorType AdSegmentationOperator::OperatorTypeFromString(std::string_view op) {
    const auto found = OperatorsByText().find(op);
    return found == OperatorsByText().end() ? AdSegmentationOperatorType::Unknown : found->second;
}

// Splits a condition into operator and number: ">=10" gives MoreOrEqual and 10. A plain "10" has
// no operator and becomes Unknown, as does "==10", because only the spellings in OperatorsByText
// count.
std::optional<AdSegmentationOperatorInfo> AdSegmentationOperator::Resolve(const std::string& condition) {
    try {
        std::string op;
        for (const char character : condition) {
            if (kOperatorCharacters.find(character) != std::string_view::npos) op += character;
        }
        const size_t numberStart = condition.find_first_not_of(kOperatorCharacters);
        // A condition made only of operator characters has no number; the test keeps substr from
        // throwing on npos.
        const std::string_view number =
            numberStart == std::string::npos ? std::string_view() : std::string_view(condition).substr(numberStart);
        // A number that cannot be parsed counts as 0, so ">" alone means more than 0.
        return AdSegmentationOperatorInfo{TryParseInt(number, NumberStyle::Any).value_or(0),
                                          OperatorTypeFromString(op)};
    } catch (const std::exception& error) {
        ZQ::Ads.Log(Concat("Cannot create dimension ", error.what()));
        return std::nullopt;
    }
}

bool AdSegmentationDimension::Valid(int value) const {
    // The player's value stands on the left: "<5" holds for a player at 3.
    return AdSegmentationOperator::Validate(Operator, value, Value);
}

void AdSegmentationManager::UpdateConfiguration(std::string_view jsonData) {
    // Cleared before parsing, so after a document that fails to parse there are no tiers and
    // GetPlayerTier returns null.
    Tiers.clear();
    try {
        const engine::Value document = engine::Json::Parse(jsonData);
        for (const engine::Value& entry : document.At("AdConfiguration").At("Tiers").AsList()) {
            // Stays empty when TierFrom throws, so a half-built tier never reaches the list and
            // the next entry is still read.
            std::optional<AdSegmentationTier> tier;
            try {
                tier = TierFrom(entry);
            } catch (const std::exception& error) {
                ZQ::Ads.Log(Concat("Cannot create tier ", error.what()));
            }
            if (tier) {
                Tiers.push_back(std::move(*tier));
            } else {
                ZQ::Ads.Warn(Concat("Cannot create tier from data ", entry.ToString()));
            }
        }
    } catch (const std::exception& error) {
        ZQ::Ads.Log(Concat("Cannot update AdSegmentationManager ", error.what()));
    }
}

void AdSegmentationManager::UpdateDimensions(const std::vector<AdDimension>& dimensions) {
    // Merges into the stored values: a name given again is replaced, and a name left out keeps its
    // earlier value.
    for (const AdDimension& dimension : dimensions) Dimensions.insert_or_assign(dimension.Name, dimension);
}

// The pointer leads into Tiers and holds only until the next UpdateConfiguration. Null means
// either that no tier fits or that the fitting one is held back by a Control condition.
const AdSegmentationTier* AdSegmentationManager::GetPlayerTier() const {
    for (const AdSegmentationTier& tier : Tiers) {
        bool allHold = true;
        bool filtersHold = true;
        for (const AdSegmentationDimension& dimension : tier.Dimensions) {
            const auto player = Dimensions.find(dimension.Name);
            if (player == Dimensions.end()) {
                ZQ::Ads.Log(Concat("Testing ", dimension.Name, " NO local dimension found == False"));
                // A value the player lacks fails the filters too, even when the dimension is a
                // Control one, so the search moves on to the next tier. The loop still runs to its
                // end, which logs a result for each dimension.
                allHold = filtersHold = false;
                continue;
            }
            const bool holds = dimension.Valid(player->second.Value);
            ZQ::Ads.Log(Concat("Testing ", dimension.Name, " of ", dimension.Value, " with operator ",
                               EnumName(dimension.Operator), " of value ", player->second.Value,
                               " == ", holds ? "True" : "False"));
            if (!holds) {
                allHold = false;
                if (dimension.Type == AdSegmentationDimensionType::Filter) filtersHold = false;
            }
        }
        // A tier without dimensions holds for every player, so tiers listed after it are never
        // reached.
        if (allHold) return &tier;
        // Ends the search instead of trying later tiers. Say the first tier has the filter Level
        // ">=10" and the control Wait ">=60", and the second has no conditions. A player with
        // Level 12 and Wait 30 gets null, not the second tier; one with Level 8 fails the filter
        // and gets the second.
        if (filtersHold) {
            ZQ::Ads.Log(Concat("Selected tier ", tier.Name, " - Except timer values!"));
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace Tarvo::Ads::Segmentation
