/*
 * Checks that a tap statement holds its press back until the named button can be reached, and then
 * presses it once. StartTap ties the fixture's statement to a fresh runner, the test runs frames,
 * and the notes left by the button's onClick show how often it was pressed. The runner's handle
 * tells the rest: it is still set while the statement waits and goes empty once the statement has
 * finished.
 */
#include "testagent/statements/TapStatement.h"

#include <gtest/gtest.h>

#include "engine/core/Register.h"
#include "engine/render/Screen.h"
#include "engine/ui/ControlsFixture.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/UiReach.h"
#include "testagent/statements/StatementRunner.h"

/// A developer's screen with one button, drawn on every pass where a test puts it.
class DeveloperScreenOverTap : public engine::Component {
public:
    void Awake() override { engine::ImmediateGui::OnGUI() += {this, &DeveloperScreenOverTap::OnGUI}; }
    // Takes back the handler added in Awake, so the event does not call a destroyed screen on a
    // later pass.
    void OnDestroy() override { engine::ImmediateGui::OnGUI() -= {this, &DeveloperScreenOverTap::OnGUI}; }
    void OnGUI() {
        if (shown) engine::ImmediateGui::Button(rect, "Dmp");
    }

    engine::Rect rect;
    bool shown = true;

    REGISTERED(DeveloperScreenOverTap, engine::Component);
};

REGISTER(DeveloperScreenOverTap) {}

namespace {

using Probex::Utilities::EditorTesting::StatementRunner;

class TapStatement : public engine::ControlsFixture {
protected:
    // The statement and the runner point at each other by plain address, so the statement has to
    // live for as long as the runner uses it. Both links are set before any frame runs.
    engine::Handle<StatementRunner> StartTap(const std::string& name) {
        statement.editorToolOverride = true;
        statement.parameters = {{"object", "", name, "string", {}}};
        const auto runner = engine::GameObject::Create("Runner")->AddComponent<StatementRunner>();
        statement.runner = runner.Get();
        runner->statement = &statement;
        return runner;
    }

    Probex::Statements::Input::Tap statement{nullptr, false};
};

TEST_F(TapStatement, WaitsUntilTheButtonCanBeReachedThenPressesItOnce) {
    const auto button = Add<engine::Button>("Play", {100, 100, 200, 100});
    Note(button->onClick, "play ");
    const auto cover = Box("Cover", {0, 0, 600, 600});

    const auto runner = StartTap("Play");
    RunFrames(30);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(runner->state, StatementRunner::State::Run);

    engine::Destroy(cover);
    // A second press would read "play play ", so the exact text proves there was one.
    RunFrames(8);
    EXPECT_EQ(TakeNotes(), "play ");
    EXPECT_FALSE(runner);
}

TEST_F(TapStatement, FindsANameWithAPathIdAndSaysWhatWasInTheWayWhenItRunsOutOfTime) {
    const auto button = Add<engine::Button>("Play", {100, 100, 200, 100});
    Note(button->onClick, "play ");
    const auto runner = StartTap("Play|00000000");
    RunFrames(8);
    EXPECT_EQ(TakeNotes(), "play ");

    Probex::Statements::Input::Tap missing{nullptr, false};
    missing.editorToolOverride = true;
    missing.parameters = {{"object", "", "Nowhere", "string", {}}};
    const auto second = engine::GameObject::Create("Runner")->AddComponent<StatementRunner>();
    missing.runner = second.Get();
    second->statement = &missing;
    RunFrames(5);
    // No object is called Nowhere, so the statement is still looking; the timeout is called by
    // hand to end it without waiting for a real limit.
    missing.OnTimeout();
    EXPECT_TRUE(second->HasFailed());
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(TapStatement, WaitsWhileADeveloperScreenTakesThePressesOverTheButtonAndSaysSo) {
    const auto button = Add<engine::Button>("Play", {100, 100, 200, 100});
    Note(button->onClick, "play ");
    const engine::Vector2 centre = engine::UiReach::Center(button->GetGameObject());
    const auto screen = engine::GameObject::Create("Screen")->AddComponent<DeveloperScreenOverTap>();
    // The rectangle counts y down from the top while the centre counts it up from the bottom,
    // hence the height minus centre.y. Taking 20 off both and using a size of 40 puts the middle
    // of the rectangle on the button's centre.
    screen->rect = engine::Rect(centre.x - 20, static_cast<float>(engine::Screen::Height()) - centre.y - 20, 40, 40);

    const auto runner = StartTap("Play");
    RunFrames(30);
    EXPECT_EQ(TakeNotes(), "") << "the press would have gone to the developer screen";
    EXPECT_EQ(engine::UiReach::Obstacle(button->GetGameObject()), "a developer screen takes presses at its centre");

    screen->shown = false;
    RunFrames(8);
    EXPECT_EQ(TakeNotes(), "play ");
    EXPECT_FALSE(runner);
}

}  // namespace
