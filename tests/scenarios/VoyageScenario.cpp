#include "app/catalog/SharkStats.h"
#include "engine/core/Random.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/spawning/Spawner.h"
#include "support/Company.h"
#include "support/ProgressLines.h"
#include "support/RunningGame.h"
#include "support/Soak.h"
#include "ui/transitions/Transition.h"

namespace {

constexpr Area kAreas[] = {Area::MainMap,  Area::Arctic,        Area::AlienWorld,
                           Area::CrabCave, Area::VolcanoIsland, Area::Titanic};
constexpr int kShortFormSeconds = 3;
constexpr int kSecondsAtEachPlace = 8;
constexpr int kTriesAtTheGate = 3;
constexpr double kSecondsForTheGateToClose = 2;
constexpr float kOceanReach = 1200;  // the areas lie side by side, further apart than this
constexpr float kAreaReach = 280;

/// The bot takes one shark through every area and then through the jam's sea, with a baby shark and the lightning rain
/// along in every run, and is set down at one spawner after another to meet all that lives there. Errors in the log
/// and the sanitizers are the judges.
class VoyageScenario : public testing::TestWithParam<SharkType> {
protected:
    static AreaTransitionManager& Areas() { return *AreaTransitionManager::Instance(); }
    static Tarvo::Player& Shark() { return *GameLogic::player(); }
    static bool IsUnderWay() { return Areas().currentTransition() || Shark().isInCinematic(); }

    /// A gate that the shark came out of stays shut until it has been swum away from, so this may take a second try.
    void EnterTheGate() {
        for (int tries = 0; tries < kTriesAtTheGate && !Shark().isDead() && !IsUnderWay(); ++tries) {
            TravelTo(Area::MainMap);
            RunSeconds(kSecondsForTheGateToClose);
            RunningGame::PutSharkAt(GameObject::Find("CrabLairEntrance")->GetTransform()->Position());
            if (!RunUntil(IsUnderWay, 1)) RunSeconds(kSecondsForTheGateToClose);
        }
    }

    void TravelTo(Area area) {
        if (area == Area::CrabCave) {
            EnterTheGate();
        } else {
            Areas().CreateVortexAreaTransition(Areas().GetAreaTransition(area), false, Shark().position(), {})->Begin();
        }
        game.WaitUntil(EnumName(area), [&] {
            if (Shark().isDead()) return true;
            game.AnswerPopups();
            return Areas().currentArea() == area && !IsUnderWay();
        });
        arrival = Shark().position();
    }

    void MoveToAnySpawner() {
        const bool inOcean = Areas().currentArea() == Area::MainMap;
        const float middle = inOcean ? 0 : arrival.x;
        const float reach = inOcean ? kOceanReach : kAreaReach;
        std::vector<Vector3> places;
        for (const Handle<Spawner>& spawner : FindComponents<Spawner>()) {
            const Vector3 place = spawner->GetTransform()->Position();
            if (place.z == 0 && std::abs(place.x - middle) < reach) places.push_back(place);
        }
        ASSERT_FALSE(places.empty());
        RunningGame::PutSharkAt(places[dice.Range(0, static_cast<int>(places.size()))] + kUp);
    }

    /// Each new run of the shark gets its company.
    void BringCompany() {
        if (GameLogic::player() == companysShark) return;
        companysShark = GameLogic::player();
        Company::BringABabyAndAPower();
    }

    int PlayASecond() {
        if (!Shark().GetIsAutoplaying()) Shark().SetAutoplay(true);
        const int eatsBefore = GameLogic::numEats;
        RunSeconds(1);
        return GameLogic::numEats - eatsBefore;
    }

    /// Only the seconds that the bot spends alive in the area count. Gives the number of its meals.
    int PlayIn(Area area, int seconds) {
        int eats = 0;
        for (int played = 0; played < seconds && !HasFailure();) {
            game.StartAnewIfDead();
            BringCompany();
            if (IsUnderWay()) {
                game.WaitUntil("the end of a passage", [] { return Shark().isDead() || !IsUnderWay(); });
            } else if (Areas().currentArea() != area) {
                TravelTo(area);
            } else {
                if (played++ % kSecondsAtEachPlace == 1) MoveToAnySpawner();
                eats += PlayASecond();
            }
        }
        return eats;
    }

    /// The jam's run, from the main menu after the last run; the shark plays it again when it dies.
    int PlayInTheJam(int seconds) {
        game.EndRun();
        game.LeaveResults();
        game.ChooseShark(GetParam());  // the menu may show off another shark after a run
        Company::PlayTheJam(game);
        int eats = 0;
        for (int played = 0; played < seconds && !HasFailure(); ++played) {
            Company::StartTheJamAnewIfDead(game);
            BringCompany();
            EXPECT_TRUE(Company::IsInTheJam() && Company::IsAlong());
            eats += PlayASecond();
        }
        return eats;
    }

    const std::uint64_t seed = Soak::Option("GULPY_VOYAGE_SEED", 1) * 100 + static_cast<int>(GetParam());
    RandomGenerator dice{seed};
    Vector3 arrival{};
    Handle<Tarvo::Player> companysShark;
    Game game{{.seed = seed, .development = true}};
};

}  // namespace

TEST_P(VoyageScenario, TheBotPlaysInEveryArea) {
    AllowTheFirstChargeQueue();
    const int seconds = Soak::Option("GULPY_VOYAGE_SECONDS", kShortFormSeconds);
    game.ChooseShark(GetParam());
    game.StartRun();
    int eats = 0;
    for (Area area : kAreas) {
        SCOPED_TRACE(EnumName(area));
        eats += PlayIn(area, seconds);
        EXPECT_EQ(Shark().SharkType, GetParam());
    }
    eats += PlayInTheJam(seconds);
    EXPECT_GT(eats, 0);
    std::printf("%d meals in %d frames\n", eats, static_cast<int>(Time::FrameCount()));
}

INSTANTIATE_TEST_SUITE_P(, VoyageScenario,
                         testing::Values(SharkType::reef, SharkType::mako, SharkType::hammerhead, SharkType::tiger,
                                         SharkType::greatWhite, SharkType::megalodon),
                         [](const auto& info) { return EnumName(info.param); });
