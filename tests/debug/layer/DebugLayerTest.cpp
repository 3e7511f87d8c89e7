/*
 * Runs the debug overlay inside a simulated game and checks when its cheats button, frame readout
 * and in-run block show. Each test first brings the game to the main menu or into a run, then
 * places the overlay, and then changes something and lets frames pass, since the overlay updates
 * its objects as frames run. The popups, the pause and the overlay's own show switch all bear on
 * what is visible, so the tests change them one at a time.
 */
#include "debug/layer/DebugLayer.h"

#include "app/boot/App.h"

#include "debug/panel/MDebugPanel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "support/UiInput.h"
#include "ui/framework/EPopupType.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIPopup.h"

namespace {

/// The overlay placed under the UI root's debug layer, as a development build places it.
class DebugLayerTest : public testing::Test {
protected:
    // The UI root must exist by now, as its debug layer becomes the parent. The instance is
    // fetched only after frames have run.
    void Place() {
        Instantiate(Resources::Load<GameObject>("Debug/DebugLayer"), GUIRoot::Instance()->m_debugLayer);
        RunFrames();
        layer = DebugLayer::Instance();
        ASSERT_TRUE(layer);
    }

    // Frames run after each key, so the overlay meets the keys one by one and in order.
    void TypeKeys(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            UiInput::Press(key);
            RunFrames();
        }
    }

    Game game;
    Handle<DebugLayer> layer;
};

TEST_F(DebugLayerTest, TheCheatsButtonShowsOnlyOnTheMainMenuWithNoPopupAndOpensThePanel) {
    game.GoToMainMenu();
    Place();
    EXPECT_EQ(layer->btnCheatsText->GetText(), "<b>[CHEATS]</b>\n(3 finger tap)");
    EXPECT_TRUE(layer->btnCheats->ActiveSelf());
    EXPECT_FALSE(layer->m_ingameDebug->ActiveSelf());

    const Handle<UIPopup> popup = PopupManager::Instance()->OpenPopup<UIPopup>(EPopupType::LanguageSelection, nullptr);
    RunFrames(2);
    EXPECT_FALSE(layer->btnCheats->ActiveSelf());
    popup->OnButtonClose();
    // Closing takes a while; 30 frames are half a second at 60 frames a second.
    RunFrames(30);
    ASSERT_TRUE(layer->btnCheats->ActiveSelf());
    PopupManager::Instance()->StelwinOpenPopup(EPopupType::ComPopupTip);
    RunFrames(2);
    EXPECT_FALSE(layer->btnCheats->ActiveSelf()) << "under a regional popup";
    Game::CloseRegionalPopups();
    RunFrames(30);
    ASSERT_TRUE(layer->btnCheats->ActiveSelf());

    // ShowIngameDebug is a switch: the first call hides the cheats button even on the main menu,
    // and the second brings it back for the tap below.
    layer->ShowIngameDebug();
    RunFrames();
    EXPECT_FALSE(layer->btnCheats->ActiveSelf());
    layer->ShowIngameDebug();
    RunFrames();

    UiInput::Tap(layer->btnCheats);
    RunFrames(3);
    EXPECT_TRUE(MorvaneDebugPanel::MDebugPanel::IsVisible());
}

TEST_F(DebugLayerTest, TheFrameReadoutCountsTheFramesOfASecondButTheOneThatCompletesIt) {
    game.GoToMainMenu();
    Place();
    // Placing the layer has already run frames, so both counters go back to zero for the count to
    // start on a whole second.
    layer->totalDeltaTime = 0;
    layer->frames = 0;
    RunFrames(130);  // 60 frames a second: two readouts
    // The frame that brings the total to one second triggers the readout and is not counted
    // itself, so 60 frames read as 59.
    EXPECT_EQ(layer->fpsCountText->GetText(), "59");
    EXPECT_TRUE(layer->fpsCircleImage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(layer->memoryUsageText->GetText(), "0.00\n0.00");
}

TEST_F(DebugLayerTest, InARunTheReadoutsShowAndTheFiveKeysInOrderOpenThePanel) {
    game.GoToMainMenu();
    Place();
    TypeKeys({Key::G, Key::U, Key::L, Key::P, Key::Y});
    EXPECT_FALSE(MorvaneDebugPanel::MDebugPanel::IsVisible()) << "typed outside a run";

    game.StartRun();
    RunFrames(3);
    EXPECT_TRUE(layer->m_ingameDebug->ActiveSelf());
    EXPECT_FALSE(layer->btnCheats->ActiveSelf());
    // The first 18 characters are "Boost Recharge: " (16) and two digits; what follows them is
    // left open.
    EXPECT_EQ(layer->m_itemsBoostRechargeLabel->GetText().substr(0, 18), "Boost Recharge: 20");
    EXPECT_TRUE(layer->m_ingamePlayerSpeed->GetText().starts_with("SPD: ")) << layer->m_ingamePlayerSpeed->GetText();
    EXPECT_TRUE(layer->m_healthLabel->GetText().starts_with("Health: "));
    EXPECT_TRUE(layer->m_gameplayAiMsLabel->GetText().starts_with("AI (")) << layer->m_gameplayAiMsLabel->GetText();
    ASSERT_TRUE(layer->m_gamePlayEffects);

    // If the X were merely skipped, G, U, L, P, Y would be complete here and the panel would open.
    TypeKeys({Key::G, Key::U, Key::X, Key::L, Key::P, Key::Y});
    EXPECT_FALSE(MorvaneDebugPanel::MDebugPanel::IsVisible()) << "a wrong key starts the count again";
    TypeKeys({Key::G, Key::U, Key::L, Key::P, Key::Y});
    EXPECT_TRUE(MorvaneDebugPanel::MDebugPanel::IsVisible());
}

// A run starts paused under its first popup: the block waits for its first readouts there rather than show an empty
// panel, and shows them as soon as the run goes on.
TEST_F(DebugLayerTest, TheRunBlockShowsOnlyOnceItHasReadoutsToShow) {
    game.StartRun();
    Place();
    // The layer starts out shown, so this call hides the block and the next one, made under pause,
    // shows it again.
    layer->ShowIngameDebug();
    RunFrames();
    ASSERT_FALSE(layer->m_ingameDebug->ActiveSelf());
    App::SetPaused(true);
    layer->ShowIngameDebug();
    RunFrames(3);
    EXPECT_FALSE(layer->m_ingameDebug->ActiveSelf()) << "paused before any readout of this showing";
    App::SetPaused(false);
    RunFrames();
    EXPECT_TRUE(layer->m_ingameDebug->ActiveSelf());
    EXPECT_TRUE(layer->m_healthLabel->GetText().starts_with("Health: "));
    App::SetPaused(true);
    RunFrames(2);
    EXPECT_TRUE(layer->m_ingameDebug->ActiveSelf()) << "a pause later keeps the readouts that it has";
    App::SetPaused(false);
}

TEST_F(DebugLayerTest, AHiddenLayerShowsNoRunBlockAndKillEmptiesTheHealth) {
    game.StartRun();
    Place();
    EXPECT_TRUE(layer->m_ingameDebug->ActiveSelf());
    // Hidden by the switch, the layer shows neither the run block nor the cheats button.
    layer->ShowIngameDebug();
    RunFrames();
    EXPECT_FALSE(layer->m_ingameDebug->ActiveSelf());
    EXPECT_FALSE(layer->btnCheats->ActiveSelf());

    layer->OnButton_Kill();
    // No frame runs between the call and this check, so the health must drop to 0 at once, and it
    // does so while the layer is hidden.
    EXPECT_EQ(GameLogic::player()->healthPower(), 0);
}

}  // namespace
