/*
 * Checks the bookkeeping around spawners: which are gone for good, which grid cells lie near a
 * place, whether an event's progress keeps a spawner open and how work is spread over ticks.
 */
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerGrid.h"
#include "run/spawning/SpawnerManager.h"
#include "run/spawning/SpawnersWorkloadManager.h"
#include "support/Testing.h"

TEST(SpawnerManager, ForgetsTheDeletedSpawnersOfEventsWhenItLoads) {
    // The two event spawners are dropped, while the empty entry between them stays. Loading an
    // empty text changes nothing, and deleting B again does not list it twice.
    SpawnerManager::LoadPermanentDeletedSpawners("A|SP_DAZ_1||SP_SpillMonster_2|B");
    SpawnerManager::LoadPermanentDeletedSpawners("");
    SpawnerManager::SetSpawnerPermanentlyDeleted("B");
    SpawnerManager::SetSpawnerPermanentlyDeleted("C");
    EXPECT_EQ(SpawnerManager::GetPermanentDeletedSpawners(), "A||B|C");
}

TEST(SpawnerGrid, ReachesItsLastCellsAndNothingBeyond) {
    const auto gridOfWidth = [](float width) {
        return New<SpawnerGrid>(Bounds::FromMinMax(kZero3, {width, 20, 0}), std::vector<Handle<Spawner>>());
    };
    // Cells are 15 wide, and a width that falls on an edge opens one more: 44.9 / 15 gives 2 + 1 =
    // 3 columns, 45 gives 4.
    EXPECT_EQ(gridOfWidth(44.9f)->SizeX(), 3);
    const Ref<SpawnerGrid> grid = gridOfWidth(45);
    EXPECT_EQ(grid->SizeX(), 4);

    const std::optional<SpawnerGrid::CellRange> cells = grid->CellsAround({50, 20, 2, 2});
    ASSERT_TRUE(cells);
    EXPECT_EQ(std::tuple(cells->x0, cells->y0, cells->x1, cells->y1), std::tuple(2, 0, 3, 1));
    EXPECT_FALSE(grid->CellsAround({80, 0, 2, 2}));
    EXPECT_FALSE(grid->CellsAround({0, -40, 2, 2}));
}

TEST(Spawner, ComparesAnEventsProgressInPercent) {
    const Ref<Spawner> spawner = New<Spawner>();
    spawner->m_evenPointsPercentage = 50;
    EXPECT_TRUE(spawner->IsOpenAtEventProgress(0.49f));
    // Progress equal to the threshold counts as having reached it.
    EXPECT_FALSE(spawner->IsOpenAtEventProgress(0.5f));
    spawner->m_eventPointsCheckLower = true;
    EXPECT_FALSE(spawner->IsOpenAtEventProgress(0.49f));
    EXPECT_TRUE(spawner->IsOpenAtEventProgress(0.5f));
}

TEST(SpawnersWorkloadManager, RunsPriorityItemsFirstWithinItsBudget) {
    Tarvo::Spawning::SpawnersWorkloadManager workload;
    std::string done;
    const auto item = [&done](char name) {
        return Action<>(kNoOwner, [&done, name] {
            done += name;
            Clock::Advance(0.0008);
        });
    };
    workload.Schedule(item('n'), false);
    for (const char name : {'1', '2', '3', '4'}) workload.Schedule(item(name), true);
    workload.Tick();
    // At 0.8 ms an item, two leave budget for a third, but 2.4 ms end the tick. The item n was
    // scheduled first and still waits for the priority ones.
    EXPECT_EQ(done, "123");
    workload.Tick();
    EXPECT_EQ(done, "1234n");
}
