// What a new player scores in a duel's three minutes with each shark as bought. The duel server's opponent scores
// about that much against a player whose own duel scores it does not know yet.

#include <fmt/format.h>

#include <algorithm>

#include "BenchGame.h"
#include "FeelSeeds.h"
#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/Frame.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {

constexpr int kSeedsPerShark = 5;
constexpr double kDuelSeconds = 180;

struct DuelRun {
    double score = 0;
    double seconds = 0;
    bool played = false;  // false where the game stood in the player's way
};

std::vector<SharkType> Sharks() {
    std::vector<SharkType> sharks = EnumValues<SharkType>();
    std::erase(sharks, SharkType::none);
    return sharks;
}

/// A new player's first run, then a run with the shark until it dies or a duel's time is up.
DuelRun PlayADuelsLength(SharkType shark) {
    try {
        tool::ChooseShark(shark);
    } catch (const StateError& error) {
        fmt::print(stderr, "{}: {}\n", EnumName(shark), error.what());
        return {};
    }
    tool::EnterRun();
    while (!GameLogic::player()->isDead() && GameLogic::GameTime < kDuelSeconds) {
        tool::KeepNewcomerPlaying();
        RunFrame();
    }
    return {static_cast<double>(GameLogic::playerScore()), GameLogic::GameTime, true};
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

/// Seeds 1 to 5 play the first shark, 6 to 10 the second, and so on.
BENCH("feel duel scores") {
    const std::vector<SharkType> sharks = Sharks();
    const std::vector<DuelRun> runs =
        tool::ForEachSeed(static_cast<int>(sharks.size()) * kSeedsPerShark,
                          [&sharks](int index) { return PlayADuelsLength(sharks.at(index / kSeedsPerShark)); });
    for (size_t shark = 0; shark < sharks.size(); ++shark) {
        std::vector<double> scores, seconds;
        for (int seed = 0; seed < kSeedsPerShark; ++seed) {
            const DuelRun& run = runs[shark * kSeedsPerShark + seed];
            if (!run.played) continue;
            scores.push_back(run.score);
            seconds.push_back(run.seconds);
        }
        const std::string name(EnumName(sharks[shark]));
        bench.Report(name + "_runs", static_cast<double>(scores.size()), "");
        if (scores.empty()) continue;
        bench.Report(name + "_score_median", Median(scores), "");
        bench.Report(name + "_score_min", *std::ranges::min_element(scores), "");
        bench.Report(name + "_score_max", *std::ranges::max_element(scores), "");
        bench.Report(name + "_run_s_median", Median(seconds), "s");
    }
}
