#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "standins/device/Device.h"

/// Brings the game up, for the program, the tool and the scenarios alike.
namespace startup {

struct Options {
    std::filesystem::path dataDir;  // empty leaves the folders where they are
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    standins::DeviceKind device = standins::DeviceKind::Pc;
    std::optional<std::uint64_t> seed;  // else a fresh one
    bool headless = false;              // no window and no sound, on the virtual clock
    bool offscreen = false;             // draw into memory, with no window and no sound; for measuring
    bool exclusive = false;             // refuse a data folder that another copy of the game is using
    bool development = false;           // a development build, which logs and checks more
    /// For the test agent, as the test farm launches the game with them; only in a development build.
    std::optional<std::string> agentParameters;
    bool tools = false;                // with its developer tools; counts only in a development build
    bool modelsAhead = false;          // make every model on spare cores from the start, as the game does
    std::optional<int> frames;         // quit after so many
    std::filesystem::path screenshot;  // of the last frame; a headless game then draws offscreen
};

/// Sets up the folders, settings, clock, display and stand-ins. Once for each process; a failure throws with a message
/// for the player.
void Begin(const Options& options);

/// The terrain files that the start builds ahead on spare cores for the runs to come, by their paths in the terrain
/// folder.
std::vector<std::string> GroundOfTheSea();

/// Loads "Splash", which starts the game, if the content has it, and places the developer tools when they are wanted.
void LoadFirstScene();

/// Runs frames until the game quits or `options.frames` have passed, takes the screenshot and shuts the engine down.
/// Returns the exit status.
int RunToEnd(const Options& options);

}  // namespace startup
