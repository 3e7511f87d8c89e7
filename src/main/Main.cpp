/*
 * Turns the command line into startup options and plays the game with them. CLI11 fills the
 * options while it parses, calling ReadSize for the window's size, so a bad size is refused as
 * other bad arguments are. main then checks what concerns two options together and calls Play,
 * which begins the game, loads the first scene and runs the frames. The exit code comes back the
 * same way, or is a failure when Play throws.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Workers.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/CommandLine.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "main/Startup.h"

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

void ReadSize(const std::string& text, startup::Options& options) {
    std::istringstream stream(text);
    char separator = 0;
    stream >> options.width >> separator >> options.height;
    const auto [smaller, larger] = std::minmax(options.width, options.height);
    // Reading the last number to the end of the text sets eof, so 1280x720 passes and 1280x720p
    // does not. The smaller side is held to the lower bound and the larger to the upper, which
    // bounds both: 100x9000 is refused for its 9000.
    if (!stream || !stream.eof() || separator != 'x' || smaller < kSmallestSide || larger > kLargestSide) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
}

// The callbacks keep a reference to the options, which must outlive the parse.
void DescribeOptions(CLI::App& app, startup::Options& options) {
    const auto readSize = [&options](const std::string& text) { ReadSize(text, options); };
    const auto readDevice = [&options](const std::string& name) {
        options.device = name == "phone" ? standins::DeviceKind::Phone : standins::DeviceKind::Pc;
    };
    app.add_option("--data-dir", options.dataDir, "Keep saves, settings and caches in this folder")->type_name("DIR");
    app.add_option_function<std::string>("--size", readSize, "The window's size (1280x720)")->type_name("WxH");
    app.add_flag("--fullscreen", options.fullScreen, "Fill the screen");
    app.add_option_function<std::string>("--device", readDevice, "Play as on a PC (the default) or a touch phone")
        ->check(CLI::IsMember({"pc", "phone"}));
    app.add_option("--seed", options.seed, "Seed the game's chance, to repeat a run")->type_name("N");
    app.add_flag("--headless", options.headless, "No window and no sound; run as fast as possible on a virtual clock");
    // RunToEnd counts from 0 and stops on reaching this number, so 0 would end it before a first
    // frame.
    app.add_option("--frames", options.frames, "Quit after this many frames")
        ->option_text("N")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    app.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG; works with no display")
        ->type_name("FILE");
    app.add_flag(
        "--development", options.development,
        "Run as a development build, which logs more and checks more as it goes, with its tools: O at the lower left opens the developer panel; F1, the middle button, three fingers on a phone, [CHEATS] on the main menu or the five keys of debug.panelKeys (G U L P Y) typed in a run open the debug panel, over an overlay of readouts; an error or a click beside the O opens the log window. The developerTools settings (docs/settings.md) add the memory buttons, the frame graphs and the memory lines");
    app.add_option("--agent-params", options.agentParameters,
                   "Run a test script against the game as the test farm does: test=FILE; needs --development")
        ->type_name("TEXT");
    app.set_version_flag("--version", fmt::format("Gulpy {}", engine::BuildInfo::Version()));
}

/// The first signal lets the game save and quit, with the exit code that it was given so far (a test agent's, say). The
/// same signal again ends it at once.
void QuitOnSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { engine::Application::Quit(); };
    // The handler is reset only for the signal that came: a SIGTERM after a SIGINT still asks to
    // quit.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    // A write to a pipe whose reader has gone then fails with an error instead of ending the game,
    // and FrameTimes and Milestones stop writing on it.
    std::signal(SIGPIPE, SIG_IGN);
}

int Play(startup::Options options) {
    if (!options.headless && !engine::Display::HasDesktop()) {
        if (options.screenshot.empty()) {
            throw std::runtime_error(
                "There is no display to open a window on. Start from a desktop, or pass --headless.");
        }
        // A screenshot needs no desktop: Begin opens an offscreen display for it when headless.
        options.headless = true;
    }
    // Begin then claims the data folder, and throws if another running game holds it.
    options.exclusive = true;
    options.modelsAhead = true;
    QuitOnSignals();
    startup::Begin(options);
    startup::LoadFirstScene();
    return startup::RunToEnd(options);
}

}  // namespace

int main(int argc, char** argv) {
    startup::Options options;
    CLI::App app("Gulpy: steer a shark through the open ocean, and eat to stay alive.", "gulpy");
    DescribeOptions(app, options);
    // Returns from main at once for --help, --version or a bad argument.
    CLI11_PARSE(app, argc, argv);
    // Without this check, StartStandIns would pass over the parameters in silence.
    if (options.agentParameters && !options.development) {
        fmt::print(stderr,
                   "gulpy: --agent-params needs --development: only a development build carries the test agent\n");
        return EXIT_FAILURE;
    }
    options.tools = options.development;  // a development build started by hand brings its tools
    engine::CommandLine::arguments.assign(argv, argv + argc);
    try {
        return Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "gulpy: {}\n", error.what());
        // Files may still be read, and models made, on spare cores: they must end before the statics they use do.
        engine::Workers::StopBackground();
        engine::Texture::FinishPaintingAhead();
        return EXIT_FAILURE;
    }
}
