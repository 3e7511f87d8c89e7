#include "engine/core/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

TEST(Workers, EachIndexIsDoneOnceAndTheFirstFaultComesBackAfterTheRest) {
    for (size_t count : {0, 1, 3, 100}) {
        std::vector<std::atomic<int>> done(count);
        Workers::ForEach(count, [&](size_t index) { ++done[index]; });
        for (const auto& times : done) EXPECT_EQ(times, 1) << count;
    }

    std::atomic<int> finished = 0;
    auto failing = [&](size_t index) {
        if (index % 10 == 3) throw std::runtime_error("piece " + std::to_string(index));
        ++finished;
    };
    EXPECT_THROW(Workers::ForEach(50, failing), std::runtime_error);
    EXPECT_EQ(finished, 45);
}

}  // namespace
}  // namespace engine
