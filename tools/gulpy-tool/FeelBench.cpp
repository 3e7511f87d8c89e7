// How the first shark's game is paced: how soon it finds food, starves, grows and pays for the second shark.

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "BenchGame.h"
#include "Tool.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "main/Startup.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/EdiblesManager.h"
#include "run/state/GameLogic.h"
#include "shop/buying/BuyingProgress.h"

namespace {

constexpr int kSeeds = 20;
constexpr int kCareers = 5;
constexpr int kMostRuns = 15;
constexpr float kLongestRun = 600;  // seconds
constexpr int kUpgradeKinds = 3;
constexpr int kUpgradesToUnlock = 15;
constexpr float kPlayPlaneDepth = 3;

// The shallows are sampled along this line.
constexpr float kWestEnd = -780, kEastEnd = 1260, kSampleStep = 20, kSampleHeight = -10;
constexpr float kAboveAllLand = 60;
constexpr int kFramesToSettle = 90;

struct Run {
    double secondsToFood = kLongestRun;
    double seconds = 0, eats = 0, coins = 0, growth = 0, upgrades = 0;
};

struct Career {
    double runsToFullSize = 0, runsToSecondShark = 0, minutes = 0, gems = 0;
};

struct Shallows {
    double places = 0, withFoodOnScreen = 0, withFoodAScreenAway = 0;
};

void Boot(int seed) {
    Paths::SetRoot(Paths::Data() / std::to_string(getpid()));
    startup::Begin({.seed = seed, .headless = true, .development = true});
    Log::SetPrintLevel(LogLevel::Error);
    startup::LoadFirstScene();
    tool::GoToPlayButton();
}

void WaitForAPlayer() {
    int status = 0;
    if (wait(&status) < 0 || status != 0) throw StateError("A seeded game failed");
}

/// Gives each seed a new player in a process of its own, several at a time.
template <class Result>
std::vector<Result> ForEachSeed(int seeds, Result (*play)()) {
    const size_t bytes = seeds * sizeof(Result);
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw StateError("No memory to share");
    const auto results = static_cast<Result*>(shared);
    const int atOnce = std::clamp<int>(std::thread::hardware_concurrency() / 2, 1, seeds);
    for (int index = 0; index < seeds; ++index) {
        if (index >= atOnce) WaitForAPlayer();
        if (fork() != 0) continue;
        try {
            Boot(index + 1);
            results[index] = play();
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            fmt::print(stderr, "Seed {}: {}\n", index + 1, error.what());
            _exit(EXIT_FAILURE);
        }
    }
    for (int running = atOnce; running > 0; --running) WaitForAPlayer();
    std::vector<Result> copies(results, results + seeds);
    munmap(shared, bytes);
    return copies;
}

/// Whether the shark could eat something that is at most so many screens outside the picture.
bool IsFoodWithin(float screens) {
    return std::ranges::any_of(Tarvo::Edibles::EdiblesManager::Instance()->Edibles(), [=](const Handle<Edible>& food) {
        if (!food || !food->GetGameObject()->ActiveInHierarchy() || !food->CanBeEatenByPlayerSharkType()) return false;
        const Vector3 place = food->GetTransform()->Position();
        if (food->m_healthForKilling <= 0 || std::abs(place.z) > kPlayPlaneDepth) return false;
        const Vector3 seen = Camera::Main()->WorldToViewportPoint(place);
        return std::max(std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)) <= 0.5f + screens;
    });
}

int UpgradesBought() {
    const SharkProgress& progress = SharkStats::OfRoot()->CurrentStats()->m_progress;
    return progress.biteLevel + progress.speedLevel + progress.boostLevel;
}

/// Buys the three kinds in turn, while the coins last, until the next shark's condition is met.
void BuyUpgrades() {
    const auto shop = BuyingProgress::Instance();
    for (int bought = UpgradesBought(); bought < kUpgradesToUnlock; ++bought) {
        const int kind = bought % kUpgradeKinds;
        if (shop->GetSharkUpgradeCoins(SharkType::reef, kind) > SharkStats::OfRoot()->Currency) return;
        shop->BuySharkUpgrade(SharkType::reef, kind, [](bool) {});
    }
}

/// From the Play button to the shark's first death, and back.
Run PlayARun(void (*beforeEachFrame)()) {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    const int coinsBefore = sharks->Currency;
    Run run;
    tool::EnterRun();
    while (!GameLogic::player()->isDead() && GameLogic::GameTime < kLongestRun) {
        beforeEachFrame();
        RunFrame();
        if (GameLogic::GameTime < run.secondsToFood && IsFoodWithin(0)) run.secondsToFood = GameLogic::GameTime;
    }
    run.seconds = GameLogic::GameTime;
    run.eats = GameLogic::numEats;
    tool::EndRun();
    tool::GoToPlayButton();
    run.coins = sharks->Currency - coinsBefore;
    run.growth = sharks->CurrentStats()->m_progress.growth();
    BuyUpgrades();
    run.upgrades = UpgradesBought();
    return run;
}

Run LeaveAlone() { return PlayARun(tool::ClosePopup); }

Run LetTheBotPlay() { return PlayARun(tool::KeepBotPlaying); }

Career PlayUntilTheSecondShark() {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    const Ref<SharkRecord> second = sharks->GetStats(SharkType::mako);
    Career career;
    do {
        if (sharks->CurrentStats()->m_progress.growth() < 1) ++career.runsToFullSize;
        career.minutes += LetTheBotPlay().seconds / 60;
    } while (++career.runsToSecondShark < kMostRuns &&
             (!SharkStats::canUnlockBuyNextShark(sharks->CurrentStats()->m_progress) ||
              sharks->Currency < second->PriceInCoins()));
    career.gems = sharks->PremiumCurrency;
    return career;
}

Shallows VisitTheShallows() {
    tool::EnterRun();
    GameLogic::player()->IsGodMode = true;
    Shallows shallows;
    for (float x = kWestEnd; x <= kEastEnd; x += kSampleStep) {
        if (GameLogic::GetGroundHeight({x, kAboveAllLand, 0}, kAboveAllLand - kSampleHeight + 1) !=
            GameLogic::InvalidGroundHeight) {
            continue;
        }
        GameLogic::player()->GetTransform()->SetPosition({x, kSampleHeight, 0});
        tool::ClosePopup();
        tool::RunFrames(kFramesToSettle);
        ++shallows.places;
        shallows.withFoodOnScreen += IsFoodWithin(0);
        shallows.withFoodAScreenAway += IsFoodWithin(1);
    }
    return shallows;
}

template <class Result>
void ReportSpread(tool::Bench& bench, const std::string& name, std::vector<Result> results, double Result::* figure) {
    std::ranges::sort(results, {}, figure);
    bench.Report(name + "_min", results.front().*figure, "");
    bench.Report(name + "_p50", results[results.size() / 2].*figure, "");
    bench.Report(name + "_max", results.back().*figure, "");
}

}  // namespace

BENCH("feel left alone") {
    const std::vector<Run> runs = ForEachSeed(kSeeds, LeaveAlone);
    ReportSpread(bench, "food_on_screen_s", runs, &Run::secondsToFood);
    ReportSpread(bench, "starves_s", runs, &Run::seconds);
}

BENCH("feel first run") {
    const std::vector<Run> runs = ForEachSeed(kSeeds, LetTheBotPlay);
    ReportSpread(bench, "run_s", runs, &Run::seconds);
    ReportSpread(bench, "eats", runs, &Run::eats);
    ReportSpread(bench, "growth", runs, &Run::growth);
    ReportSpread(bench, "coins", runs, &Run::coins);
    ReportSpread(bench, "upgrades", runs, &Run::upgrades);
}

BENCH("feel second shark") {
    const std::vector<Career> careers = ForEachSeed(kCareers, PlayUntilTheSecondShark);
    ReportSpread(bench, "runs_to_full_size", careers, &Career::runsToFullSize);
    ReportSpread(bench, "runs_to_second_shark", careers, &Career::runsToSecondShark);
    ReportSpread(bench, "minutes_played", careers, &Career::minutes);
    ReportSpread(bench, "gems_by_then", careers, &Career::gems);
}

BENCH("feel shallows") {
    const Shallows shallows = ForEachSeed(1, VisitTheShallows).front();
    bench.Report("places", shallows.places, "");
    bench.Report("with_food_on_screen", shallows.withFoodOnScreen, "");
    bench.Report("with_food_a_screen_away", shallows.withFoodAScreenAway, "");
}
