/*
 * Checks three services that run while the game starts: shader warming spread over frames, content
 * changes limited by criteria, and the pass that hands remote settings to the managers. The latter
 * two bring a game to its title screen first, and Configure replaces the live settings between
 * steps.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/flow/ForceAppUpdate.h"
#include "app/flow/ShaderPrewarmer.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "support/Game.h"

namespace {

class SlowCollection : public ShaderCollection {
public:
    void WarmUp() override {
        // Moves the clock on by 10 ms, so the budget is used up by a known amount.
        Clock::Advance(0.010);
        frame = Time::FrameCount();
    }

    int frame = -1;
};

TEST(ShaderPrewarmer, GivesTheFrameBackOnceItsBudgetIsSpent) {
    EXPECT_TRUE(ShaderPrewarmer::PrewarmAsync({}).IsCompleted());

    const auto first = New<SlowCollection>(), second = New<SlowCollection>(), third = New<SlowCollection>();
    const Task<> task = ShaderPrewarmer::PrewarmAsync({first, second, third});
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    // The budget outlasts the first 10 ms but not 20, so two collections share a frame and the
    // third waits for the next.
    EXPECT_EQ(second->frame, first->frame);
    EXPECT_EQ(third->frame, first->frame + 1);
}

void Configure(std::string_view json) {
    RemoteConfigManager::Instance().OverrideWithLiveEventsRemoteConfigs({NestedDictionary(Json::Parse(json))});
}

TEST(ContentChanges, ApplyOnlyToPlayersWhoMeetTheirCriteria) {
    Game game;
    game.GoToTitle();
    const auto applyHealth = [](std::string_view criteria, int health) {
        Configure(Concat(R"({"Content": {)", criteria, R"("Sharks": {"reef": {"healthMin": )", health, "}}}}"));
        Rozu::_FlowManager->ApplyContentChanges();
        return Rozu::_Instance->_SharkStats->GetStats(SharkType::reef)->healthMin();
    };
    // Empty criteria admit everyone. The 12 then stays, because refused or malformed criteria
    // leave the earlier value alone.
    EXPECT_EQ(applyHealth("", 11), 11);
    EXPECT_EQ(applyHealth(R"("Criteria": {},)", 12), 12);
    EXPECT_EQ(applyHealth(R"("Criteria": {"MinGameRuns": 5},)", 13), 12);
    ExpectError("is not a map");
    EXPECT_EQ(applyHealth(R"("Criteria": "everyone",)", 14), 12);
}

TEST(RemoteConfigPass, ReachesEveryManagerOrStopsAtTheFirstThatFails) {
    Game game;
    game.GoToTitle();
    FlowManager& flow = *Rozu::_FlowManager;
    // Reset by hand so that the flag shows the outcome of the passes below.
    flow.mFirstRemoteConfigurationLoaded = false;

    ExpectError("Caught an exception while trying to load remote configuration: ");
    // "perhaps" is no boolean, so the pass stops there and never reaches ForceAppUpdate, whose
    // list stays empty. The task still completes, since the exception is caught and logged.
    Configure(R"({"LogEntries": {"Disabled": "perhaps"},
                  "ForceAppUpdate": {"UpdateAppVersions": "7.1,7.2"}})");
    EXPECT_TRUE(flow.ApplyRemoteConfigAsyncTarvo().IsCompleted());
    EXPECT_FALSE(flow.mFirstRemoteConfigurationLoaded);
    EXPECT_TRUE(ForceAppUpdate::mUpdateAppVersions.empty());

    // Without the faulty entry the same pass gets through, so a failed pass can simply be
    // repeated.
    Configure(R"({"ForceAppUpdate": {"UpdateAppVersions": "7.1,7.2"}})");
    EXPECT_TRUE(flow.ApplyRemoteConfigAsyncTarvo().IsCompleted());
    EXPECT_TRUE(flow.mFirstRemoteConfigurationLoaded);
    EXPECT_EQ(ForceAppUpdate::mUpdateAppVersions, (std::vector<std::string>{"7.1", "7.2"}));
}

}  // namespace
