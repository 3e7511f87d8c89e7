#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Tool.h"

/// What the benches of the game's feel share: new players, one seed each, and the spread of a figure over them.
namespace tool {

/// A new player's game in the data folder of this process, at the Play button of the main menu.
void BootSeed(int seed);

/// Reports the mean, the least and the most of a figure of the results.
template <class Result>
void ReportSpread(Bench& bench, const std::string& name, const std::vector<Result>& results, double Result::* figure,
                  const std::string& unit = "") {
    double sum = 0, least = results.front().*figure, most = least;
    for (const Result& result : results) {
        sum += result.*figure;
        least = std::min(least, result.*figure);
        most = std::max(most, result.*figure);
    }
    bench.Report(name + "_mean", sum / static_cast<double>(results.size()), unit);
    bench.Report(name + "_min", least, unit);
    bench.Report(name + "_max", most, unit);
}

namespace detail {
void* ShareMemory(size_t bytes);
void FreeSharedMemory(void* memory, size_t bytes);
/// Boots seed `index + 1` in a forked child and calls `play(index)` there.
void ForkSeeds(int seeds, const std::function<void(int index)>& play);
}  // namespace detail

/// Plays `play` once for each seed from 1 to `seeds`, each in a process of its own and several at a time. `play` may
/// take the seed's index, from 0.
template <class Play>
auto ForEachSeed(int seeds, Play play) {
    constexpr bool kTakesIndex = std::is_invocable_v<Play, int>;
    using Result = std::conditional_t<kTakesIndex, std::invoke_result<Play, int>, std::invoke_result<Play>>::type;
    const size_t bytes = seeds * sizeof(Result);
    const auto results = static_cast<Result*>(detail::ShareMemory(bytes));
    detail::ForkSeeds(seeds, [&](int index) {
        if constexpr (kTakesIndex) {
            results[index] = play(index);
        } else {
            results[index] = play();
        }
    });
    std::vector<Result> copies(results, results + seeds);
    detail::FreeSharedMemory(results, bytes);
    return copies;
}

}  // namespace tool
