/*
 * Checks that missions can be fulfilled with what the sea offers. One test adds up the prey of the
 * spawners against each kill mission's quota without catching anything; the others steer the shark
 * with held keys and watch the mission or the prey. Missions are looked up among those of the
 * current shark, so each fixture that depends on one chooses it in Prepare.
 */
#include "app/catalog/SharkStats.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/world/AttachedChildSpawner.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "liveops/missions/Criteria.h"
#include "liveops/missions/EventSumMission.h"
#include "run/spawning/SpawnerManager.h"
#include "support/LoneShark.h"

using namespace Tarvo::MissionSystem;

namespace {

constexpr Vector3 kDeepWater{260, -25, 0};

// Compares the name of the game object, not the mission's own Name. An unknown name gives a null
// handle, and the callers use the result at once, so the name must belong to the chosen shark.
Handle<EventSumMission> MissionNamed(const std::string& name) {
    for (const Handle<NewMission>& mission : App::missionAchievementsManager()->GetCurrentSharkMissions()) {
        if (mission->GetGameObject()->Name() == name) return mission.As<EventSumMission>();
    }
    return nullptr;
}

class MissionSupply : public RunningGame, public testing::WithParamInterface<SharkType> {
protected:
    void Prepare() override { game.ChooseShark(GetParam()); }

    // Builds the kill event by hand from the prefab's attributes and puts it to the mission's
    // criteria, so nothing has to be spawned or bitten. Edible prey also needs a shark of at least
    // its minimum type; of prey without an Edible, only submarines count.
    static bool Counts(const NewMission& mission, const Handle<GameObject>& prefab) {
        if (!prefab) return false;
        const auto edible = prefab->GetComponent<Edible>();
        KillMissionEvent kill;
        kill.Attrib = prefab->GetComponent<TypeAttributes>();
        if (!kill.Attrib || !mission.EventCriteria()->Meets(kill)) return false;
        return edible ? edible->m_minSharkType <= GetParam()
                      : kill.Attrib->OwnsToSpecie(TypeAttributes::Species::submarine);
    }

    /// What every run has on the main map above the shark's safe depth, before anything has come back.
    static int Supply(const NewMission& mission) {
        const float safeDepth = App::sharkStats()->GetStats(GetParam())->healthDrainDepthMin();
        int supply = 0;
        for (const Handle<Spawner>& spawner : FindComponents<Spawner>(Inactive::Include)) {
            const Vector3 place = spawner->GetTransform()->Position();
            // A spawner with a chance below 100 percent may stay empty in a run, so it cannot be
            // relied on for the quota.
            if (spawner->m_area != Area::MainMap || spawner->m_randomSpawnPercent < 100) continue;
            // Depth is negative y: with a minimum of 40, a spawner at y -41 is left out and one at
            // -40 still counts.
            if (place.y < -safeDepth || place.z > 1) continue;
            // Takes the smallest number the spawner may bring, which makes the sum a lower bound.
            if (Counts(mission, spawner->m_spawnObject)) supply += spawner->m_minSpawn;
            // Counts gives a bool, so each matching seat adds one: a spawner with three such seats
            // adds 3, whatever its m_minSpawn.
            for (const auto& seat : spawner->GetComponents<AttachedChildSpawner>())
                supply += Counts(mission, seat->m_childObject);
        }
        return supply;
    }
};

TEST_P(MissionSupply, TheSeaHoldsEnoughForEveryHunt) {
    PutSharkAt({0, 5, 0});  // one mission counts only what is caught in the air
    int hunts = 0;
    for (const Handle<NewMission>& mission : App::missionAchievementsManager()->GetCurrentSharkMissions()) {
        if (mission->EventCriteria()->ToString().find("Kill") == std::string::npos) continue;
        ++hunts;
        EXPECT_GE(Supply(*mission), mission.As<EventSumMission>()->requiredEventQuantity) << mission->Name;
    }
    // Keeps the test from passing with nothing checked, should the text search above stop matching
    // the criteria.
    EXPECT_GE(hunts, 5);
}

INSTANTIATE_TEST_SUITE_P(FirstSharks, MissionSupply,
                         testing::Values(SharkType::reef, SharkType::mako, SharkType::hammerhead, SharkType::tiger,
                                         SharkType::greatWhite, SharkType::megalodon));

/// Prey that takes more than a bite in open water.
struct Hunt {
    SharkType shark;
    const char* mission;
    const char* creature;  // after "PF_"
    Vector3 start;         // of the shark, from its prey
    // Has to point from start towards the prey: a start of {0, -6, 0} lies below it and needs the
    // up arrow.
    Key heading;
    // Whether the prey is spawned at the surface, y 0, or in deep water at y -25.
    bool afloat;
};

const Hunt kHunts[] = {
    {SharkType::reef, "MS_Pelican", "Pelican", {0, -6, 0}, Key::UpArrow, true},
    {SharkType::mako, "MS_MineSweeper1", "Mine", {-7, 0, 0}, Key::RightArrow, false},
    {SharkType::tiger, "MS_Jetlag", "JetSki", {0, 3.8f, 0}, Key::DownArrow, true},
    {SharkType::tiger, "MS_MassMurder1", "Surfer", {0, 3.8f, 0}, Key::DownArrow, true},
    {SharkType::greatWhite, "MS_OverFishing", "Dinghy", {0, -8, 0}, Key::UpArrow, true},
    {SharkType::greatWhite, "MS_Subzero", "Sub", {-9, 0, 0}, Key::RightArrow, false},
    {SharkType::megalodon, "MS_MegaMines", "MegaMine", {-12, 0, 0}, Key::RightArrow, false},
    {SharkType::megalodon, "MS_Paragliders", "Paraglider", {0, -10, 0}, Key::UpArrow, true},
    {SharkType::megalodon, "MS_Harpoon", "HarpoonBoat", {0, -10, 0}, Key::UpArrow, true},
};

class MissionHunt : public LoneShark, public testing::WithParamInterface<Hunt> {
protected:
    void Prepare() override { game.ChooseShark(GetParam().shark); }
};

TEST_P(MissionHunt, ACatchCountsOnce) {
    const Hunt& hunt = GetParam();
    Shark().IsGodMode = true;
    App::missionAchievementsManager()->SetMissionsSystemEnabled(true);
    // For floating prey the shark waits at (260, -10, 0), below the spot; otherwise at (248, -25,
    // 0), 12 units to its left.
    PutAt(hunt.afloat ? kDeepWater * Vector3(1, 0.4f, 1) : kDeepWater + kLeft * 12.0f);
    RunSeconds(1.5);
    const Handle<EventSumMission> mission = MissionNamed(hunt.mission);
    // Drops whatever was counted while the run settled, so that the final 1 stands for this prey
    // alone.
    mission->ResetMission();
    const auto prey =
        SpawnerManager::Spawn(Resources::Load<GameObject>(std::string("Prefabs/Creatures/PF_") + hunt.creature),
                              nullptr, hunt.afloat ? kDeepWater * kRight : kDeepWater, kIdentity);
    RunFrames(3);

    InjectInput::KeyDown(hunt.heading);
    InjectInput::KeyDown(Key::LeftShift);
    // A charge can miss, so there are up to five. The prey's handle turns false once its object is
    // gone, which ends the loop as well.
    for (int attempt = 0; attempt < 5 && prey && mission->currentEventQuantity == 0; ++attempt) {
        // Reads the prey's position afresh on each attempt, since it may have moved since the last
        // one.
        PutAt(prey->GetTransform()->Position() + hunt.start);
        // The shark's right axis is its nose, and -start leads from the shark to the prey: {-7, 0,
        // 0} gives a nose along +x.
        Shark().GetTransform()->SetRight(-hunt.start);
        Shark().SetBoostPower(100);
        // Steps by single frames so that the charge stops as soon as the catch is counted.
        for (int frame = 0; frame < 80 && mission->currentEventQuantity == 0; ++frame) RunFrames(1);
    }
    // The count is read only after the prey has gone, so a second count for the same catch would
    // show as 2.
    EXPECT_TRUE(RunUntil([&] { return !prey; }, 3));
    EXPECT_EQ(mission->currentEventQuantity, 1);
}

// The creature becomes part of the test's name, so each must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Prey, MissionHunt, testing::ValuesIn(kHunts),
                         [](const auto& hunt) { return std::string(hunt.param.creature); });

class TigerMission : public LoneShark {
protected:
    void Prepare() override {
        game.ChooseShark(SharkType::tiger);
        SharkStats::OfRoot()->GetStats(SharkType::tiger)->m_progress.speedLevel = 5;
    }
};

TEST_F(TigerMission, HalfTheSpeedUpgradesAreEnoughForTheHighJump) {
    App::missionAchievementsManager()->SetMissionsSystemEnabled(true);
    PutAt(kDeepWater);
    RunSeconds(1.5);
    Shark().SetBoostPower(100);
    InjectInput::KeyDown(Key::UpArrow);
    InjectInput::KeyDown(Key::LeftShift);
    // The keys stay down while this polls, so the shark has five seconds of boosted climbing to
    // reach the height.
    EXPECT_TRUE(RunUntil([&] { return MissionNamed("MS_HighJump")->Status() == MissionStatus::eCompleted; }, 5));
}

class SunkenHunt : public RunningGame {};

TEST_F(SunkenHunt, EachObjectCanBeTakenWhereItLies) {
    Shark().IsGodMode = true;
    int tried = 0;
    for (const Handle<Spawner>& spawner : FindComponents<Spawner>(Inactive::Include)) {
        // The handles were gathered before the loop, and a spawner may have gone since then.
        if (!spawner || !spawner->Name().starts_with("SP_Treasure")) continue;
        ++tried;
        // Copied now, because the spawner may no longer exist when a failure prints its name.
        const std::string name = spawner->Name();
        const Vector3 place = spawner->GetTransform()->Position();
        // Ends the dive of the previous round, which would otherwise go on through the pause
        // below.
        InjectInput::KeyUp(Key::DownArrow);
        PutSharkAt(place + kUp * 4.0f);
        RunSeconds(1);  // for its last bite to end
        // The shark drifts during that second, so it is put back right above the object before the
        // dive.
        PutSharkAt(place + kUp * 4.0f);
        Shark().GetTransform()->SetRight(kDown);
        InjectInput::KeyDown(Key::DownArrow);
        // An object counts as taken if its spawner has vanished or reports itself dead.
        EXPECT_TRUE(RunUntil([&] { return !spawner || spawner->state() == Spawner::State::dead; }, 3)) << name;
    }
    EXPECT_EQ(tried, 15);
}

}  // namespace
