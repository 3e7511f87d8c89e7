#pragma once

#include "engine/core/Random.h"

namespace QRV {

/// An index that runs round a list of `maxIndex` entries.
class QRVIndexGenerator {
public:
    explicit QRVIndexGenerator(int amount) : maxIndex(amount < 0 ? 0 : amount) {}

    /// Starts at a random entry and returns it.
    int random() {
        curIndex = engine::Random::Range(0, maxIndex);
        return curIndex;
    }
    /// The entry after the current one, wrapping to the first; 0 for an empty list.
    int next() {
        curIndex = maxIndex == 0 ? 0 : (curIndex + 1) % maxIndex;
        return curIndex;
    }

    int curIndex = 0;
    int maxIndex = 0;
};

}  // namespace QRV
