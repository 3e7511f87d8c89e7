#pragma once

#include <functional>
#include <string>

class NestedDictionary;
class NewsOffer;

/// What the news offers and the news promotions read alike: an offer's dates, display, segments, rewards, store
/// product and prices, after its key and its reading rules have passed.
namespace NewsOfferFields {

/// Where the two formats differ.
struct Flavour {
    bool payingUserMayBeBool = true;
    bool displayAndRewardsRequired = false;
    /// Told of each reward whose key the game does not know, with the offer's key.
    std::function<void(const std::string& offerKey, const std::string& itemKey)> onUnknownReward;
    bool* specialSharksAvailable = nullptr;  // where "Segmentation.SpecialSharksAvailable" goes, when read
};

/// Fills the record, whose key and first dates are set; false when the offer is not to be kept. Throws on a value
/// that cannot be read.
bool Read(const NestedDictionary& offer, NewsOffer& record, const Flavour& flavour);

}  // namespace NewsOfferFields
