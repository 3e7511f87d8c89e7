#pragma once

#include <functional>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/Prelude.h"

namespace QRV {

/// A value and its weight in a table of chances.
template <class T>
struct OddsValue {
    const T& Value() const { return v; }
    int32_t Odds() const { return odds; }

    T v{};
    int32_t odds = 0;
};

struct OddsInt : OddsValue<int32_t> {
    REGISTERED_STRUCT(OddsInt);
};

struct OddsString : OddsValue<std::string> {
    REGISTERED_STRUCT(OddsString);
};

/// The generator of the offers' draws. It is apart from the one that the game draws from, so that what the main menu
/// offers leaves the runs that follow as they would have been; it starts from the clock at its first draw.
inline RandomGenerator& OddsDraws() {
    static RandomGenerator draws(static_cast<uint64_t>(Clock::UtcTicks()));
    return draws;
}

/// A table of values with weights, from which one is drawn with a chance of its weight over the sum of the weights.
/// A weight of 0 is never drawn, and a value that appears twice adds its weights.
template <class T, class Entry>
struct RandomObject {
    using InclusivePredicate = std::function<bool(const Entry&)>;

    virtual ~RandomObject() = default;

    /// The values in table order.
    std::vector<T> allValues() const {
        std::vector<T> values;
        for (const Entry& entry : oddsValues) values.push_back(entry.Value());
        return values;
    }

    /// `invalid` when no entry that `inclusivePredicate` accepts has a weight.
    virtual T random(T invalid, const InclusivePredicate& inclusivePredicate = nullptr) const {
        std::vector<const Entry*> candidates;
        for (const Entry& entry : oddsValues) {
            if (!inclusivePredicate || inclusivePredicate(entry)) candidates.push_back(&entry);
        }
        const int total = std::accumulate(candidates.begin(), candidates.end(), 1,
                                          [](int sum, const Entry* entry) { return sum + entry->Odds(); });
        if (total == 1) return invalid;
        const int drawn = OddsDraws().Range(1, total);
        int sum = 0;
        for (const Entry* entry : candidates) {
            sum += entry->Odds();
            if (sum >= drawn) return entry->Value();
        }
        return invalid;
    }

    std::vector<Entry> oddsValues;  // in table order
};

struct RandomInt : RandomObject<int32_t, OddsInt> {
    REGISTERED_STRUCT(RandomInt);
};

struct RandomString : RandomObject<std::string, OddsString> {
    REGISTERED_STRUCT(RandomString);
};

}  // namespace QRV
