// The whole game, played by its bot on the real ocean: drawn in a real window at 1280 x 720 and at 1920 x 1080, and
// simulated without drawing.

#include <filesystem>
#include <fstream>
#include <numeric>

#include <cstdlib>

#include "BenchGame.h"
#include "BenchSea.h"
#include "PrivateServer.h"
#include "Tool.h"
#include "app/flow/FlowManager.h"
#include "debug/panel/InitialDebugPanelInstaller.h"
#include "debug/panel/MDebugPanel.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Timeline.h"
#include "engine/render/Display.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "main/Startup.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

namespace {

constexpr int kFramesASecond = 60;
constexpr int kSimulatedSeconds = 180;
constexpr int kDrawnSeconds = 30;
constexpr int kSecondsOfAShortRun = 15;
constexpr int kShortRuns = 20;
constexpr int kSeasSideBySide = 10;
constexpr double kMostSecondsToBoot = 60;
constexpr int kBabiesAlong = 1;
constexpr int kFrontEndFrames = 300;
constexpr int kFramesSettlingThePace = 3;
constexpr int kCarouselTurns = 4;                    // each to a shark that the menu has not shown yet
constexpr int kFramesToSettle = 2 * kFramesASecond;  // for what the main menu brings after its Play first takes clicks
constexpr int kMostFramesToBuildTheNextRun = 30 * kFramesASecond;
constexpr double kLateMilliseconds = 20;  // a gap between pictures that a player sees as a missed frame

struct Play {
    std::vector<double> frameMilliseconds;
    std::vector<double> liveCreatures;  // one count a second
};

double SecondsIn(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

double Mean(const std::vector<double>& values) { return std::reduce(values.begin(), values.end()) / values.size(); }

/// One of the kernel's memory figures for this process, such as "VmRSS:".
double Mebibytes(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == figure && status >> kilobytes) return kilobytes / 1024;
    }
    throw StateError("The kernel does not report " + std::string(figure));
}

/// As a development build, for the bot, up to the title's Play.
void BootAs(const startup::Options& options) {
    startup::Begin(options);
    Log::SetPrintLevel(LogLevel::Error);
    startup::LoadFirstScene();
    tool::GoToPlayButton();
}

/// The developer tools only when asked, so that the other figures are a player's.
void Boot(bool drawn, bool tools = false) {
    BootAs({.seed = 1, .headless = true, .offscreen = drawn, .development = true, .tools = tools, .modelsAhead = true});
}

/// The same in a real window of the given size on an X server of the bench's own, on the wall clock, as a player's
/// game draws. The server outlives the game's window.
void BootInAWindow(int width, int height) {
    static const tool::PrivateServer server;
    setenv("DISPLAY", server.Name().c_str(), 1);
    BootAs({.width = width, .height = height, .seed = 1, .development = true, .modelsAhead = true});
}

/// Draws only if there is a display.
void FinishFrame() {
    RunFrame();
    Display::Draw();
}

/// A frame of a game in a window, from its start to the next one's, less the frame cap's sleep. Its picture goes to the
/// window before the sleep, or while the next frame is worked out.
double WindowFrameMilliseconds() {
    const auto start = std::chrono::steady_clock::now();
    RunFrame();
    const std::chrono::nanoseconds slept = WaitForNextFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start - slept).count();
}

/// The frames of a screen in the window: each one's time less the frame cap's sleep, and the gaps between the moments
/// that their pictures reached the window.
struct ScreenFrames {
    std::vector<double> work;
    std::vector<double> gaps;
    std::string late;  // the timeline's account of the frames behind each late picture
};

/// A frame's work as the timeline saw it: its length less the frame cap's waits.
double WorkOf(const engine::Timeline::Frame& frame) {
    double capped = 0;
    for (const engine::Timeline::Part& part : frame.parts) {
        if (part.kind == engine::Timeline::Kind::Cap) capped += part.length;
    }
    return frame.length - capped;
}

/// The frames that `play` runs, each one's work taken from the timeline if asked, else left to `play`.
ScreenFrames Recorded(const std::function<void(ScreenFrames&)>& play, bool timedByTheTimeline) {
    ScreenFrames frames;
    std::optional<std::chrono::steady_clock::time_point> shown;
    std::string sinceShown;
    engine::Timeline::Record([&](const engine::Timeline::Frame& frame) {
        if (timedByTheTimeline) frames.work.push_back(WorkOf(frame));
        const std::string described = engine::Timeline::Describe(frame);
        sinceShown += described;
        if (frame.pictures.empty()) return;
        bool told = false;
        for (const std::chrono::steady_clock::time_point picture : frame.pictures) {
            if (shown) frames.gaps.push_back(std::chrono::duration<double, std::milli>(picture - *shown).count());
            if (shown && frames.gaps.back() > kLateMilliseconds && !std::exchange(told, true))
                frames.late += sinceShown + '\n';
            shown = picture;
        }
        sinceShown = described;
    });
    play(frames);
    engine::Timeline::Stop();
    return frames;
}

ScreenFrames WindowFrames(int count) {
    return Recorded(
        [count](ScreenFrames& frames) {
            for (int frame = 0; frame < count; ++frame) frames.work.push_back(WindowFrameMilliseconds());
        },
        /*timedByTheTimeline=*/false);
}

/// The frames of the tools' steps, at the frame cap's pace.
ScreenFrames PacedFrames(const std::function<void()>& steps) {
    // The first frames at the cap's pace after frames run flat out: the last of those showed its picture at once,
    // and the next one on its paced moment, 25 ms after it, a switch of the bench's loop that a player's game, paced
    // throughout, never makes. Steps that the player sees on screen before these are paced already.
    if (!tool::ArePacingFrames()) {
        tool::PaceFrames(true);
        for (int frame = 0; frame < kFramesSettlingThePace; ++frame) {
            RunFrame();
            WaitForNextFrame();
        }
    }
    ScreenFrames frames = Recorded([&](ScreenFrames&) { steps(); }, /*timedByTheTimeline=*/true);
    tool::PaceFrames(false);
    return frames;
}

double LateShare(const std::vector<double>& gaps) {
    return double(std::ranges::count_if(gaps, [](double gap) { return gap > kLateMilliseconds; })) / gaps.size();
}

/// Each of the bot's runs as the table has it: a baby shark along and the shark's own power, the lightning rain,
/// striking about it.
std::function<void()> BringABabyAndAPower() {
    return [shark = Handle<Tarvo::Player>()]() mutable {
        const Handle<Tarvo::Player>& now = GameLogic::player();
        if (!now || now == shark) return;
        shark = now;
        tool::BringBabies(now->GetTransform()->Position(), kBabiesAlong);
        tool::StartLightningRain(now->GetTransform()->Position());
    };
}

/// From the first return to the main menu, the jam's run on the mangrove coast, as a new player meets it.
void EnterTheEventsRun() {
    tool::EnterRun();
    tool::EndRun();
    tool::GoToPlayButton();
    tool::EnterEventRun();
    if (!GameEventsManagersController::Instance()->IsPlayingGameEvent) throw StateError("The jam's run did not start");
}

/// The bot plays the event's run with a baby and a power, drawn in a real window.
Play PlayInAWindow(int width, int height) {
    BootInAWindow(width, height);
    EnterTheEventsRun();
    std::function<void()> babyAndPower = BringABabyAndAPower();
    Play play;
    for (int frame = 0; frame < kDrawnSeconds * kFramesASecond; ++frame) {
        tool::KeepBotPlaying();
        babyAndPower();
        play.frameMilliseconds.push_back(WindowFrameMilliseconds());
        if (frame % kFramesASecond == 0) play.liveCreatures.push_back(FindComponents<SpawnedObject>().size());
    }
    return play;
}

Play LetTheBotPlay(int seconds, const std::function<void()>& beforeEachFrame = [] {}) {
    Play play;
    for (int frame = 0; frame < seconds * kFramesASecond; ++frame) {
        tool::KeepBotPlaying();
        beforeEachFrame();
        play.frameMilliseconds.push_back(SecondsIn(FinishFrame) * 1e3);
        if (frame % kFramesASecond == 0) play.liveCreatures.push_back(FindComponents<SpawnedObject>().size());
    }
    return play;
}

/// Repeats every spawner to the east, sea after sea.
void WidenTheSea() {
    const std::vector<Handle<Spawner>> spawners = FindComponents<Spawner>();
    const auto across = [](const Handle<Spawner>& spawner) { return spawner->GetTransform()->Position().x; };
    const auto [west, east] = std::ranges::minmax(spawners, {}, across);
    const float width = across(east) - across(west);
    for (int sea = 1; sea < kSeasSideBySide; ++sea) {
        for (const Handle<Spawner>& spawner : spawners) {
            if (!spawner) continue;
            Instantiate(spawner, spawner->GetTransform()->Position() + Vector3(sea * width, 0, 0), kIdentity);
        }
    }
    RunFrame();
    SpawnerManager::Instance()->CreateSpawnerGrid();
}

}  // namespace

// On the real clock, so the splash's fade counts.
BENCH("game boot") {
    const double seconds = SecondsIn([] {
        startup::Begin({.seed = 1, .offscreen = true, .modelsAhead = true});
        startup::LoadFirstScene();
        while (!tool::IsPlayTakingClicks()) {
            if (Clock::MonotonicSeconds() > kMostSecondsToBoot) throw StateError("The title did not come");
            RunFrame();
        }
    });
    bench.Report("boot_s", seconds, "s");
}

// On the virtual clock the loading screen's animations take next to no time.
BENCH("game drawn offscreen") {
    Boot(/*drawn=*/true);
    Display::Draw();
    const double loadSeconds = SecondsIn([] {
        tool::EnterRun();
        Display::Draw();
    });
    const Play play = LetTheBotPlay(kDrawnSeconds);
    bench.Report("run_load_s", loadSeconds, "s");
    bench.Report("offscreen_frame_ms_p50", Percentile(play.frameMilliseconds, 50), "ms");
    bench.Report("offscreen_frame_ms_p99", Percentile(play.frameMilliseconds, 99), "ms");
    bench.Report("rss_mb", Mebibytes("VmHWM:"), "MiB");
}

// A player's frame: the event's run with a baby shark and a power, in a real window, timed without the frame cap's
// wait.
BENCH("game drawn") {
    const Play play = PlayInAWindow(1280, 720);
    bench.Report("frame_ms_p50", Percentile(play.frameMilliseconds, 50), "ms");
    bench.Report("frame_ms_p99", Percentile(play.frameMilliseconds, 99), "ms");
    bench.Report("frame_live_creatures_mean", Mean(play.liveCreatures), "");
}

BENCH("game drawn 1080") {
    const Play play = PlayInAWindow(1920, 1080);
    bench.Report("frame_1080_ms_p50", Percentile(play.frameMilliseconds, 50), "ms");
    bench.Report("frame_1080_ms_p99", Percentile(play.frameMilliseconds, 99), "ms");
}

// The main menu as a new player sees it on coming back from the first run, and the shark home, opened from its button
// there once the player owns the shark that it asks for, in a real window: each frame's time less the frame cap's
// sleep, and the gaps between the moments that the pictures reached the window. The way there is timed too: from the
// results screen to the menu's Play, and from the home's button to the home; and, back in the main menu, a few turns
// of its carousel, each to a shark first shown.
BENCH("game front end") {
    BootInAWindow(1280, 720);
    tool::EnterRun();
    // The run's end at the cap's pace, so that the results' first frames are counted as a player sees them.
    tool::PaceFrames(true);
    tool::EndRun();
    const ScreenFrames back = PacedFrames(tool::GoToPlayButton);
    const ScreenFrames menu = WindowFrames(kFrontEndFrames);
    const ScreenFrames opening = PacedFrames(tool::OpenTheSharkHome);
    const ScreenFrames home = WindowFrames(kFrontEndFrames);
    tool::PaceFrames(true);
    tool::LeaveTheSharkHome();
    const ScreenFrames turns = PacedFrames([] { tool::TurnTheCarousel(kCarouselTurns); });
    std::vector<double> frames = menu.work;
    frames.insert(frames.end(), home.work.begin(), home.work.end());
    std::vector<double> gaps = menu.gaps;
    gaps.insert(gaps.end(), home.gaps.begin(), home.gaps.end());
    bench.Report("front_end_ms_p99", Percentile(frames, 99), "ms");
    bench.Report("main_menu_ms_p99", Percentile(menu.work, 99), "ms");
    bench.Report("shark_home_ms_p99", Percentile(home.work, 99), "ms");
    bench.Report("front_end_present_ms_p99", Percentile(gaps, 99), "ms");
    bench.Report("front_end_present_ms_max", Percentile(gaps, 100), "ms");
    bench.Report("front_end_present_late_share", LateShare(gaps), "");
    bench.Report("shark_home_present_ms_p99", Percentile(home.gaps, 99), "ms");
    bench.Report("menu_return_ms_max", Percentile(back.work, 100), "ms");
    bench.Report("menu_return_present_ms_max", Percentile(back.gaps, 100), "ms");
    bench.Report("shark_home_opening_ms_max", Percentile(opening.work, 100), "ms");
    bench.Report("shark_home_opening_present_ms_max", Percentile(opening.gaps, 100), "ms");
    bench.Report("carousel_turn_ms_max", Percentile(turns.work, 100), "ms");
    bench.Report("carousel_turn_present_ms_max", Percentile(turns.gaps, 100), "ms");
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "gulpy-late-frames-front-end.txt";
    std::ofstream(file) << "# from the results to the menu's Play\n"
                        << back.late << "# the main menu\n"
                        << menu.late << "# from the shark home's button to the home\n"
                        << opening.late << "# the shark home\n"
                        << home.late << "# the carousel's turns, back in the main menu\n"
                        << turns.late;
    fmt::print(stderr, "The late frames of the main menu and the shark home, with their parts: {}\n", file.string());
}

// A developer's run: the same, with the debug panel open over it.
BENCH("game drawn with the debug panel") {
    Boot(/*drawn=*/true, /*tools=*/true);
    tool::EnterRun();
    tool::KeepBotPlaying();  // past the controls popup, whose button the panel would cover
    const Handle<MorvaneDebugPanel::InitialDebugPanelInstaller> installer =
        FindComponent<MorvaneDebugPanel::InitialDebugPanelInstaller>();
    if (!installer) throw StateError("The developer tools were not placed");
    installer->TogglePanel();
    for (int frame = 0; frame < kFramesASecond; ++frame) FinishFrame();  // while the panel builds its rows
    if (!MorvaneDebugPanel::MDebugPanel::IsVisible()) throw StateError("The debug panel did not open");
    const Play play = LetTheBotPlay(kDrawnSeconds);
    bench.Report("panel_frame_ms_p50", Percentile(play.frameMilliseconds, 50), "ms");
    bench.Report("panel_frame_ms_p99", Percentile(play.frameMilliseconds, 99), "ms");
}

// The jam's run on the mangrove coast, which every player may play from the first return to the main menu.
BENCH("game jam drawn") {
    Boot(/*drawn=*/true);
    EnterTheEventsRun();
    const Play play = LetTheBotPlay(kDrawnSeconds);
    bench.Report("jam_frame_ms_p50", Percentile(play.frameMilliseconds, 50), "ms");
    bench.Report("jam_frame_ms_p99", Percentile(play.frameMilliseconds, 99), "ms");
    bench.Report("jam_live_creatures_mean", Mean(play.liveCreatures), "");
    bench.Report("jam_rss_mb", Mebibytes("VmHWM:"), "MiB");
}

// The event's run with a baby shark and a power, and each run of the bot's after it with its own.
BENCH("game simulated") {
    Boot(/*drawn=*/false);
    EnterTheEventsRun();
    const Play play = LetTheBotPlay(kSimulatedSeconds, BringABabyAndAPower());
    bench.Report("live_creatures_mean", Mean(play.liveCreatures), "");
    bench.Report("sim_ms_p50", Percentile(play.frameMilliseconds, 50), "ms");
    bench.Report("sim_ms_p99", Percentile(play.frameMilliseconds, 99), "ms");
}

// The same play as `game simulated`, in seas ten times as wide, so that the two medians compare.
BENCH("game wide sea") {
    Boot(/*drawn=*/false);
    EnterTheEventsRun();
    Handle<SpawnerManager> widened;  // each run has its own
    const std::function<void()> babyAndPower = BringABabyAndAPower();
    const Play play = LetTheBotPlay(kSimulatedSeconds, [&] {
        if (std::exchange(widened, SpawnerManager::Instance()) != SpawnerManager::Instance()) WidenTheSea();
        babyAndPower();
    });
    bench.Report("sim_ms_p50_10x_world", Percentile(play.frameMilliseconds, 50), "ms");
}

namespace {

/// Until the main menu holds the next run's scenes, built ahead in its frames once its popups have gone: some 20 MB,
/// which the first runs' menus, with more popups to show, come to later than the others.
void WaitForTheNextRunsScenes() {
    for (int frame = 0; frame < kMostFramesToBuildTheNextRun && !FlowManager::AreRunScenesBuiltAhead(); ++frame) {
        tool::GoToPlayButton();
        tool::RunFrames(1);
    }
    if (!FlowManager::AreRunScenesBuiltAhead()) throw StateError("The main menu did not build the next run's scenes");
}

}  // namespace

// One picture a second is enough to send everything in sight to the driver. The memory after each run is read in the
// main menu as a player leaves it for the next run: once what it loads behind its first frames has come, the popups
// that it shows have been closed and the next run's scenes have been built, since the moment that Play first takes
// clicks is not the same from run to run.
BENCH("game many runs") {
    Boot(/*drawn=*/true);
    std::vector<double> mebibytesAfterRun;
    for (int run = 0; run < kShortRuns; ++run) {
        for (int frame = 0; frame < kSecondsOfAShortRun * kFramesASecond; ++frame) {
            tool::KeepBotPlaying();
            frame % kFramesASecond == 0 ? FinishFrame() : RunFrame();
        }
        tool::EndRun();
        tool::GoToPlayButton();
        tool::RunFrames(kFramesToSettle);
        WaitForTheNextRunsScenes();
        tool::GoToPlayButton();
        mebibytesAfterRun.push_back(Mebibytes("VmRSS:"));
    }
    bench.Report("rss_growth_mb", mebibytesAfterRun.back() - mebibytesAfterRun[1], "MiB");
}
