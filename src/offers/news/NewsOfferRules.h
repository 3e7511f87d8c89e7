#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "offers/news/NewsOffer.h"

/// The rules that the news offers and the news promotions share, over a table of either.
namespace NewsOfferRules {

using State = NewsOffer::AvailabilityState;

/// Whole seconds from `now` to the offer's end, cut toward zero, and kept within what an int holds: an end in a far
/// year is a long time, not a negative one.
inline int SecondsLeft(const NewsOffer& offer, const DateTime& now) {
    const double seconds = (offer.endDateTime - now).TotalSeconds();
    return static_cast<int>(
        std::clamp(seconds, double{std::numeric_limits<int>::min()}, double{std::numeric_limits<int>::max()}));
}

/// Pending before its start; expired past its end, when its view counts go, or at its view limit; then purchased
/// when its key was bought; otherwise active while the player is in its segment.
inline State Availability(NewsOffer& offer, const std::vector<std::string>& purchased,
                          const std::function<void()>& saveList, const std::function<bool()>& meetsCriteria) {
    const DateTime now = DateTime::Now();
    if (now < offer.startDateTime) return State::Pending;
    if (now > offer.endDateTime) {
        engine::Preferences::DeleteKey(Concat(offer.sku, "NumViews"));
        engine::Preferences::DeleteKey(Concat(offer.sku, "TimeSinceShown"));
        saveList();
        return State::Expired;
    }
    if (offer.maxViews >= 1 && offer.numberOfViews >= offer.maxViews) return State::Expired;
    if (std::ranges::find(purchased, offer.sku) != purchased.end()) return State::Purchased;
    return meetsCriteria() ? State::Active : State::Pending;
}

/// The active ones, highest priority first, after the states that may still change are worked out again; `first`
/// and `all` name them for the reports.
template <class Record>
std::vector<Ref<Record>> Listing(const std::map<std::string, Ref<Record>, std::less<>>& table,
                                 const std::function<State(Record&)>& stateOf, std::string& first, std::string& all) {
    std::vector<Ref<Record>> listed;
    for (const auto& [key, record] : table) {
        if (record->availableState == State::Pending || record->availableState == State::Active) {
            record->availableState = stateOf(*record);
        }
        if (record->availableState == State::Active) listed.push_back(record);
    }
    std::ranges::stable_sort(listed, std::greater{}, &NewsOffer::priority);
    std::vector<std::string> keys;
    for (const Ref<Record>& record : listed) keys.push_back(record->sku);
    first = keys.empty() ? "" : keys.front();
    all = engine::Text::Join(",", keys);
    return listed;
}

/// The first of the highest priority above -1; none for none.
template <class Record>
Ref<Record> Highest(const std::vector<Ref<Record>>& listed) {
    Ref<Record> chosen;
    int highest = -1;
    for (const Ref<Record>& record : listed) {
        if (record->priority > highest) {
            chosen = record;
            highest = record->priority;
        }
    }
    return chosen;
}

/// The smallest whole number of seconds, at least 1, to the end of one of them; 0 for none.
template <class Record>
int MinimumTimeLeft(const std::vector<Ref<Record>>& listed) {
    const DateTime now = DateTime::Now();
    int smallest = 0;
    for (const Ref<Record>& record : listed) {
        const int left = SecondsLeft(*record, now);
        if (left >= 1 && (smallest == 0 || left < smallest)) smallest = left;
    }
    return smallest;
}

}  // namespace NewsOfferRules
