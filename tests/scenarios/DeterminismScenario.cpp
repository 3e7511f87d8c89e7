#include <algorithm>

#include "app/catalog/SharkStats.h"
#include "engine/core/Random.h"
#include "engine/input/InjectInput.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "support/Soak.h"

namespace {

constexpr int kFiveMinutes = 300;
constexpr std::uint64_t kInputSeed = 7;

/// Numbers are written in full, so that the last bit counts.
std::string DescribeState() {
    const Tarvo::Player& shark = *GameLogic::player();
    std::string creatures;
    for (const Handle<SpawnedObject>& creature : FindComponents<SpawnedObject>()) {
        const Vector3 place = creature->GetTransform()->Position();
        creatures += fmt::format("{} {} {} {};", creature->Name(), place.x, place.y, place.z);
    }
    RandomGenerator dice = Random::Shared();
    return fmt::format("frame {}, shark at {} {}, health {}, score {}, eaten {}, coins {}, creatures {:x}, dice {:x}",
                       Time::FrameCount(), shark.position().x, shark.position().y, shark.healthPower(),
                       GameLogic::playerScore(), GameLogic::numEats, SharkStats::OfRoot()->Currency,
                       std::hash<std::string>()(creatures), dice());
}

/// Leaves holes all over the heap, so that anything ordered by its address comes out in another order.
std::vector<std::string> LitterTheHeap(std::uint64_t seed) {
    RandomGenerator dice(seed);
    std::vector<std::string> litter;
    for (int i = 0; i < 20'000; ++i) litter.emplace_back(dice.Range(16, 2000), ' ');
    std::ranges::shuffle(litter, dice);
    litter.resize(litter.size() / 2);
    return litter;
}

/// A new player, steering by the same keys every time. Gives the state after each second.
std::vector<std::string> Play(std::uint64_t seed, int seconds, std::uint64_t heapSeed) {
    std::filesystem::remove_all(TestFolder());
    std::filesystem::create_directories(TestFolder());
    const std::filesystem::path file = TestFolder() / "states";
    Game::Session([&] {
        const std::vector<std::string> litter = LitterTheHeap(heapSeed);
        std::ofstream states(file);
        RandomGenerator hands(kInputSeed);
        Game game({.seed = seed});
        game.StartRun();
        for (int second = 0; second < seconds; ++second) {
            game.StartAnewIfDead();
            for (Key key : {Key::W, Key::A, Key::S, Key::D, Key::LeftShift}) {
                hands.Range(0, 2) == 0 ? InjectInput::KeyDown(key) : InjectInput::KeyUp(key);
            }
            RunSeconds(1);
            states << DescribeState() << '\n';
        }
    });
    return Soak::LinesOf(file);
}

}  // namespace

TEST(DeterminismScenario, TheSameSeedAndInputGiveTheSameFiveMinutes) {
    const std::uint64_t seed = Soak::Option("GULPY_REPLAY_SEED", 1);
    const std::vector<std::string> first = Play(seed, kFiveMinutes, 1);
    const std::vector<std::string> second = Play(seed, kFiveMinutes, 2);
    ASSERT_EQ(std::ssize(first), kFiveMinutes);
    ASSERT_EQ(std::ssize(second), kFiveMinutes);
    for (int i = 0; i < kFiveMinutes; ++i) ASSERT_EQ(first[i], second[i]) << "in second " << i + 1;

    EXPECT_NE(Play(seed + 1, 3, 1).at(2), first[2]) << "Another seed must show in the state";
}
