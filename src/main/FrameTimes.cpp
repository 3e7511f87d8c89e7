/*
 * Writes the log of picture times that the header describes, driven by the engine's timeline. Open
 * hands Tell to the timeline, and each frame recorded from then on passes through it: Tell gathers
 * frames until one has a picture, then writes its text in one piece. The descriptor is also the
 * switch: while it is negative Tell does nothing, and a failed write makes it so again.
 */
#include "main/FrameTimes.h"

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Timeline.h"

namespace startup::FrameTimes {
namespace {

constexpr const char* kVariable = "GULPY_TIMELINE";
constexpr const char* kLateVariable = "GULPY_TIMELINE_LATE";
constexpr float kLateMilliseconds = 20;

int descriptor = -1;
float late = kLateMilliseconds;
std::optional<std::chrono::steady_clock::time_point> lastShown;

void Write(const std::string& text) {
    // A short write counts as a failure too: the log ends there, and the timeline stops recording.
    if (write(descriptor, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        descriptor = -1;
        engine::Timeline::Stop();
    }
}

/// The frames since the one that showed the picture before, that one included: a late picture may be a late frame's,
/// shown in the next.
std::vector<engine::Timeline::Frame>& FramesOfTheGap() {
    static std::vector<engine::Timeline::Frame> frames;
    return frames;
}

std::string Described(const std::vector<engine::Timeline::Frame>& frames) {
    std::string text;
    for (const engine::Timeline::Frame& frame : frames) {
        const std::string parts = engine::Timeline::Describe(frame);
        for (size_t start = 0, end; start < parts.size(); start = end + 1) {
            end = parts.find('\n', start);
            if (end == std::string::npos) end = parts.size();
            text += "| " + parts.substr(start, end - start) + '\n';
        }
    }
    return text;
}

/// A line for each picture of the frame, and the parts after the first that came late.
void Tell(const engine::Timeline::Frame& frame) {
    if (descriptor < 0) return;
    std::vector<engine::Timeline::Frame>& frames = FramesOfTheGap();
    frames.push_back(frame);
    if (frame.pictures.empty()) return;
    std::string text;
    bool told = false;
    for (const std::chrono::steady_clock::time_point shown : frame.pictures) {
        text += fmt::format("shown {:.6f}\n", std::chrono::duration<double>(shown.time_since_epoch()).count());
        // The first picture has none before it, so it is never late.
        const bool isLate = lastShown && std::chrono::duration<float, std::milli>(shown - *lastShown).count() > late;
        // If both pictures of a frame are late, the parts follow only the first.
        if (isLate && !std::exchange(told, true)) text += Described(frames);
        lastShown = shown;
    }
    // The frame just told stays as the start of the next gap: if frames 1 and 4 have pictures, a
    // late one in 4 is told with frames 1 to 4.
    frames.erase(frames.begin(), frames.end() - 1);
    Write(text);
}

}  // namespace

void Open() {
    const char* value = std::getenv(kVariable);
    if (!value || !*value) return;
    descriptor = std::atoi(value);
    if (const char* given = std::getenv(kLateVariable); given && *given) late = std::strtof(given, nullptr);
    engine::Timeline::Record(Tell);
}

}  // namespace startup::FrameTimes
