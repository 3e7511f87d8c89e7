#include <gmock/gmock.h>

#include "app/flow/ShaderPrewarmer.h"
#include "engine/render/Display.h"
#include "engine/resources/Preparation.h"

using namespace engine;

namespace {

Ref<ShaderCollection> CollectionOf(std::vector<std::string> shaders) {
    const Ref<ShaderCollection> collection = New<ShaderCollection>();
    collection->shaders = std::move(shaders);
    return collection;
}

}  // namespace

// The programs of what every run draws with are made by the first run's loading alone, and kept through the menus;
// those of an event's world go with its run, and the next run in that world makes them again.
TEST(ShaderPrewarmer, MakesTheRunsProgramsOnceForTheProcessAndAnEventWorldsForEachOfItsRuns) {
    if (!Display::HasDesktop()) GTEST_SKIP() << "There is no desktop to open a window on";
    Display::Open({.title = "", .width = 64, .height = 64});
    const Ref<ShaderPrewarmingConfiguration> configuration = New<ShaderPrewarmingConfiguration>();
    configuration->FrontEndShadersCollections = {CollectionOf({"UI/Default"})};
    configuration->GameplayShadersCollections = {CollectionOf({"Particles/Alpha", "Standard"})};
    configuration->EventWorldShadersCollections = {CollectionOf({"Standard/Saturation"})};
    std::vector<std::string> made;
    Preparation::Watch([&](Preparation::Work work, std::string_view what) {
        if (work == Preparation::Work::CompilingShader) made.emplace_back(what);
    });
    const auto run = [&](bool inEventWorld) {
        made.clear();
        for (const Ref<ShaderCollection>& collection : configuration->GameplayShadersCollections) collection->WarmUp();
        if (inEventWorld) {
            for (const Ref<ShaderCollection>& collection : configuration->EventWorldShadersCollections) {
                collection->WarmUp();
            }
        }
        ShaderPrewarmer::ForgetTheRunsOwn(*configuration);
        return made;
    };
    EXPECT_THAT(run(false), testing::UnorderedElementsAre("Particles/Alpha 0", "Standard 0"));
    EXPECT_THAT(run(false), testing::IsEmpty()) << "made by the first run";
    EXPECT_THAT(run(true), testing::ElementsAre("Standard/Saturation 0"));
    EXPECT_THAT(run(true), testing::ElementsAre("Standard/Saturation 0")) << "gone with the event's run";
    Preparation::Watch({});
    Display::Close();
}
