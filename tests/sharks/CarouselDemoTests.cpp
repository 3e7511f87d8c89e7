#include "frontend/sharks/SharksCarouselManager.h"
#include "sharks/abilities/LightningController.h"
#include "sharks/abilities/LightningRainAbility.h"
#include "support/Game.h"

namespace {

TEST(CarouselDemo, TheSelectedVikingRainsLightningOnTheStageAndStopsOnAScroll) {
    Game game;
    game.ChooseShark(SharkType::viking);
    const auto demo = [] { return FindComponents<LightningRainAbility>(); };
    ASSERT_TRUE(RunUntil([&] { return !demo().empty(); }, 5));
    const Handle<LightningRainAbility> rain = demo().front();
    ASSERT_TRUE(RunUntil([&] { return rain->IsAbilityActive(); }, 3));
    EXPECT_TRUE(RunUntil(
        [&] { return std::ranges::any_of(rain->Controllers(), [](const auto& bolt) { return bolt->IsPlaying; }); }, 1));
    EXPECT_TRUE(rain->Targets().empty());  // it strikes the scenery only
    RunSeconds(0.3);
    game.Screenshot("viking-lightning");

    SharksCarouselManager::Instance()->ScrollToShark(SharkType::greatWhite);
    RunFrames(2);
    EXPECT_FALSE(rain && rain->IsAbilityActive());
    RunSeconds(6);
    EXPECT_FALSE(rain && rain->IsAbilityActive());
}

}  // namespace
