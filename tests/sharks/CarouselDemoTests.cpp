/*
 * Checks what sharks and gadgets do on show in the menus, outside a run. Three of the demos share
 * one helper, which chooses a shark, waits for its demo clip and its own "on" flag, scrolls to
 * another shark and then makes sure that the demo stays off. The lightning demo follows the same
 * path by hand, because it is judged by its bolts and not by a clip. The last test wears several
 * gadgets at once and checks that they are displayed without working as they would in a run.
 */
#include "app/boot/Rozu.h"
#include "engine/animation/Animation.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "sharks/abilities/HeartBeatAbility.h"
#include "sharks/abilities/HorsesCascade.h"
#include "sharks/abilities/LightningController.h"
#include "sharks/abilities/LightningRainAbility.h"
#include "sharks/abilities/VevararaWrath.h"
#include "sharks/equipment/JetPack.h"
#include "sharks/equipment/SpikeMail.h"
#include "sharks/equipment/Vortex.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Game.h"

namespace {

TEST(CarouselDemo, TheSelectedVikingRainsLightningOnTheStageAndStopsOnAScroll) {
    Game game;
    game.ChooseShark(SharkType::viking);
    const auto demo = [] { return FindComponents<LightningRainAbility>(); };
    // The demo appears some time after the shark is chosen, so the search is repeated until it
    // finds one.
    ASSERT_TRUE(RunUntil([&] { return !demo().empty(); }, 5));
    const Handle<LightningRainAbility> rain = demo().front();
    ASSERT_TRUE(RunUntil([&] { return rain->IsAbilityActive(); }, 3));
    // An active ability does not yet prove that anything is visible; at least one bolt has to be
    // playing.
    EXPECT_TRUE(RunUntil(
        [&] { return std::ranges::any_of(rain->Controllers(), [](const auto& bolt) { return bolt->IsPlaying; }); }, 1));
    EXPECT_TRUE(rain->Targets().empty());  // it strikes the scenery only
    RunSeconds(0.3);
    game.Screenshot("viking-lightning");

    SharksCarouselManager::Instance()->ScrollToShark(SharkType::greatWhite);
    RunFrames(2);
    // Scrolling may destroy the demo or merely switch it off, and the handle test lets both pass.
    EXPECT_FALSE(rain && rain->IsAbilityActive());
    // The demo first started within a few seconds, so one that restarted by itself would show up
    // in this time.
    RunSeconds(6);
    EXPECT_FALSE(rain && rain->IsAbilityActive());
}

/// A demo of a selected shark on the stage: it shows `demo` with the clip `clip` soon after the shark is chosen, stops
/// on a scroll to another shark, and plays `rest` from then on.
template <class Demo>
void DemoPlaysUntilAScroll(SharkType shark, const char* clip, const char* rest, const std::function<bool(Demo&)>& on) {
    Game game;
    game.ChooseShark(shark);
    ASSERT_TRUE(RunUntil([] { return !FindComponents<Demo>().empty(); }, 5));
    const Handle<Demo> demo = FindComponents<Demo>().front();
    // The animation is taken from the demo once and used for the checks before and after the
    // scroll.
    const Handle<Animation> clips = demo->m_anim;
    ASSERT_TRUE(clips);
    // Clip and flag must hold at the same moment; either one alone would pass for a demo that is
    // half started.
    EXPECT_TRUE(RunUntil([&] { return clips->IsPlaying(clip) && on(*demo); }, 4));
    game.Screenshot(std::string("demo-") + EnumName(shark));

    SharksCarouselManager::Instance()->ScrollToShark(SharkType::greatWhite);
    EXPECT_TRUE(RunUntil([&] { return !on(*demo) && clips->IsPlaying(rest); }, 2));
    // Eight seconds is twice the time the demo was given to begin, long enough to catch it
    // starting again.
    RunSeconds(8);
    EXPECT_FALSE(clips->IsPlaying(clip) || on(*demo)) << "it stays at rest";
}

TEST(CarouselDemo, TheSelectedSeaHorseRearsInAGlowAndStopsOnAScroll) {
    // The flag that marks a demo as running differs from class to class, so each test passes its
    // own.
    DemoPlaysUntilAScroll<HorsesCascadeMenu>(SharkType::hyppocampus, "SpecialAttack", "swim",
                                             [](HorsesCascadeMenu& demo) { return demo.m_isSelected; });
}

TEST(CarouselDemo, TheSelectedLuminiteBeatsItsHeartAndStopsOnAScroll) {
    DemoPlaysUntilAScroll<HeartBeatAbility>(SharkType::luminite, "heartbeat", "swim",
                                            [](HeartBeatAbility& demo) { return demo.mIsSelected; });
}

TEST(CarouselDemo, TheSelectedVevararaBreathesInWrathAndCalmsOnAScroll) {
    // The clip at rest is "Swim" here and "swim" for the other two sharks, so the name has to be
    // given as this shark's animation spells it.
    DemoPlaysUntilAScroll<VevararaWrath>(SharkType::vevarara, "Energy Beam", "Swim",
                                         [](VevararaWrath& demo) { return demo.m_isUltimateActive; });
}

TEST(CarouselDemo, GadgetsWornInTheMenusOnlyShowThemselves) {
    Game game;
    game.GoToMainMenu();
    for (const char* item : {"Vortex250", "Jet Pack", "Spike Mail", "Launcher Hat", "Cloaking Device", "Donut Float"}) {
        // The gadgets are added with the main menu already open, so they have to appear on the
        // shark there without a run being started.
        Rozu::_Instance->_InventoryManager->AddItemToInventory(item, 1, true, SharkType::reef);
    }
    ASSERT_TRUE(RunUntil([] { return !FindComponents<Vortex>().empty(); }, 3));
    // The vortex lights up in sections, and needs this time before all of them can be expected to
    // be lit.
    RunSeconds(2);
    const auto vortex = FindComponents<Vortex>().front();
    EXPECT_EQ(vortex->lightLevel(), Vortex::m_numLightSections);  // all lit, and never let loose
    EXPECT_FALSE(vortex->suctionEnabled());
    EXPECT_TRUE(FindComponents<JetPack>().empty());  // it takes itself off outside a run
    const auto mail = FindComponents<SpikeMail>();
    // The first element is read next, so an empty list has to stop the test here.
    ASSERT_FALSE(mail.empty());
    EXPECT_GT(mail.front()->GetTransform()->LocalScale().x, 0);  // its spikes stand out on display
    game.Screenshot("menu-gadgets");
}

}  // namespace
