// How the first shark's game is paced: how soon it finds food, starves, grows and pays for the second shark.

#include "BenchGame.h"
#include "FeelSeeds.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/eating/Edible.h"
#include "run/map/MapManager.h"
#include "run/player/Player.h"
#include "run/state/EdiblesManager.h"
#include "run/state/GameLogic.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"

namespace {

constexpr int kSeeds = 20;
constexpr int kMostRuns = 30;
constexpr float kLongestRun = 600;  // seconds
constexpr int kUpgradeKinds = 3;
// Three kinds bought in turn make this five levels of each.
constexpr int kUpgradesToUnlock = 15;
constexpr float kPlayPlaneDepth = 3;
constexpr float kShallowsDepth = 30;

// The shallows are also sampled along this line, one place after another.
constexpr float kWestEnd = -780, kEastEnd = 1260, kSampleStep = 20, kSampleHeight = -10;
constexpr float kAboveAllLand = 60;
constexpr int kFramesToSettle = 90;
constexpr const char* kMap = "Basic Map";

// Times, counts and shares are all doubles, so that ReportSpread can take any of them by member
// pointer. The time to food starts at the longest run, so a run that never shows food reports 600.
struct Run {
    double secondsToFood = kLongestRun;
    double seconds = 0, eats = 0, coins = 0, growth = 0, upgrades = 0;
    double coinsForSurviving = 0, missionsDone = 0;
    double secondsInShallows = 0, foodOnScreen = 0, foodAScreenAway = 0;  // shares of the time in the shallows
    double longestWithoutFood = 0, longestWithNothingNear = 0;            // seconds on end in the shallows
    double nothingNearAtX = 0, nothingNearAtY = 0;                        // where the second of these began
};

struct Career {
    double runsToFullSize = 0, runsToMap = 0, runsToSecondShark = 0, minutes = 0, gems = 0, gemsShort = 0;
};

/// Called before each frame of a run: who plays it.
using Playing = void (*)();

// These are counts of sampled places, so the last two are to be read against the first.
struct Shallows {
    double places = 0, withFoodOnScreen = 0, withFoodAScreenAway = 0;
};

/// Whether the shark could eat something that is at most so many screens outside the picture.
bool IsFoodWithin(float screens) {
    return std::ranges::any_of(Tarvo::Edibles::EdiblesManager::Instance()->Edibles(), [=](const Handle<Edible>& food) {
        if (!food || !food->GetGameObject()->ActiveInHierarchy() || !food->CanBeEatenByPlayerSharkType()) return false;
        const Vector3 place = food->GetTransform()->Position();
        // Food more than 3 units in front of or behind the play plane is left out, even where the
        // picture shows it.
        if (food->m_healthForKilling <= 0 || std::abs(place.z) > kPlayPlaneDepth) return false;
        const Vector3 seen = Camera::Main()->WorldToViewportPoint(place);
        // The picture spans 0 to 1 with its centre at 0.5. Food at x 1.3 and y 0.5 is 0.8 from the
        // centre: too far for 0 screens, whose limit is 0.5, but within 1 screen, whose limit is
        // 1.5.
        return std::max(std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)) <= 0.5f + screens;
    });
}

bool IsInTheShallows() {
    const auto areas = AreaTransitionManager::Instance();
    // Without an area manager the shark counts as being on the main map. A transition between
    // areas counts as being elsewhere.
    if (areas && (areas->currentArea() != Area::MainMap || areas->currentTransition())) return false;
    const float depth = GameLogic::player()->GetCurrentDepth();
    return depth > 0 && depth < kShallowsDepth && !GameLogic::player()->isInCinematic();
}

/// Counts the time in the shallows and how much of it had food near.
class FoodWatch {
public:
    explicit FoodWatch(Run& run) : m_run(run) {}

    // To be called once after each frame, since it adds that frame's time step. Time outside the
    // shallows neither lengthens nor ends a stretch without food.
    void Frame() {
        if (!IsInTheShallows()) return;
        const double step = Time::Delta();
        m_run.secondsInShallows += step;
        const bool seen = IsFoodWithin(0);
        m_run.foodOnScreen += seen ? step : 0;
        // Food on screen is also within one screen, so this share is never below the one for food
        // on screen.
        const bool near = IsFoodWithin(1);
        m_run.foodAScreenAway += near ? step : 0;
        m_withoutFood = seen ? 0 : m_withoutFood + step;
        m_run.longestWithoutFood = std::max(m_run.longestWithoutFood, m_withoutFood);
        // A stretch of zero means that a new one begins here. This must come before the stretch is
        // lengthened below, or its starting place would be missed.
        if (!near && m_withNothingNear == 0) m_nothingNearFrom = GameLogic::player()->position();
        m_withNothingNear = near ? 0 : m_withNothingNear + step;
        if (m_withNothingNear > m_run.longestWithNothingNear) {
            m_run.longestWithNothingNear = m_withNothingNear;
            m_run.nothingNearAtX = m_nothingNearFrom.x;
            m_run.nothingNearAtY = m_nothingNearFrom.y;
        }
    }

    // Turns the two sums of seconds into shares: 30 of 120 seconds become 0.25. A run that never
    // was in the shallows keeps its zeros, which avoids dividing by zero.
    ~FoodWatch() {
        if (m_run.secondsInShallows <= 0) return;
        m_run.foodOnScreen /= m_run.secondsInShallows;
        m_run.foodAScreenAway /= m_run.secondsInShallows;
    }

private:
    Run& m_run;
    double m_withoutFood = 0, m_withNothingNear = 0;
    Vector3 m_nothingNearFrom{};
};

int UpgradesBought() {
    const SharkProgress& progress = SharkStats::OfRoot()->CurrentStats()->m_progress;
    return progress.biteLevel + progress.speedLevel + progress.boostLevel;
}

int MissionsDone() {
    const auto& missions = Rozu::_Instance->_MissionAchievementsManager;
    return MissionAchievementsManager::GetNumMissionsComplete(false, missions->GetCurrentSharkMissions());
}

bool HasTheMap() { return MapManager::HasBoughtMapItem(kMap); }

/// Buys the three kinds in turn, while the coins last, until the next shark's condition is met.
void BuyUpgrades() {
    // The total tells whose turn it is: after 4 upgrades, 4 % 3 picks kind 1. The first one too
    // dear ends the buying, even if another kind would be cheaper. Levels come from the current
    // shark but purchases go to the reef shark, so the two must be the same.
    const auto shop = BuyingProgress::Instance();
    for (int bought = UpgradesBought(); bought < kUpgradesToUnlock; ++bought) {
        const int kind = bought % kUpgradeKinds;
        if (shop->GetSharkUpgradeCoins(SharkType::reef, kind) > SharkStats::OfRoot()->Currency) return;
        shop->BuySharkUpgrade(SharkType::reef, kind, [](bool) {});
    }
}

/// Pays for the map, as its card in the shop does, when the coins cover it.
bool BuyTheMap() {
    const Ref<ShopItem> map = Rozu::_Instance->_ShopManager->GetItemFromName(kMap);
    if (map->DiscountedPrice() > SharkStats::OfRoot()->Currency) return false;
    BuyingProgress::Instance()->BuyItem(map);
    // Paying and adding to the inventory are separate steps; the item is added only after the
    // price check above has passed.
    App::inventoryManager()->AddItemToInventory(map->id, 1, true);
    return true;
}

/// As a player spends: the first coins on upgrades, then the map, saving for it, then upgrades again.
void Spend() {
    // With no upgrades yet, the coins go to upgrades. After that, a missing map is bought first,
    // and if it is too dear nothing is spent, so the coins are saved. Once the map is there, what
    // is left goes to upgrades.
    if (UpgradesBought() > 0 && !HasTheMap() && !BuyTheMap()) return;
    BuyUpgrades();
}

/// From the Play button to the shark's first death, and back.
Run PlayARun(Playing beforeEachFrame) {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    // Both totals are read before the run starts, so that only what this run adds is counted.
    const int coinsBefore = sharks->Currency;
    const int missionsBefore = MissionsDone();
    Run run;
    tool::EnterRun();
    {
        FoodWatch watch(run);
        // A shark that stays alive is stopped after 600 seconds of game time.
        while (!GameLogic::player()->isDead() && GameLogic::GameTime < kLongestRun) {
            beforeEachFrame();
            RunFrame();
            watch.Frame();
            // Only the first sighting is kept: once it is stored, game time is no longer below it,
            // and the search for food is skipped from then on. Unlike the watch, this looks
            // outside the shallows too.
            if (GameLogic::GameTime < run.secondsToFood && IsFoodWithin(0)) run.secondsToFood = GameLogic::GameTime;
        }
    }
    run.seconds = GameLogic::GameTime;
    run.eats = GameLogic::numEats;
    tool::EndRun();
    // Read after the run has ended, while the time and the eats above are read before that.
    run.coinsForSurviving = GameLogic::survivalBonus;
    run.missionsDone = MissionsDone() - missionsBefore;
    tool::GoToPlayButton();
    // The coins are counted once the game is back at the Play button but before Spend, so
    // purchases do not lower the figure. The upgrades are counted after Spend and are the total so
    // far, not this run's share.
    run.coins = sharks->Currency - coinsBefore;
    run.growth = sharks->CurrentStats()->m_progress.growth();
    Spend();
    run.upgrades = UpgradesBought();
    return run;
}

// Popups are closed so that they do not hold up the run, but nobody steers the shark.
Run LeaveAlone() { return PlayARun(tool::ClosePopup); }

Run LetTheBotPlay() { return PlayARun(tool::KeepBotPlaying); }

Run LetANewcomerPlay() { return PlayARun(tool::KeepNewcomerPlaying); }

/// Runs until the second shark is released for buying and its coins are there. A figure that reaches `kMostRuns`
/// means that many runs or more.
Career PlayUntilTheSecondShark(Playing player) {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    const Ref<SharkRecord> second = sharks->GetStats(SharkType::mako);
    Career career;
    // At least one run is played. Runs are counted before the test, so the loop stops after the
    // 30th even if the shark is still out of reach.
    do {
        if (sharks->CurrentStats()->m_progress.growth() < 1) ++career.runsToFullSize;
        // Looks at the state before each run. If the map is bought after the third run, this was
        // true before runs 1, 2 and 3, and the figure is 3.
        if (!HasTheMap()) ++career.runsToMap;
        career.minutes += PlayARun(player).seconds / 60;
    } while (++career.runsToSecondShark < kMostRuns &&
             (!SharkStats::canUnlockBuyNextShark(sharks->CurrentStats()->m_progress) ||
              sharks->Currency < second->PriceInCoins()));
    career.gems = sharks->PremiumCurrency;
    // Negative when the player has more gems than the price.
    career.gemsShort = second->PriceInGems() - career.gems;
    return career;
}

Shallows VisitTheShallows() {
    tool::EnterRun();
    // The shark must survive the whole tour, as the loop does not check whether it has died.
    GameLogic::player()->IsGodMode = true;
    Shallows shallows;
    // From -780 to 1260 in steps of 20 there are at most 2040 / 20 + 1 = 103 places.
    for (float x = kWestEnd; x <= kEastEnd; x += kSampleStep) {
        // Looks for ground from height 60 over a distance of 60 + 10 + 1 = 71, just past the
        // sample height of -10. Finding any means that land is in the way, so the place is skipped
        // and not counted.
        if (GameLogic::GetGroundHeight({x, kAboveAllLand, 0}, kAboveAllLand - kSampleHeight + 1) !=
            GameLogic::InvalidGroundHeight) {
            continue;
        }
        GameLogic::player()->GetTransform()->SetPosition({x, kSampleHeight, 0});
        tool::ClosePopup();
        // Gives the surroundings time to adapt to the jump before food is looked for.
        tool::RunFrames(kFramesToSettle);
        ++shallows.places;
        // The bool adds 1 or 0 to the count.
        shallows.withFoodOnScreen += IsFoodWithin(0);
        shallows.withFoodAScreenAway += IsFoodWithin(1);
    }
    return shallows;
}

void ReportFood(tool::Bench& bench, const std::vector<Run>& runs) {
    tool::ReportSpread(bench, "food_on_screen_s", runs, &Run::secondsToFood, "s");
    tool::ReportSpread(bench, "shallows_s", runs, &Run::secondsInShallows, "s");
    tool::ReportSpread(bench, "shallows_food_on_screen", runs, &Run::foodOnScreen, "share");
    tool::ReportSpread(bench, "shallows_food_a_screen_away", runs, &Run::foodAScreenAway, "share");
    tool::ReportSpread(bench, "shallows_longest_without_food_on_screen_s", runs, &Run::longestWithoutFood, "s");
    tool::ReportSpread(bench, "shallows_longest_with_no_food_a_screen_away_s", runs, &Run::longestWithNothingNear, "s");
    // The place comes from the single worst run of all the seeds, not from a spread, as a middle
    // value of positions would point nowhere in particular. There must be at least one run.
    const auto worst = std::ranges::max_element(runs, {}, &Run::longestWithNothingNear);
    // With no such stretch in any run there is no place to report, and the zeros would look like
    // one.
    if (worst->longestWithNothingNear <= 0) return;
    bench.Report("shallows_with_no_food_a_screen_away_worst_at_x", worst->nothingNearAtX, "units");
    bench.Report("shallows_with_no_food_a_screen_away_worst_at_y", worst->nothingNearAtY, "units");
}

void ReportFirstRuns(tool::Bench& bench, Run (*play)()) {
    // The player is passed in as a function, so the bot and the newcomer are reported under the
    // same names and can be compared.
    const std::vector<Run> runs = tool::ForEachSeed(kSeeds, play);
    tool::ReportSpread(bench, "run_s", runs, &Run::seconds, "s");
    tool::ReportSpread(bench, "eats", runs, &Run::eats);
    tool::ReportSpread(bench, "growth", runs, &Run::growth);
    tool::ReportSpread(bench, "coins", runs, &Run::coins);
    tool::ReportSpread(bench, "coins_for_surviving", runs, &Run::coinsForSurviving);
    tool::ReportSpread(bench, "missions_done", runs, &Run::missionsDone);
    tool::ReportSpread(bench, "upgrades", runs, &Run::upgrades);
    ReportFood(bench, runs);
}

void ReportCareers(tool::Bench& bench, Playing player) {
    // One seed can take up to 30 runs of about 600 seconds each, or some 300 minutes of game time.
    const std::vector<Career> careers = tool::ForEachSeed(kSeeds, [=] { return PlayUntilTheSecondShark(player); });
    tool::ReportSpread(bench, "runs_to_full_size", careers, &Career::runsToFullSize);
    tool::ReportSpread(bench, "runs_to_map", careers, &Career::runsToMap);
    tool::ReportSpread(bench, "runs_to_second_shark", careers, &Career::runsToSecondShark);
    tool::ReportSpread(bench, "minutes_played", careers, &Career::minutes, "min");
    tool::ReportSpread(bench, "gems_by_then", careers, &Career::gems);
    tool::ReportSpread(bench, "gems_short_of_its_price", careers, &Career::gemsShort);
}

}  // namespace

BENCH("feel left alone") {
    const std::vector<Run> runs = tool::ForEachSeed(kSeeds, LeaveAlone);
    // The length of the run serves as the time to starve, so a shark that outlives the limit shows
    // up as about 600.
    tool::ReportSpread(bench, "starves_s", runs, &Run::seconds, "s");
    ReportFood(bench, runs);
}

BENCH("feel first run") { ReportFirstRuns(bench, LetTheBotPlay); }

BENCH("feel first run of a newcomer") { ReportFirstRuns(bench, LetANewcomerPlay); }

BENCH("feel second shark") { ReportCareers(bench, tool::KeepBotPlaying); }

BENCH("feel second shark of a newcomer") { ReportCareers(bench, tool::KeepNewcomerPlaying); }

BENCH("feel shallows") {
    // Each seed makes the whole tour, so the spread shows how much the food near the same places
    // varies.
    const std::vector<Shallows> seeds = tool::ForEachSeed(kSeeds, VisitTheShallows);
    tool::ReportSpread(bench, "places", seeds, &Shallows::places);
    tool::ReportSpread(bench, "with_food_on_screen", seeds, &Shallows::withFoodOnScreen);
    tool::ReportSpread(bench, "with_food_a_screen_away", seeds, &Shallows::withFoodAScreenAway);
}
