#pragma once

#include <string_view>

#include "debug/panel/PlatformDebug.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/DeveloperConsole.h"
#include "support/Game.h"

/// Draws the developer panel on every pass, as the tools' host does.
class PlatformDebugHostForTest : public engine::Component {
public:
    void Awake() override { engine::ImmediateGui::OnGUI() += {this, &PlatformDebugHostForTest::OnGUI}; }
    void OnGUI() { PlatformDebug::Instance()->OnGUI(); }

    REGISTERED(PlatformDebugHostForTest, engine::Component);
};

/// The real game on its main menu, with the panel drawn on every pass.
class PlatformDebugInTheGame : public testing::Test {
protected:
    PlatformDebugInTheGame() {
        game.GoToMainMenu();
        engine::DeveloperConsole::SetPlaced(true);
        panel->HideDebugPanel();
        engine::GameObject::Create("Host")->AddComponent<PlatformDebugHostForTest>();
        RunFrames(2);
    }
    ~PlatformDebugInTheGame() override {
        panel->HideDebugPanel();
        engine::DeveloperConsole::SetPlaced(false);
    }

    /// Clicks the control of the last pass that shows this text, and lets the click land.
    static void ClickOn(std::string_view text, bool prefix = false) {
        const std::optional<engine::ImmediateGui::Control> control = engine::ImmediateGui::FindInLastPass(text, prefix);
        ASSERT_TRUE(control) << text;
        engine::InjectInput::Click(
            {control->rect.Center().x, static_cast<float>(engine::Screen::Height()) - control->rect.Center().y});
        RunFrames(3);
    }

    Game game;
    PlatformDebug* panel = PlatformDebug::Instance();
};
