#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Prelude.h"

namespace Tarvo::Ads::Segmentation {

/// A tier holds when all its dimensions hold. When only its filters hold, the search ends without a tier.
ENUM(AdSegmentationDimensionType, Filter, Control);
ENUM(AdSegmentationOperatorType, Unknown, Equals, NotEqual, Less, More, LessOrEqual, MoreOrEqual);

/// One of the player's values.
class AdDimension {
public:
    AdDimension() = default;
    AdDimension(std::string name, int value) : Name(std::move(name)), Value(value) {}

    std::string Name;
    int Value = 0;
};

/// A condition on one of the player's values: `Value` is the threshold.
class AdSegmentationDimension : public AdDimension {
public:
    AdSegmentationDimension(AdSegmentationOperatorType op, std::string name, int value,
                            AdSegmentationDimensionType type = AdSegmentationDimensionType::Filter)
        : AdDimension(std::move(name), value), Operator(op), Type(type) {}

    bool Valid(int value) const;

    AdSegmentationOperatorType Operator = AdSegmentationOperatorType::Unknown;
    AdSegmentationDimensionType Type = AdSegmentationDimensionType::Filter;
};

class AdSegmentationTier {
public:
    explicit AdSegmentationTier(std::string name) : Name(std::move(name)) {}

    void AdDimension(AdSegmentationDimension dimension) { Dimensions.push_back(std::move(dimension)); }

    std::string Name;
    std::vector<AdSegmentationDimension> Dimensions;  // in the document's order
};

struct AdSegmentationOperatorInfo {
    int value = 0;
    AdSegmentationOperatorType type = AdSegmentationOperatorType::Unknown;
};

/// Conditions written as an operator and a whole number: "<=3".
namespace AdSegmentationOperator {
bool Validate(AdSegmentationOperatorType op, int a, int b);
std::optional<AdSegmentationOperatorInfo> Resolve(const std::string& condition);
AdSegmentationOperatorType OperatorTypeFromString(std::string_view op);
}  // namespace AdSegmentationOperator

/// Sorts the player into the first advert tier of the configuration whose conditions the player's values meet.
class AdSegmentationManager {
public:
    void UpdateConfiguration(std::string_view jsonData);
    void UpdateDimensions(const std::vector<AdDimension>& dimensions);
    const AdSegmentationTier* GetPlayerTier() const;

    std::vector<AdSegmentationTier> Tiers;  // in priority order
    std::map<std::string, AdDimension> Dimensions;
};

}  // namespace Tarvo::Ads::Segmentation
