// Opening the map over a run, as a player who owns it does: once, and again after closing it.

#include <fstream>

#include "BenchGame.h"
#include "Tool.h"
#include "app/boot/App.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/resources/Preparation.h"
#include "engine/scene/Scene.h"
#include "main/Startup.h"
#include "run/map/MapManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"

using namespace engine;

namespace {

constexpr int kMostFramesToWait = 600;
constexpr int kFramesBeforeOpening = 60;
constexpr int kFramesOfTheMap = 30;

double MillisecondsIn(const std::function<void()>& work) {
    // The steady clock does not jump when the system's time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// One of the kernel's memory figures for this process, such as "VmRSS:".
double Mebibytes(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    // Reads word by word until the label, then takes the number after it, which is in kilobytes:
    // 204800 gives 200.
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == figure && status >> kilobytes) return kilobytes / 1024;
    }
    throw StateError("The kernel does not report " + std::string(figure));
}

void DrawnFrame() {
    RunFrame();
    Display::Draw();
}

// Gives up after 600 frames, so a map that never opens or closes ends the bench with an error.
void RunFramesUntil(const std::string& what, const std::function<bool()>& isDone) {
    for (int frame = 0; !isDone(); ++frame) {
        if (frame == kMostFramesToWait) throw StateError("Waited in vain for " + what);
        RunFrame();
    }
}

/// From the press of the map's button to the map's first drawn frame.
double OpenMap(MapManager& map) {
    return MillisecondsIn([&] {
        map.OnButtonMapClicked();
        // The scene, the map's own flag and the pause must all be there before the map counts as
        // open. The frame drawn after them is part of the time.
        RunFramesUntil("the map", [&] { return map.m_isMapOpened && Scenes::Find("Map") && App::paused(); });
        DrawnFrame();
    });
}

void CloseMap(MapManager& map) {
    // The button that opens the map also closes it. Waiting until the scene is gone lets the
    // second opening start from a closed map.
    map.OnButtonMapClicked();
    RunFramesUntil("the map to close", [] { return !Scenes::Find("Map"); });
    DrawnFrame();
}

double MedianFrameMilliseconds() {
    std::vector<double> frames;
    for (int frame = 0; frame < kFramesOfTheMap; ++frame) frames.push_back(MillisecondsIn(DrawnFrame));
    std::ranges::sort(frames);
    // The median keeps one slow frame from moving the figure. Of 30 sorted frames it takes the one
    // at index 15, the upper of the middle two.
    return frames[frames.size() / 2];
}

}  // namespace

BENCH("map") {
    startup::Begin({.seed = 1, .headless = true, .offscreen = true, .development = true, .modelsAhead = true});
    Log::SetPrintLevel(LogLevel::Error);
    startup::LoadFirstScene();
    tool::GoToPlayButton();
    // Set before the run is entered, so that the run starts with the map available.
    GameProgress::BizLogic::mGameMapFlow = GameProgress::BizLogic::EGameMapFlow::AvailableForFree;
    Display::Draw();
    bench.Report("run load", MillisecondsIn([] {
                                 tool::EnterRun();
                                 Display::Draw();
                             }) / 1e3,
                 "s");
    for (int frame = 0; frame < kFramesBeforeOpening; ++frame) {
        tool::KeepBotPlaying();
        DrawnFrame();
    }
    // The bot has played the run for 60 frames; from here on it must not steer while the map is
    // measured.
    GameLogic::player()->SetAutoplay(false);
    MapManager& map = *UIHudManager::Instance()->m_mapManager;

    int made = 0;
    // The callback holds a reference to the local counter, so it has to be taken off again before
    // this function returns.
    Preparation::Watch([&](Preparation::Work, std::string_view) { ++made; });
    bench.Report("peak memory before it opens", Mebibytes("VmHWM:"), "MiB");
    // The resident figure can rise and fall, while VmHWM is a peak that only rises. The difference
    // is therefore taken from the resident one, and before the map is closed.
    const double residentBefore = Mebibytes("VmRSS:");
    bench.Report("first opening", OpenMap(map), "ms");
    bench.Report("things made for it", made, "");
    bench.Report("a frame of the map", MedianFrameMilliseconds(), "ms");
    bench.Report("memory that it added", Mebibytes("VmRSS:") - residentBefore, "MiB");
    CloseMap(map);

    // Counts from 0 again, so that the second figure shows only what the second opening had to
    // make.
    made = 0;
    bench.Report("second opening", OpenMap(map), "ms");
    bench.Report("things made for it", made, "");
    CloseMap(map);
    Preparation::Watch({});
    bench.Report("peak memory", Mebibytes("VmHWM:"), "MiB");
}
