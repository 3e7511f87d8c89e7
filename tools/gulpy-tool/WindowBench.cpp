// The game as a player starts it: the real program in a real window on a private X server, on the wall clock with its
// frame cap, timed from the moment its process starts. The program says when its title and its run take input (see
// src/main/Milestones.h) and when each frame reached the window (src/main/FrameTimes.h); the first picture is seen by
// looking at the window itself.

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <thread>

#include "PrivateServer.h"
#include "Tool.h"
#include "engine/core/Errors.h"
#include "engine/core/Geometry.h"
#include "engine/platform/Paths.h"

// Last, for the macros that they define.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

using tool::Child;
using tool::Now;
using tool::PrivateServer;

constexpr double kMostSecondsToWait = 60;
constexpr double kSecondsBeforeClickingAgain = 3;
constexpr double kSecondsOfPlay = 300;           // of a new player's runs, one after another, for their memory
constexpr double kSecondsBeforeAnswering = 0.3;  // as a player reads a popup
constexpr double kSecondsAfterColdTitle = 8;     // for the shaders that are compiled behind the title
constexpr int kPollMilliseconds = 4;
constexpr int kRowsLookedAt = 9;
constexpr double kShareThatIsAPicture = 0.1;  // of the pixels looked at, that are not black
constexpr int kDarkest = 24;                  // a channel's value that still counts as black
constexpr double kLateMilliseconds = 20;      // a gap between pictures that a player sees as a missed frame
constexpr int kFewerCores = 4;                // of the bench's, for the smaller window

/// A window's size, and how many of the bench's cores the game may use; none: all of them.
struct Setting {
    int width = 1280;
    int height = 720;
    int cores = 0;
};

/// The gaps between the pictures that reached the window while the shark swam in the ocean, in milliseconds, and the
/// timeline's account of each late frame among them.
struct Swimming {
    std::vector<double> gaps;
    std::vector<std::string> lateFrames;
};

/// What one start of the game showed, in seconds from its process's start.
struct Start {
    double firstPicture = 0;
    double title = 0;
    double playToControl = 0;
    double peakMebibytes = 0;
    Swimming swimming;
};

/// One start of the game in the window, watched and driven as a player would.
class WatchedStart {
public:
    WatchedStart(const PrivateServer& server, const std::filesystem::path& data, const std::filesystem::path& shaders,
                 Setting setting = {})
        : m_x(server.X()) {
        int milestones[2];
        int frames[2];
        if (::pipe(milestones) != 0 || ::pipe(frames) != 0) throw engine::Error("No pipe for the game");
        m_milestones = milestones[0];
        m_frames = frames[0];
        fcntl(m_milestones, F_SETFL, O_NONBLOCK);
        fcntl(m_frames, F_SETFL, O_NONBLOCK);
        const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gulpy").string();
        const std::string size = fmt::format("{}x{}", setting.width, setting.height);
        m_launched = Now();
        m_game.emplace(std::vector<std::string>{program, "--data-dir", data.string(), "--size", size}, [&] {
            close(milestones[0]);
            close(frames[0]);
            if (setting.cores > 0) KeepToFirstCores(setting.cores);
            setenv("DISPLAY", server.Name().c_str(), 1);
            setenv("MESA_SHADER_CACHE_DIR", shaders.c_str(), 1);
            setenv("GULPY_MILESTONES", std::to_string(milestones[1]).c_str(), 1);
            setenv("GULPY_TIMELINE", std::to_string(frames[1]).c_str(), 1);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        });
        close(milestones[1]);
        close(frames[1]);
    }
    ~WatchedStart() {
        close(m_milestones);
        close(m_frames);
    }

    /// Up to the title, and on through a run when `playing`.
    Start Watch(bool playing, double secondsAfterTitle) {
        Start start;
        start.title = Await("title") - m_launched;
        start.firstPicture = m_firstPicture - m_launched;
        if (playing) {
            start.playToControl = PlayUntilControl();
            PlayOn(kSecondsOfPlay);
        } else {
            Wait(secondsAfterTitle);
        }
        start.peakMebibytes = PeakMebibytes();
        m_game->Stop();
        ReadFrames();
        start.swimming = SwimmingFrames();
        return start;
    }

private:
    /// In the child, before the game starts: the first `count` of the cores that the bench may use.
    static void KeepToFirstCores(int count) {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return;
        cpu_set_t kept;
        CPU_ZERO(&kept);
        for (int core = 0, taken = 0; core < CPU_SETSIZE && taken < count; ++core) {
            if (CPU_ISSET(core, &allowed)) {
                CPU_SET(core, &kept);
                ++taken;
            }
        }
        sched_setaffinity(0, sizeof(kept), &kept);
    }

    /// The moments that pictures reached the window, and the parts of each late frame after its moment.
    void ReadFrames() {
        char buffer[4096];
        for (ssize_t count; (count = read(m_frames, buffer, sizeof(buffer))) > 0;) m_frameText.append(buffer, count);
        for (size_t end; (end = m_frameText.find('\n')) != std::string::npos; m_frameText.erase(0, end + 1)) {
            const std::string_view line(m_frameText.data(), end);
            if (line.starts_with("shown ")) {
                m_shown.push_back({std::stod(std::string(line.substr(6))), {}});
            } else if (line.starts_with("| ") && !m_shown.empty()) {
                m_shown.back().parts.append(line.substr(2)).push_back('\n');
            }
        }
    }

    /// The gaps that end in a picture shown while the shark swam: from a time the game told "control" to the next
    /// milestone of another kind.
    Swimming SwimmingFrames() const {
        std::vector<std::pair<double, double>> spells;
        for (const auto& [name, seconds] : m_told) {
            if (name == "control" && (spells.empty() || spells.back().second < seconds)) {
                spells.emplace_back(seconds, std::numeric_limits<double>::infinity());
            } else if (name != "control" && !spells.empty() && spells.back().second > seconds) {
                spells.back().second = seconds;
            }
        }
        const auto swims = [&](double seconds) {
            return std::ranges::any_of(
                spells, [&](const auto& spell) { return spell.first < seconds && seconds <= spell.second; });
        };
        Swimming swimming;
        for (size_t index = 1; index < m_shown.size(); ++index) {
            if (!swims(m_shown[index - 1].seconds) || !swims(m_shown[index].seconds)) continue;
            const double gap = (m_shown[index].seconds - m_shown[index - 1].seconds) * 1e3;
            swimming.gaps.push_back(gap);
            if (gap > kLateMilliseconds) swimming.lateFrames.push_back(m_shown[index].parts);
        }
        return swimming;
    }

    /// Clicks Play, and the button of any popup that holds the run up, until the shark answers.
    double PlayUntilControl() {
        double pressed = Click(m_points.at("title"));
        bool popupClicked = false;
        for (double until = Now() + kMostSecondsToWait; Now() < until;) {
            Look();
            if (m_seen.contains("control")) return m_seen["control"] - pressed;
            if (m_seen.contains("popup") && !std::exchange(popupClicked, true)) Click(m_points["popup"]);
            // A click that came too soon is clicked again, and counted from then.
            if (!m_seen.contains("loading") && Now() - pressed > kSecondsBeforeClickingAgain) {
                pressed = Click(m_points["title"]);
            }
        }
        throw engine::StateError("The shark never came under control");
    }

    /// Swims east in each run until it ends, then goes on past the results and the popups after them to the next run,
    /// as a new player does, until `seconds` have passed. The game tells a button again while it stays, so a click
    /// that came too soon is made again.
    void PlayOn(double seconds) {
        const unsigned swim = XKeysymToKeycode(m_x, XK_Right);
        const auto press = [&](bool down) {
            XTestFakeKeyEvent(m_x, swim, down, CurrentTime);
            XSync(m_x, False);
        };
        press(true);
        bool swimming = true;
        for (const double until = Now() + seconds; Now() < until;) {
            m_seen.clear();
            Look();
            if (m_seen.contains("control") || m_seen.contains("loading")) m_clicking = {};
            if (m_seen.contains("control") && !swimming) press(swimming = true);
            if (m_seen.contains("popup")) {
                if (swimming) press(swimming = false);
                Wait(kSecondsBeforeAnswering);
                ClickAgainAndAgain("popup");
            } else if (m_seen.contains("title")) {
                ClickAgainAndAgain("title");
            }
        }
        if (swimming) press(false);
    }

    /// Clicks the button told, and fails when the game has told the same one for a minute of clicks: the play is
    /// stuck, and what it would measure from then on is not a player's.
    void ClickAgainAndAgain(const std::string& milestone) {
        const engine::Vector2 point = m_points[milestone];
        const double now = Now();
        if (m_clicking.milestone != milestone || m_clicking.point != point) {
            m_clicking = {milestone, point, now};
        } else if (now - m_clicking.since > kMostSecondsToWait) {
            throw engine::StateError(
                fmt::format("The {} at {:.0f} {:.0f} took no click for a minute", milestone, point.x, point.y));
        }
        Click(point);
    }

    double Await(const std::string& milestone) {
        for (double until = Now() + kMostSecondsToWait; Now() < until;) {
            Look();
            if (m_seen.contains(milestone) && m_firstPicture > 0) return m_seen[milestone];
        }
        throw engine::StateError("The game showed no " + milestone + " within a minute");
    }

    void Wait(double seconds) {
        for (double until = Now() + seconds; Now() < until;) Look();
    }

    /// Reads what the game has told, and looks at the window until it shows a picture.
    void Look() {
        if (m_game->HasEnded()) throw engine::StateError("The game ended by itself");
        pollfd wait{m_milestones, POLLIN, 0};
        poll(&wait, 1, kPollMilliseconds);
        ReadMilestones();
        ReadFrames();
        if (m_firstPicture == 0 && ShowsAPicture()) m_firstPicture = Now();
    }

    void ReadMilestones() {
        char buffer[512];
        for (ssize_t count; (count = read(m_milestones, buffer, sizeof(buffer))) > 0;) m_text.append(buffer, count);
        for (size_t end; (end = m_text.find('\n')) != std::string::npos; m_text.erase(0, end + 1)) {
            std::istringstream line(m_text.substr(0, end));
            std::string name;
            double seconds = 0;
            float x = 0;
            float y = 0;
            line >> name >> seconds >> x >> y;
            m_seen[name] = seconds;
            m_told.emplace_back(name, seconds);
            m_points[name] = {x, y};
        }
    }

    Window GameWindow() {
        if (m_window) return m_window;
        const Atom pidAtom = XInternAtom(m_x, "_NET_WM_PID", True);
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (pidAtom == None || !XQueryTree(m_x, DefaultRootWindow(m_x), &root, &parent, &children, &count)) return 0;
        for (unsigned index = 0; index < count && !m_window; ++index) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0;
            unsigned long left = 0;
            unsigned char* value = nullptr;
            if (XGetWindowProperty(m_x, children[index], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                                   &left, &value) == Success &&
                value && items == 1 && *reinterpret_cast<unsigned long*>(value) == unsigned(m_game->Pid())) {
                m_window = children[index];
            }
            if (value) XFree(value);
        }
        if (children) XFree(children);
        return m_window;
    }

    /// Whether enough of a few rows across the window are not black.
    bool ShowsAPicture() {
        XWindowAttributes attributes{};
        const Window window = GameWindow();
        if (!window || !XGetWindowAttributes(m_x, window, &attributes) || attributes.map_state != IsViewable) {
            return false;
        }
        int lit = 0;
        int looked = 0;
        for (int row = 1; row <= kRowsLookedAt; ++row) {
            const int y = attributes.height * row / (kRowsLookedAt + 1);
            XImage* image = XGetImage(m_x, window, 0, y, attributes.width, 1, AllPlanes, ZPixmap);
            if (!image) return false;
            for (int x = 0; x < attributes.width; ++x, ++looked) {
                const unsigned long pixel = XGetPixel(image, x, 0);
                const bool dark =
                    (pixel >> 16 & 0xff) < kDarkest && (pixel >> 8 & 0xff) < kDarkest && (pixel & 0xff) < kDarkest;
                lit += !dark;
            }
            XDestroyImage(image);
        }
        return looked > 0 && lit >= looked * kShareThatIsAPicture;
    }

    /// Moves the pointer to a point of the window and clicks there at once: a press carries its own place, so it
    /// needs no pause after the move, and a player's hand is on its way while the button comes. Returns when.
    double Click(engine::Vector2 point) {
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(m_x, GameWindow(), DefaultRootWindow(m_x), int(point.x), int(point.y), &x, &y, &child);
        XTestFakeMotionEvent(m_x, -1, x, y, CurrentTime);
        const double when = Now();
        XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
        XSync(m_x, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
        XSync(m_x, False);
        return when;
    }

    /// The most memory that the game's process has held, from the kernel.
    double PeakMebibytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", m_game->Pid()));
        for (std::string word; status >> word;) {
            if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
        }
        throw engine::StateError("The kernel does not report the game's memory");
    }

    /// A picture that reached the window, and the timeline's account of its frame if it was late.
    struct Shown {
        double seconds = 0;
        std::string parts;
    };

    Display* m_x;
    int m_milestones = -1;
    int m_frames = -1;
    std::string m_frameText;
    std::vector<Shown> m_shown;
    std::vector<std::pair<std::string, double>> m_told;  // every milestone, in the order told
    double m_launched = 0;
    std::optional<Child> m_game;
    Window m_window = 0;
    std::string m_text;
    std::map<std::string, double> m_seen;
    std::map<std::string, engine::Vector2> m_points;
    double m_firstPicture = 0;
    /// The button clicked last, and since when it has been told again and again.
    struct {
        std::string milestone;
        engine::Vector2 point;
        double since = 0;
    } m_clicking;
};

double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) throw engine::StateError("No picture reached the window while the shark swam");
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

/// The gaps between pictures while the shark swam, as `present_SIZE_ms_p99` and the like, and the late frames' parts
/// in a file of the system's temporary folder, which outlives the bench's data and which the error stream names.
void ReportSwimming(tool::Bench& bench, const Start& start, std::string_view size) {
    const std::vector<double>& gaps = start.swimming.gaps;
    bench.Report(fmt::format("present_{}_ms_p99", size), Percentile(gaps, 99), "ms");
    bench.Report(fmt::format("present_{}_ms_max", size), Percentile(gaps, 100), "ms");
    const auto late = std::ranges::count_if(gaps, [](double gap) { return gap > kLateMilliseconds; });
    bench.Report(fmt::format("present_{}_late_share", size), double(late) / double(gaps.size()), "");
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("gulpy-late-frames-{}.txt", size);
    std::ofstream out(file);
    for (const std::string& frame : start.swimming.lateFrames) out << frame << '\n';
    fmt::print(stderr, "The {} late frames at {} in the ocean, with their parts: {}\n", late, size, file.string());
}

}  // namespace

// The first start finds the driver's shader cache empty, and the others find it filled; each has a fresh data folder,
// so each shows a new player's title, and the two later ones each play that player's first five minutes: run after
// run, with the results and the popups between them, at 1920 x 1080 on all the bench's cores and at 1280 x 720 on four
// of them. The driver keeps its cache apart for each number of cores that a process may use, so a second start stays
// on the title on those four first, as a player's first start on such a machine does. The pictures' gaps are taken
// while the shark swims. The title and the run's start are the larger window's; the peak memory is the higher of the
// first start's and the last one's.
BENCH("game window") {
    const PrivateServer server;
    const std::filesystem::path folder = engine::Paths::Data();
    const std::filesystem::path shaders = folder / "shader-cache";
    const Start cold = WatchedStart(server, folder / "cold", shaders).Watch(false, kSecondsAfterColdTitle);
    WatchedStart(server, folder / "cold-fewer", shaders, {1280, 720, kFewerCores}).Watch(false, kSecondsAfterColdTitle);
    const Start large = WatchedStart(server, folder / "large", shaders, {1920, 1080}).Watch(true, 0);
    const Start small = WatchedStart(server, folder / "small", shaders, {1280, 720, kFewerCores}).Watch(true, 0);
    bench.Report("first_picture_s", std::max(cold.firstPicture, large.firstPicture), "s");
    bench.Report("first_picture_warm_s", large.firstPicture, "s");
    bench.Report("title_s", large.title, "s");
    bench.Report("title_cold_s", cold.title, "s");
    bench.Report("play_to_control_s", large.playToControl, "s");
    bench.Report("window_rss_mb", std::max(cold.peakMebibytes, small.peakMebibytes), "MiB");
    bench.Report("window_1080_rss_mb", large.peakMebibytes, "MiB");
    ReportSwimming(bench, large, "1080");
    ReportSwimming(bench, small, "720");
}
