#pragma once

#include <functional>
#include <string_view>

#include "app/flow/FlowManager.h"
#include "standins/device/Device.h"
#include "support/Testing.h"
#include "support/UiInput.h"

namespace engine {
class Button;
}  // namespace engine
class StelwinUIPopup;

struct GameOptions {
    standins::DeviceKind device = standins::DeviceKind::Pc;
    std::uint64_t seed = 1;
    bool inCleanGroup = false;  // the control group, which a new install otherwise joins by chance
    bool development = false;
    bool tools = false;  // the developer tools, as `--development` brings them; only a development build has them
};

/// The real game, started headless in the test's data folder and played through its keys and buttons. Whatever waits
/// throws when it waits in vain, which fails the test. A process holds one game; `Session` makes room for more.
///
///     Game::Session([] { Game game; game.StartRun(); game.EndRun(); });
///     Game game;  // the same player, a minute later
///     game.GoToMainMenu();
class Game {
public:
    using State = FlowManager::EState;

    /// Loads the splash, and runs no frame yet.
    explicit Game(const GameOptions& options = {});

    /// Runs `play` in a process of its own on the same data folder, and then quits as a player would. Its failures
    /// fail the test. Call it before this process has a game; what it changes in memory does not come back.
    static void Session(const std::function<void()>& play);
    /// Shapes every model file here, before this process has a game, for the games of processes forked from it to
    /// take as they are, rather than each shaping them again.
    static void ShapeModelsForForks();
    /// Inside a session: ends it at once, with no chance to save.
    [[noreturn]] static void Kill();

    /// Until the flow is in that state and ready.
    void WaitFor(State state);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);

    /// Boots as far as the first menu.
    void GoToTitle();
    /// From the splash, the title or the results. A new player is credited with the runs that unlock the main menu.
    void GoToMainMenu();
    /// Goes to the main menu, makes the player own that shark, and scrolls to it.
    void ChooseShark(SharkType shark);
    /// From anywhere outside a run, until the shark swims.
    void StartRun();
    /// Ends the run as the shark's death does, and waits for the results.
    void EndRun();
    /// In a run: closes its popups, and when the shark is dead, lets it go and starts the next run.
    void StartAnewIfDead();
    /// Closes the results, and waits for the menu that follows.
    void LeaveResults();
    /// Closes popups until none is left.
    void AnswerPopups();
    void Tap(std::string_view name) { UiInput::Tap(name); }
    /// Taps one of the main menu's offer buttons, bringing the offers' next page while it waits for its turn.
    void TapOffer(std::string_view name);
    /// Brings the offers' next page until that offer button is within reach.
    void BringOffer(std::string_view name);
    /// The latest of the regional studio's popups that is open and shown, and the button with which a player closes
    /// it. One that a later popup hides waits behind it.
    static engine::Handle<StelwinUIPopup> OpenRegionalPopup();
    static engine::Handle<engine::Button> CloseButtonOf(const StelwinUIPopup& popup);
    /// Closes the regional studio's popups, such as a promotion that came over another popup, and leaves the others.
    static void CloseRegionalPopups();

    /// Writes `name`.png into the folder that the environment variable GULPY_SCREENSHOTS names; without it, nothing.
    void Screenshot(std::string_view name);

private:
    void WaitForMenu();
    /// The first main menu may show off the recharge event's menu in its place; the player goes back from it.
    void LeavePromotedMenu();
};
