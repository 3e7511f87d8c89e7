/*
 * Tests the on-screen debugging kit, from its single components up to the launched game. The
 * component tests build one on a hand-made object, set its fields, run frames and read the result
 * from labels, toggles and the overlay's active flag. The label renderer also gets a small
 * automator that tells it which control types to look for. The placement tests set the build stage
 * and the tools switch and see whether the kit exists at all. Where the length of a key press
 * matters, down and up are injected apart, with the held frames run between them.
 */
#include "testagent/visualiser/ProbexVisualiser.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InjectInput.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ControlsFixture.h"
#include "engine/ui/DeveloperConsole.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/ScreenSpace.h"
#include "foundation/build/DeveloperTools.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "testagent/agent/ReflectionHelper.h"
#include "testagent/agent/RunProbex.h"

namespace {

using engine::Handle;

class Visualiser : public engine::ControlsFixture {};

TEST_F(Visualiser, F10FlipsTheOverlayOncePerPressHoweverLongItIsHeld) {
    const auto overlay = engine::GameObject::Create("Overlay");
    const auto holder = engine::GameObject::Create("Visualiser");
    // The object is switched off while the component is added, so the overlay is already assigned
    // when the component wakes and makes its instance.
    holder->SetActive(false);
    const auto visualiser = holder->AddComponent<ProbexVisualiser>();
    visualiser->visualiser = overlay;
    holder->SetActive(true);
    ASSERT_TRUE(visualiser->visualiserInstance);
    EXPECT_FALSE(visualiser->visualiserInstance->ActiveSelf());

    // The even lengths matter most: a flip on each held frame would undo itself after 2 or 30
    // frames and leave enabledDebug as it was, while 1 and 7 would still look right.
    for (const int heldFrames : {1, 2, 7, 30}) {
        const bool before = visualiser->enabledDebug;
        engine::InjectInput::KeyDown(engine::Key::F10);
        RunFrames(heldFrames);
        engine::InjectInput::KeyUp(engine::Key::F10);
        // The frames after the release let the next key down count as a new press.
        RunFrames(2);
        EXPECT_NE(visualiser->enabledDebug, before) << heldFrames;
        EXPECT_EQ(visualiser->visualiserInstance->ActiveSelf(), visualiser->enabledDebug);
    }
}

TEST_F(Visualiser, TheReadOutNearsTheFrameRateAndTheConsoleSwitchShowsAndHidesTheConsole) {
    const auto fpsToggle = Add<engine::Toggle>("FpsToggle", {0, 0, 50, 50});
    const auto fps = engine::GameObject::Create("Fps")->AddComponent<engine::Label>();
    const auto readOut = engine::GameObject::Create("ReadOut")->AddComponent<FPSRenderManager>();
    readOut->FPS = fps;
    readOut->SetToggle(fpsToggle);
    fpsToggle->SetIsOn(true);
    // At 60 frames a second this is two seconds, time for the reading to settle; a value slightly
    // off 60 is accepted with its decimals.
    RunFrames(120);
    EXPECT_TRUE(fps->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(fps->GetText() == "60 FPS" || fps->GetText().starts_with("59.") || fps->GetText().starts_with("60."))
        << fps->GetText();
    fpsToggle->SetIsOn(false);
    RunFrames(1);
    EXPECT_FALSE(fps->GetGameObject()->ActiveSelf());

    engine::DeveloperConsole::SetPlaced(true);
    const auto consoleToggle = Add<engine::Toggle>("ConsoleToggle", {100, 0, 50, 50});
    const auto console = engine::GameObject::Create("Console")->AddComponent<ConsoleRenderManager>();
    console->SetToggle(consoleToggle);
    RunFrames(1);
    consoleToggle->SetIsOn(true);
    RunFrames(1);
    EXPECT_TRUE(engine::DeveloperConsole::IsVisible());
    consoleToggle->SetIsOn(false);
    RunFrames(1);
    EXPECT_FALSE(engine::DeveloperConsole::IsVisible());
}

TEST_F(Visualiser, TheSceneListIsWrittenAgainOnlyAfterItsInterval) {
    const auto list = engine::GameObject::Create("Scenes")->AddComponent<engine::Label>();
    const auto holder = engine::GameObject::Create("SceneList");
    holder->SetActive(false);
    const auto scenes = holder->AddComponent<LoadedScenesRenderManager>();
    scenes->loadedScenes = list;
    holder->SetActive(true);
    const std::string first = list->GetText();
    // The marker shows whether the list has been written again. It survives 2.5 seconds and is
    // gone one second later, so the interval ends somewhere between 2.5 and 3.5 seconds. The
    // scenes have not changed, so the new text equals the first.
    list->SetText("stale");
    RunSeconds(2.5);
    EXPECT_EQ(list->GetText(), "stale");
    RunSeconds(1);
    EXPECT_EQ(list->GetText(), first);
}

/// A game's automator for the label renderer: buttons are clickable, toggles extra.
class LabelAutomator : public Probex::GameSpecific::IUIAutomator {
public:
    // Each type given here or by ExtraTypes becomes one entry with its own switch, clickable ones
    // first: the renderer test finds two entries, with the button's at index 0.
    std::vector<const engine::TypeInfo*> ClickableTypes() override { return {&engine::Button::StaticType()}; }
    std::vector<const engine::TypeInfo*> ExtraTypes() override { return {&engine::Toggle::StaticType()}; }
    Handle<engine::Camera> GetUICamera() override { return nullptr; }
    std::optional<Probex::GameSpecific::RenderItem> ProcessElement(engine::Component& element,
                                                                   const engine::TypeInfo&) override {
        // The object's name becomes the label's text, so the test can compare plain names. The
        // rectangle is the same for all elements, as no test looks at where a label is drawn.
        return Probex::GameSpecific::RenderItem{{0, 0, 10, 10}, element.Name()};
    }
};

class LabelGameAutomator : public Probex::GameSpecific::ProbexGameAutomator {
public:
    std::shared_ptr<Probex::GameSpecific::IUIAutomator> GetUIAutomator() override {
        return std::make_shared<LabelAutomator>();
    }
};

// With no automator to ask, the renderer logs the expected error, and its list and its automator
// are still empty after the frames have run.
TEST_F(Visualiser, WithoutAnAutomatorTheRendererStaysIdle) {
    ExpectError("Failed to get UI automator: ");
    const auto renderer = engine::GameObject::Create("Labels")->AddComponent<UIElementDebugRenderer>();
    RunFrames(2);
    EXPECT_TRUE(renderer->elementsToLookFor.empty());
    EXPECT_FALSE(renderer->uiAutomator);
}

TEST_F(Visualiser, ATestAutomatorLabelsBothSwitchedOnTypesButNotTheOverlaysOwnAndCopiesEachLabelOnce) {
    // The renderer finds its automator through this list, so the class has to be in it before the
    // component wakes.
    Probex::Utilities::ReflectionHelper::AutomatorClasses().push_back(
        {"LabelGameAutomator", [] { return std::make_unique<LabelGameAutomator>(); }});
    // The template from which the renderer makes its switches, a toggle with a label below it. It
    // is switched off, so it is not labelled itself.
    const auto entry = Add<engine::Toggle>("Entry", {0, 0, 20, 20});
    Box("EntryText", {0, 0, 10, 10}, entry)->AddComponent<engine::Label>();
    entry->GetGameObject()->SetActive(false);

    // Two buttons share a name on purpose: both must get a label, but the copied text may hold the
    // name only once.
    Add<engine::Button>("Play", {300, 300, 50, 50});
    Add<engine::Button>("Play", {400, 300, 50, 50});
    Add<engine::Toggle>("Music", {500, 300, 50, 50});

    const auto holder = engine::GameObject::Create<engine::RectTransform>("Labels", screen->GetTransform());
    holder->SetActive(false);
    const auto renderer = holder->AddComponent<UIElementDebugRenderer>();
    renderer->panel = Box("Panel", {0, 500, 100, 300}, holder);
    renderer->togglePrefab = entry->GetGameObject();
    holder->SetActive(true);
    RunFrames(1);
    ASSERT_EQ(renderer->elementsToLookFor.size(), 2u);
    ASSERT_TRUE(renderer->elementsToLookFor[0].toggle);
    EXPECT_EQ(renderer->elementsToLookFor[0].toggle->GetGameObject()->Name(), "Button_Toggle");

    // Both switches start off, so ten frames pass without a single label.
    RunFrames(10);
    EXPECT_TRUE(renderer->itemsToRender.empty());
    renderer->elementsToLookFor[0].toggle->SetIsOn(true);
    renderer->elementsToLookFor[1].toggle->SetIsOn(true);
    RunFrames(1);
    std::vector<std::string> labels;
    // The labels follow the order of the types, buttons before toggles, and equal names are not
    // merged at this stage.
    for (const auto& item : renderer->itemsToRender) labels.push_back(item->text);
    // The panel's own two toggles are left out.
    EXPECT_EQ(labels, (std::vector<std::string>{"Play", "Play", "Music"}));

    // Ctrl goes down before C and up after it, so both are held in the frame that is run. Three
    // labels give two lines of copied text, because the second Play is dropped.
    engine::InjectInput::KeyDown(engine::Key::LeftCtrl);
    engine::InjectInput::KeyDown(engine::Key::C);
    RunFrames(1);
    engine::InjectInput::KeyUp(engine::Key::C);
    engine::InjectInput::KeyUp(engine::Key::LeftCtrl);
    EXPECT_EQ(engine::Input::ClipboardText(), "Play\nMusic");
}

}  // namespace

namespace {

TEST(ProbexPlacement, OnlyADevelopmentBuildWithItsToolsPlacesTheKitAndF10ShowsItsOverlay) {
    AllowError("Event system not found - visualiser won't respond to input");  // a bare test scene has none
    // The tools are asked for in both halves of the test, so the stage alone decides: Production
    // gives an empty handle, Development gives the kit.
    Tarvo::BuildPlatform::selected.stage = Tarvo::BuildPlatform::Stage::Production;
    Tarvo::BuildPlatform::developerTools = true;
    EXPECT_FALSE(Probex::RunProbex::Place());

    Tarvo::BuildPlatform::selected.stage = Tarvo::BuildPlatform::Stage::Development;
    const auto kit = Probex::RunProbex::Place();
    ASSERT_TRUE(kit);
    const auto visualiser = kit->GetComponent<ProbexVisualiser>();
    ASSERT_TRUE(visualiser && visualiser->visualiserInstance);
    EXPECT_TRUE(kit->GetComponent<Probex::RunProbex>());
    EXPECT_FALSE(visualiser->visualiserInstance->ActiveSelf());
    UiInput::Press(engine::Key::F10);
    EXPECT_TRUE(visualiser->visualiserInstance->ActiveSelf());
    UiInput::Press(engine::Key::F10);
    EXPECT_FALSE(visualiser->visualiserInstance->ActiveSelf());
}

// The real game, launched with the developer tools asked for: only a development build has the kit, and there F10
// shows its overlay, however long it is held.
TEST(ProbexPlacement, AShippedGameAskedForTheToolsHasNoKitAndItsF10ShowsNothing) {
    for (const bool development : {false, true}) {
        Game::Session([development] {
            AllowError("Event system not found - visualiser won't respond to input");
            Game game({.development = development, .tools = true});
            game.GoToTitle();
            // The lengths 1 and 30 here and the 3 below make three presses, which leave a hidden
            // overlay shown. A flip on each held frame would make 34 flips and leave it hidden.
            for (const int heldFrames : {1, 30}) {
                engine::InjectInput::KeyDown(engine::Key::F10);
                RunFrames(heldFrames);
                engine::InjectInput::KeyUp(engine::Key::F10);
                RunFrames(2);
            }
            engine::InjectInput::KeyDown(engine::Key::F10);
            RunFrames(3);
            engine::InjectInput::KeyUp(engine::Key::F10);
            RunFrames(2);
            // Inactive objects are searched too, so a kit that was placed but switched off would
            // also be found and fail the production pass.
            const auto visualiser = engine::FindComponent<ProbexVisualiser>(engine::Inactive::Include);
            EXPECT_EQ(static_cast<bool>(engine::FindComponent<Probex::RunProbex>(engine::Inactive::Include)),
                      development);
            ASSERT_EQ(static_cast<bool>(visualiser), development);
            // Leaves only this session's lambda; the loop still goes on to the development pass.
            if (!development) return;
            ASSERT_TRUE(visualiser->visualiserInstance);
            EXPECT_TRUE(visualiser->visualiserInstance->ActiveSelf());  // three presses: shown
        });
    }
}

}  // namespace
