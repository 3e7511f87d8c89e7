/*
 * Plays a seeded run twice with the same keys and compares the state after each second, so that a
 * difference shows the second in which the two parted. The heap is littered differently for the
 * two plays, which brings out behaviour that hangs on addresses. Play does the work in a session
 * of its own and hands the states back through a file, and a short third play with another seed
 * proves that the state can differ at all.
 */
#include <algorithm>

#include "app/catalog/SharkStats.h"
#include "engine/core/Random.h"
#include "engine/input/InjectInput.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/LightningController.h"
#include "sharks/companions/BabyShark.h"
#include "support/Company.h"
#include "support/Game.h"
#include "support/ProgressLines.h"
#include "support/Soak.h"

namespace {

constexpr int kFiveMinutes = 300;
constexpr int kShortFormOfTheJam = 60;  // seconds; GULPY_REPLAY_SECONDS makes it five minutes
constexpr std::uint64_t kInputSeed = 7;

/// Where a run is played: the ocean as a new player meets it, or the jam's run on the mangrove coast with a baby reef
/// shark and the lightning rain along.
enum class Sea { Ocean, JamWithABabyAndAPower };

/// Numbers are written in full, so that the last bit counts.
std::string DescribeState() {
    const Tarvo::Player& shark = *GameLogic::player();
    std::string creatures;
    // The hash depends on the order in which the creatures are found as well as on their places,
    // so a changed order alone counts as a difference.
    for (const Handle<SpawnedObject>& creature : FindComponents<SpawnedObject>()) {
        const Vector3 place = creature->GetTransform()->Position();
        creatures += fmt::format("{} {} {} {};", creature->Name(), place.x, place.y, place.z);
    }
    std::string company;
    for (const Handle<BabyShark>& baby : FindComponents<BabyShark>()) {
        const Vector3 place = baby->GetTransform()->Position();
        company += fmt::format("{} {} {};", place.x, place.y, place.z);
    }
    for (const Handle<LightningController>& bolt : FindComponents<LightningController>()) {
        const Vector3 place = bolt->GetTransform()->Position();
        company += fmt::format("bolt {} {} {};", place.x, place.y, place.z);
    }
    // A copy draws the number, so that describing the state does not advance the game's own
    // sequence. It still gives away an earlier difference in the number of draws.
    RandomGenerator dice = Random::Shared();
    return fmt::format(
        "frame {}, shark at {} {}, health {}, score {}, eaten {}, coins {}, creatures {:x}, babies and bolts {:x}, "
        "dice {:x}",
        Time::FrameCount(), shark.position().x, shark.position().y, shark.healthPower(), GameLogic::playerScore(),
        GameLogic::numEats, SharkStats::OfRoot()->Currency, std::hash<std::string>()(creatures),
        std::hash<std::string>()(company), dice());
}

/// The jam's run is open from the first return to the main menu.
void EnterTheJamWithABabyAndAPower(Game& game) {
    game.StartRun();
    game.EndRun();
    game.LeaveResults();
    Company::PlayTheJam(game);
    Company::BringABabyAndAPower();
}

/// Leaves holes all over the heap, so that anything ordered by its address comes out in another order.
std::vector<std::string> LitterTheHeap(std::uint64_t seed) {
    // The shuffle makes the half that resize frees lie scattered among the half that stays. The
    // caller has to keep the returned strings, 10,000 of them, or the holes would run together.
    RandomGenerator dice(seed);
    std::vector<std::string> litter;
    for (int i = 0; i < 20'000; ++i) litter.emplace_back(dice.Range(16, 2000), ' ');
    std::ranges::shuffle(litter, dice);
    litter.resize(litter.size() / 2);
    return litter;
}

/// A player steering by the same keys every time. Gives the state after each second.
std::vector<std::string> Play(std::uint64_t seed, int seconds, std::uint64_t heapSeed, Sea sea = Sea::Ocean) {
    // Empties what an earlier play left, so that both plays begin alike.
    std::filesystem::remove_all(TestFolder());
    std::filesystem::create_directories(TestFolder());
    const std::filesystem::path file = TestFolder() / "states";
    Game::Session([&] {
        // Made before the game and held to the session's end, so the game allocates among the
        // holes.
        const std::vector<std::string> litter = LitterTheHeap(heapSeed);
        std::ofstream states(file);
        // Seeded apart from the game: a play with another seed still gets the same keys.
        RandomGenerator hands(kInputSeed);
        Game game({.seed = seed});
        sea == Sea::Ocean ? game.StartRun() : EnterTheJamWithABabyAndAPower(game);
        for (int second = 0; second < seconds; ++second) {
            if (sea == Sea::Ocean) {
                game.StartAnewIfDead();
            } else {
                // A new run starts without the company, so it is brought along again before the
                // check below.
                if (Company::StartTheJamAnewIfDead(game)) Company::BringABabyAndAPower();
                EXPECT_TRUE(Company::IsInTheJam() && Company::IsAlong()) << "in second " << second + 1;
            }
            for (Key key : {Key::W, Key::A, Key::S, Key::D, Key::LeftShift}) {
                hands.Range(0, 2) == 0 ? InjectInput::KeyDown(key) : InjectInput::KeyUp(key);
            }
            RunSeconds(1);
            states << DescribeState() << '\n';
        }
    });
    // Read once the session is over and its stream is closed, with one line for each second
    // played.
    return Soak::LinesOf(file);
}

}  // namespace

TEST(DeterminismScenario, TheSameSeedAndInputGiveTheSameFiveMinutes) {
    AllowTheFirstChargeQueue();
    AllowTheScoresCooldown();
    const std::uint64_t seed = Soak::Option("GULPY_REPLAY_SEED", 1);
    const std::vector<std::string> first = Play(seed, kFiveMinutes, 1);
    const std::vector<std::string> second = Play(seed, kFiveMinutes, 2);
    // The lengths come first, as the loop indexes both lists.
    ASSERT_EQ(std::ssize(first), kFiveMinutes);
    ASSERT_EQ(std::ssize(second), kFiveMinutes);
    for (int i = 0; i < kFiveMinutes; ++i) ASSERT_EQ(first[i], second[i]) << "in second " << i + 1;

    // Index 2 is the third second, the last of a three-second play.
    EXPECT_NE(Play(seed + 1, 3, 1).at(2), first[2]) << "Another seed must show in the state";
}

TEST(DeterminismScenario, TheSameSeedAndInputGiveTheSameJamWithABabyAndAPower) {
    AllowTheFirstChargeQueue();
    const std::uint64_t seed = Soak::Option("GULPY_REPLAY_SEED", 1);
    const int seconds = Soak::Option("GULPY_REPLAY_SECONDS", kShortFormOfTheJam);
    const std::vector<std::string> first = Play(seed, seconds, 1, Sea::JamWithABabyAndAPower);
    const std::vector<std::string> second = Play(seed, seconds, 2, Sea::JamWithABabyAndAPower);
    ASSERT_EQ(std::ssize(first), seconds);
    ASSERT_EQ(std::ssize(second), seconds);
    for (int i = 0; i < seconds; ++i) ASSERT_EQ(first[i], second[i]) << "in second " << i + 1;

    // first[2] needs a replay of three seconds or more.
    EXPECT_NE(Play(seed + 1, 3, 1, Sea::JamWithABabyAndAPower).at(2), first[2])
        << "Another seed must show in the state";
}
