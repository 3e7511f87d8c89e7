/*
 * Plays whole games under different build options and checks which developer tools exist, which
 * input opens them and what they change in a run. A test makes a Game, goes to the menu or into a
 * run, sends keys, clicks or touches, and lets frames pass. It then looks at components, at the
 * panel's sections or at the controls of the last immediate-mode pass. The build selection and the
 * readout settings outlive a single Game, so the fixture resets them, and a test that wants the
 * readouts asks for them before it makes its Game.
 */
#include "debug/tools/DeveloperTools.h"

#include <filesystem>
#include <fstream>

#include "app/logging/TarvoLogger.h"
#include "debug/devpanel/MemDump.h"
#include "debug/layer/DebugLayer.h"
#include "debug/panel/DebugActionsSection.h"
#include "debug/panel/DebugPanelViews.h"
#include "debug/panel/FrontEndDebugPanelInstaller.h"
#include "debug/panel/InitialDebugPanelInstaller.h"
#include "debug/panel/MDebugPanel.h"
#include "debug/panel/PlatformDebug.h"
#include "debug/tools/LogWindow.h"
#include "debug/tools/MemoryStatsDisplay.h"
#include "debug/tools/PerformanceProfiler.h"
#include "engine/core/Log.h"
#include "engine/input/InjectInput.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Setting.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/DeveloperConsole.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/build/DeveloperTools.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "support/Game.h"
#include "support/UiInput.h"
#include "ui/hud/SharkDeath.h"

namespace {

namespace Gui = engine::ImmediateGui;
namespace Build = Tarvo::BuildPlatform;
using MorvaneDebugPanel::MDebugPanel;

constexpr Key kPanelKeys[] = {Key::G, Key::U, Key::L, Key::P, Key::Y};  // the setting's own
constexpr std::string_view kReadoutSettings[] = {"developerTools.memDump", "developerTools.profiler",
                                                 "developerTools.memoryStats"};

/// Each game here starts as the program does, from a shipped build's flavour, and leaves it so.
class DeveloperToolsTest : public testing::Test {
protected:
    // The selection is global, so it is cleared before a test as well as after it, and the flavour
    // never depends on what ran earlier in the process.
    DeveloperToolsTest() { Build::selected = {}; }
    // The readouts are overridden with "false" here whether or not the test asked for them, so
    // that a test which turned them on can't leave them on for the next.
    ~DeveloperToolsTest() override {
        for (const std::string_view key : kReadoutSettings) engine::Setting::Override(key, "false");
        Build::selected = {};
        Build::developerTools = false;
    }

    static void AskForEveryReadout() {
        for (const std::string_view key : kReadoutSettings) engine::Setting::Override(key, "true");
    }

    /// Clicks the immediate-mode control of the last pass that shows this text, and lets the click land.
    static void ClickOn(std::string_view text, bool prefix = false) {
        // The control must have been drawn in the last pass, so a frame has to run between
        // whatever makes it appear and this call. When it is missing, the assertion leaves only
        // this helper, and the calling test goes on.
        const std::optional<Gui::Control> control = Gui::FindInLastPass(text, prefix);
        ASSERT_TRUE(control) << text;
        // Control rectangles measure y from the top of the screen and injected clicks measure it
        // from the bottom, so y is flipped. On a screen 800 high, a control centred at y 30 is
        // clicked at 770.
        engine::InjectInput::Click(
            {control->rect.Center().x, static_cast<float>(engine::Screen::Height()) - control->rect.Center().y});
        RunFrames(3);
    }

    static void TypePanelKeys() {
        // Each key gets a frame of its own, so the presses arrive as a sequence in this order and
        // not all at once.
        for (const Key key : kPanelKeys) {
            UiInput::Press(key);
            RunFrames();
        }
    }

    /// Every way that a developer opens a tool: F1, the middle button, a click at the lower left, the five keys and
    /// three fingers.
    static void TryEveryToolInput() {
        TypePanelKeys();
        UiInput::Press(Key::F1);
        RunFrames(2);
        engine::InjectInput::Click({4, 4}, MouseButton::Middle);
        RunFrames(2);
        engine::InjectInput::Click({6, 6});
        RunFrames(2);
        // The fingers go down one frame apart, at x 300, 400 and 500, and none is lifted until all
        // three are down. Lifting each at once would never give three touches together.
        for (int finger = 0; finger < 3; ++finger) {
            engine::InjectInput::TouchDown(finger, {300.0f + 100 * finger, 300});
            RunFrames();
        }
        for (int finger = 0; finger < 3; ++finger) engine::InjectInput::TouchUp(finger, {300.0f + 100 * finger, 300});
        RunFrames(2);
    }

    // The searches include inactive objects, so a tool that was placed but left switched off fails
    // the check too. The trace adds the build and the place to each failure, since the same checks
    // run for several cases.
    static void ExpectNoTool(std::string_view where) {
        SCOPED_TRACE(where);
        EXPECT_FALSE(FindComponent<DeveloperTools>(Inactive::Include));
        EXPECT_FALSE(FindComponent<PlatformDebugHost>(Inactive::Include));
        EXPECT_FALSE(FindComponent<LogWindow>(Inactive::Include));
        EXPECT_FALSE(FindComponent<MorvaneDebugPanel::InitialDebugPanelInstaller>(Inactive::Include));
        EXPECT_FALSE(FindComponent<DebugLayer>(Inactive::Include));
        EXPECT_FALSE(DebugLayer::Instance());
        EXPECT_FALSE(FindComponent<MemDump>(Inactive::Include));
        EXPECT_FALSE(FindComponent<PerformanceProfiler>(Inactive::Include));
        EXPECT_FALSE(FindComponent<Tarvo::Profiling::MemoryStatsDisplay>(Inactive::Include));
        EXPECT_FALSE(engine::DeveloperConsole::IsPlaced());
        // The message after the check is evaluated only when the check fails, so front() is never
        // called on an empty pass.
        EXPECT_TRUE(Gui::LastPass().empty()) << Gui::LastPass().front().text;
        EXPECT_FALSE(MDebugPanel::IsVisible());
        EXPECT_TRUE(MDebugPanel::Instance().Sections().empty());
    }

    static bool HasSection(std::string_view name) {
        return std::ranges::any_of(MDebugPanel::Instance().Sections(),
                                   [name](const auto& section) { return section->Name == name; });
    }

    // Finds the first row with exactly this name across the sections, in their order. A missing
    // name throws, which fails the test with the name in the message. A row of another kind gives
    // a null Ref, so the kind asked for must match the row.
    template <class Kind>
    static Ref<Kind> Row(std::string_view name) {
        for (const Ref<MorvaneDebugPanel::DebugActionsSection>& section : MDebugPanel::Instance().Sections()) {
            for (const Ref<MorvaneDebugPanel::IDebugAction>& action : section->DebugActions()) {
                if (action->Name() == name) return Ref<Kind>(dynamic_cast<Kind*>(action.Get()));
            }
        }
        throw std::runtime_error("no row " + std::string(name));
    }

    /// A clown fish beside the player's shark, bitten by it.
    static std::pair<bool, Handle<Edible>> BiteAFish() {
        // Needs a run with a living player, whose handle is dereferenced unchecked. The bite is
        // made by calling OnBitten directly, so the result doesn't depend on the shark reaching
        // the fish. The kills are processed before the return, and the handle is returned with the
        // result so that the caller can see whether the fish is still there.
        Tarvo::Player& shark = *GameLogic::player();
        const Handle<GameObject> fish =
            SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_ClownFish"), nullptr,
                                  shark.position() + Vector3(5, 0, 0), kIdentity);
        RunSeconds(0.2f);
        const Handle<Edible> edible = fish->GetComponent<Edible>();
        const auto kills = New<KillAccumulator>(edible->position(), 0.0f, true);
        const bool bitten = edible->OnBitten(shark.eater(), Edible::KillStyle::normal, kills, DeathCause::None);
        kills->ProcessKills(true);
        return {bitten, edible};
    }
};

TEST_F(DeveloperToolsTest, AShippedBuildAndABenchsDevelopmentBuildPlaceNoToolWhateverTheyAreAsked) {
    struct Case {
        const char* name;
        GameOptions options;
    };
    // Each case has just one of the two options, tools or development. The tests below that expect
    // tools set both.
    for (const auto& [name, options] : {Case{"shipped, asked for the tools", {.tools = true}},
                                        Case{"a bench's development build", {.development = true}}}) {
        // Each case plays in a Session of its own, and the readouts are asked for before the Game
        // is made, so that the settings are already on when it starts.
        Game::Session([&] {
            AskForEveryReadout();
            Game game(options);
            game.GoToMainMenu();
            TryEveryToolInput();
            ExpectNoTool(std::string(name) + ", in the menu");

            game.StartRun();
            TryEveryToolInput();
            ExpectNoTool(std::string(name) + ", in a run");

            // Only a development build lets a developer stop the shark from biting.
            PlatformDebug::Instance()->m_canPlayerBite = false;
            const auto [bitten, fish] = BiteAFish();
            // The flag is off in both cases, so the build alone decides. In the shipped build
            // IsDevelopment() is false and the bite must succeed; in the development build it is
            // true and the bite must be refused. The flag can be set in either, though the checks
            // above found no PlatformDebugHost.
            EXPECT_EQ(bitten, !Build::IsDevelopment()) << name;
            PlatformDebug::Instance()->m_canPlayerBite = true;
        });
    }
}

TEST_F(DeveloperToolsTest, OnAPhoneThreeFingersOpenTheDebugPanelOnlyInADevelopmentBuildWithItsTools) {
    // The shipped game runs first, inside its own Session, on the same device and with the same
    // tools option as the game below. Only the development option differs between the two.
    Game::Session([] {
        Game game({.device = standins::DeviceKind::Phone, .tools = true});
        game.GoToMainMenu();
        TryEveryToolInput();
        ExpectNoTool("a shipped build on a phone");
    });
    Game game({.device = standins::DeviceKind::Phone, .development = true, .tools = true});
    game.GoToMainMenu();
    // The check comes before each touch, so the panel must be hidden with no finger, one finger
    // and two fingers down. Only the third may open it.
    for (int finger = 0; finger < 3; ++finger) {
        EXPECT_FALSE(MDebugPanel::IsVisible()) << finger;
        engine::InjectInput::TouchDown(finger, {300.0f + 100 * finger, 300});
        RunFrames();
    }
    EXPECT_TRUE(MDebugPanel::IsVisible());
}

TEST_F(DeveloperToolsTest, WithTheToolsOOpensTheGridOverTheConsolesLinesAndF1TheFrameworkPanel) {
    Game game({.development = true, .tools = true});
    game.GoToMainMenu();
    ASSERT_TRUE(FindComponent<DeveloperTools>());
    EXPECT_TRUE(engine::DeveloperConsole::IsPlaced());
    EXPECT_FALSE(engine::DeveloperConsole::IsVisible());
    EXPECT_FALSE(MDebugPanel::IsVisible());

    // The console shows the framework logger's lines and the rest of the engine's log, each once.
    Tarvo::TarvoLogger::LogInfo("a line for the developer");
    engine::Log::Info("a line straight to the engine's log");
    // Both lines are logged before the console is opened, so it must also show what was written
    // while it was hidden.
    ClickOn("O");
    EXPECT_EQ(PlatformDebug::Instance()->State(), PlatformDebug::PlatformDebugState::ShowingOptionsList);
    EXPECT_TRUE(Gui::FindInLastPass("EQUIP\n"));
    // Counts the controls that hold the line exactly once. A line repeated inside one control
    // drops that control from the count, and a line shown by two controls counts 2, so either kind
    // of duplicate misses the expected 1.
    const auto timesShown = [](std::string_view line) {
        return std::ranges::count_if(Gui::LastPass(), [&](const Gui::Control& control) {
            const size_t at = control.text.find(line);
            return at != std::string::npos && control.text.find(line, at + 1) == std::string::npos;
        });
    };
    EXPECT_EQ(timesShown("a line for the developer"), 1);
    EXPECT_EQ(timesShown("a line straight to the engine's log"), 1);
    ClickOn("Close\n");
    EXPECT_FALSE(Gui::FindInLastPass("Close\n"));

    UiInput::Press(Key::F1);
    RunFrames(5);
    ASSERT_TRUE(MDebugPanel::IsVisible());
    // The front end's sections, then the general ones.
    const auto content = MDebugPanel::Instance().PanelData().DebugPanelView->ContentParent;
    // Stops the test before GetChild(10) below could ask for a child that isn't there.
    ASSERT_GT(content->ChildCount(), 11);
    // The sections are read from the views under the content parent and not from the Sections()
    // list, so this checks the order in which the panel lays them out.
    for (const auto& [at, name] : {std::pair{0, "Sharks"}, {9, "Main Menu"}, {10, "Logging"}}) {
        EXPECT_EQ(content->GetChild(at)
                      ->GetGameObject()
                      ->GetComponent<MorvaneDebugPanel::DebugPanelSectionView>()
                      ->Section->Name,
                  name);
    }
    // The Gameplay section belongs to a run, and this game is still in the menu.
    EXPECT_FALSE(HasSection("Gameplay"));
    // Its search field keeps the keyboard while the immediate-mode screens draw on each pass.
    const Handle<engine::InputField> search = MDebugPanel::Instance().PanelData().DebugPanelView->FilterInputField;
    UiInput::Tap(search->GetGameObject());
    RunFrames(3);
    EXPECT_TRUE(engine::Input::IsTextInputActive());
    // Editing is ended and checked before F1 is pressed, so the panel is closed with no text field
    // holding the keyboard.
    search->EndEditing();
    RunFrames();
    EXPECT_FALSE(engine::Input::IsTextInputActive());
    UiInput::Press(Key::F1);
    RunFrames(2);
    EXPECT_FALSE(MDebugPanel::IsVisible());
}

TEST_F(DeveloperToolsTest,
       InARunTheFiveKeysOpenThePanelTheBotPlaysAMinuteAndKillEndsInTheSaveMeOfferAndTheMenuLosesTheRunsRows) {
    Game game({.development = true, .tools = true});
    game.StartRun();
    // Stops here if the run's sections are missing, since the later steps fetch rows by name and
    // Row throws when it finds none.
    ASSERT_TRUE(HasSection("Gameplay"));
    ASSERT_TRUE(HasSection("Autoplay"));
    ASSERT_TRUE(DebugLayer::Instance());
    TypePanelKeys();
    RunFrames(3);
    EXPECT_TRUE(MDebugPanel::IsVisible());
    // F1 closes the panel that the five keys opened, so both inputs act on the same panel.
    UiInput::Press(Key::F1);
    RunFrames(2);
    EXPECT_FALSE(MDebugPanel::IsVisible());

    // Bites take no health while invulnerable, and a shark that may not bite eats nothing.
    Row<MorvaneDebugPanel::ToggleDebugAction>("Invulnerable")->SetAction()(true);
    EXPECT_TRUE(GameLogic::player()->IsGodMode);
    PlatformDebug::Instance()->m_canPlayerBite = false;
    const auto [bitten, fish] = BiteAFish();
    EXPECT_FALSE(bitten);
    // The handle still being valid shows that the refused bite left the fish in the world.
    EXPECT_TRUE(fish);
    PlatformDebug::Instance()->m_canPlayerBite = true;
    // Biting and health loss are both back to normal before the bot takes over. Otherwise it would
    // play its minute unable to eat and unable to be hurt.
    Row<MorvaneDebugPanel::ToggleDebugAction>("Invulnerable")->SetAction()(false);

    Row<MorvaneDebugPanel::ToggleDebugAction>("Autoplay")->SetAction()(true);
    EXPECT_TRUE(GameLogic::player()->GetIsAutoplaying());
    RunSeconds(60);
    // A minute of play could have ended the run, so the player is looked up again and checked
    // before it is dereferenced.
    ASSERT_TRUE(GameLogic::player());
    EXPECT_TRUE(GameLogic::player()->GetIsAutoplaying());

    Row<MorvaneDebugPanel::ButtonDebugAction>("Kill")->GetAction()();
    // Finding the component isn't enough, as it may sit on a hidden object; the wait ends only
    // once the offer is active in the hierarchy.
    game.WaitUntil("the save-me offer", [] {
        const Handle<SharkDeath> offer = FindComponent<SharkDeath>();
        return offer && offer->GetGameObject()->ActiveInHierarchy();
    });

    game.EndRun();
    game.GoToMainMenu();
    // The run's sections must go when the run does, while the front end's section is there again
    // in the menu.
    EXPECT_FALSE(HasSection("Gameplay"));
    EXPECT_FALSE(HasSection("Autoplay"));
    EXPECT_TRUE(HasSection("Sharks"));
    EXPECT_FALSE(PlatformDebug::Instance()->m_isPlayerInvulnerable);
}

TEST_F(DeveloperToolsTest, AnErrorOpensTheLogWindowWhoseDmpWritesTheDump) {
    Game game({.development = true, .tools = true});
    game.GoToMainMenu();
    const Handle<LogWindow> window = FindComponent<LogWindow>();
    ASSERT_TRUE(window);
    // The window starts minimized, which is what makes its opening after the error mean something.
    EXPECT_TRUE(window->IsMinimized());
    // The expected text is announced before the error is logged.
    ExpectError("a developer's error");
    engine::Log::Error("a developer's error");
    RunFrames(2);
    EXPECT_FALSE(window->IsMinimized());

    ClickOn("<b>Dmp</b>");
    std::vector<std::filesystem::path> dumps;
    // Looks for the file by its prefix, since the rest of its name isn't known here. The count of
    // one below also requires that no earlier dump lies in the data folder.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::Data())) {
        if (entry.path().filename().string().starts_with("Log_dump_")) dumps.push_back(entry.path());
    }
    ASSERT_EQ(dumps.size(), 1u);
    std::ifstream file(dumps[0]);
    // The empty braces make the end-of-stream iterator, so the whole file is read into the string.
    const std::string dump{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(dump.find("Error: a developer's error"), std::string::npos);
}

TEST_F(DeveloperToolsTest, TheSettingsAddTheGraphsTheMemoryLinesAndTheTextureCount) {
    // The settings are turned on before the Game is made, so they are in force when it places its
    // tools.
    AskForEveryReadout();
    Game game({.development = true, .tools = true});
    game.GoToMainMenu();
    const Handle<PerformanceProfiler> profiler = FindComponent<PerformanceProfiler>();
    ASSERT_TRUE(profiler);
    EXPECT_TRUE(profiler->Enabled);
    // Side by side along the bottom, a margin above it.
    const Rect other = profiler->GetPerformanceGraph("Other").Bounds();
    const Rect render = profiler->GetPerformanceGraph("Render").Bounds();
    // Bounds are fractions of the screen, so the margin in pixels is divided by the screen's
    // height before the two are compared.
    EXPECT_FLOAT_EQ(other.y, PerformanceProfiler::GraphPixelMargin / static_cast<float>(engine::Screen::Height()));
    EXPECT_FLOAT_EQ(render.y, other.y);
    // Strictly greater, so the graphs may not even touch; there has to be a gap between them.
    EXPECT_GT(render.x, other.x + other.width);

    EXPECT_TRUE(Gui::FindInLastPass("Total Reserved Memory: ", true));
    // The trailing space is part of the text that is looked up. ClickOn lets three frames pass, so
    // the pass searched next was drawn after the click.
    ClickOn("Count all Textures... ");
    EXPECT_TRUE(Gui::FindInLastPass("Textures: ", true));
}

}  // namespace
