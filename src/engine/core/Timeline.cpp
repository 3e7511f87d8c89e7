/*
 * Times the named parts of each frame and hands the finished frame to a listener. BeginFrame
 * closes one frame and opens the next. In between, Add appends parts that are already over, while
 * detail::Begin and detail::End enclose nested ones, linked by an index into the frame's list. All
 * of them share one recorder without a lock, and Add and Begin ignore calls from outside the main
 * thread.
 */
#include "engine/core/Timeline.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/LogMessages.h"

namespace engine::Timeline {
namespace {

using Clock = std::chrono::steady_clock;

// NameOf indexes this by the value of Kind, so the order must match the enumerators. A value past
// the end makes at() throw.
constexpr std::array kKindNames{"system", "hooks", "tasks", "layout", "upload", "draw", "driver", "cap"};

struct Recorder {
    std::function<void(const Frame&)> listener;
    Frame frame;
    int64_t nextNumber = 0;
    // The number of parts now open, which is also the level given to the next part.
    uint8_t depth = 0;
    // Kept from frame to frame, so that the gap between pictures can span several frames.
    std::optional<Clock::time_point> lastShown;
};

Recorder& TheRecorder() {
    // Never deleted, so calls made while the program shuts down still find it.
    static auto* recorder = new Recorder;
    return *recorder;
}

float MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<float, std::milli>(to - from).count();
}

void StartFrame(Recorder& recorder, Clock::time_point now) {
    recorder.frame.number = recorder.nextNumber++;
    recorder.frame.begun = now;
    recorder.frame.length = 0;
    recorder.frame.shown.reset();
    recorder.frame.sinceShown = 0;
    recorder.frame.pictures.clear();
    recorder.frame.parts.clear();
    recorder.depth = 0;
}

void GiveFrame(Recorder& recorder, Clock::time_point now) {
    recorder.frame.length = MillisecondsBetween(recorder.frame.begun, now);
    // The listener gets a reference to a frame that StartFrame soon clears and refills, so it must
    // copy what it wants to keep.
    if (recorder.listener) recorder.listener(recorder.frame);
}

}  // namespace

bool detail::recording = false;

std::string_view NameOf(Kind kind) { return kKindNames.at(static_cast<size_t>(kind)); }

void Record(std::function<void(const Frame&)> each) {
    Recorder& recorder = TheRecorder();
    recorder.listener = std::move(each);
    // When recording is already on, just the listener changes and the current frame goes on.
    if (!std::exchange(detail::recording, true)) {
        recorder.lastShown.reset();
        StartFrame(recorder, Clock::now());
    }
}

void Stop() {
    // The flag falls before the last frame is given out, so a listener that calls Stop again
    // returns here.
    if (!std::exchange(detail::recording, false)) return;
    Recorder& recorder = TheRecorder();
    GiveFrame(recorder, Clock::now());
    recorder.listener = nullptr;
}

void BeginFrame() {
    if (!detail::recording) return;
    Recorder& recorder = TheRecorder();
    const Clock::time_point now = Clock::now();
    // Must come before StartFrame, which wipes the frame. Both get the same time, so no gap opens
    // between frames.
    GiveFrame(recorder, now);
    StartFrame(recorder, now);
}

void PictureShown() {
    if (!detail::recording) return;
    Recorder& recorder = TheRecorder();
    const Clock::time_point now = Clock::now();
    recorder.frame.shown = now;
    recorder.frame.pictures.push_back(now);
    // The first picture of a recording has none before it and gives 0, which Describe leaves out.
    recorder.frame.sinceShown = recorder.lastShown ? MillisecondsBetween(*recorder.lastShown, now) : 0;
    recorder.lastShown = now;
}

void Add(Kind kind, std::string_view name, Clock::time_point from, float leastMilliseconds) {
    if (!detail::recording || !Log::OnMainThread()) return;
    Recorder& recorder = TheRecorder();
    const Clock::time_point now = Clock::now();
    const float length = MillisecondsBetween(from, now);
    if (length < leastMilliseconds) return;
    // A part that began before this frame gets a negative start. Its level places it under the
    // parts open now.
    recorder.frame.parts.push_back(
        {kind, name, MillisecondsBetween(recorder.frame.begun, from), length, recorder.depth});
}

int detail::Begin(Kind kind, std::string_view name) {
    // End turns -1 into the largest size_t, which fails its range check, so the pair does nothing.
    if (!Log::OnMainThread()) return -1;
    Recorder& recorder = TheRecorder();
    Frame& frame = recorder.frame;
    // The level is stored before it is raised: an outer part gets 0 and one begun inside it gets
    // 1.
    frame.parts.push_back({kind, name, MillisecondsBetween(frame.begun, Clock::now()), 0, recorder.depth++});
    return static_cast<int>(frame.parts.size() - 1);
}

void detail::End(int part, float leastMilliseconds) {
    Recorder& recorder = TheRecorder();
    std::vector<Part>& parts = recorder.frame.parts;
    // A part begun before recording stopped, or in an earlier frame, is not this frame's.
    if (!recording || static_cast<size_t>(part) >= parts.size() || recorder.depth == 0) return;
    Part& ended = parts[static_cast<size_t>(part)];
    // Both times count from the start of the frame: a part begun at 2 ms and ended at 5 ms lasted
    // 3 ms.
    ended.length = MillisecondsBetween(recorder.frame.begun, Clock::now()) - ended.start;
    --recorder.depth;
    if (ended.length >= leastMilliseconds) return;
    const auto dropped = parts.begin() + part;
    // Entries after the dropped part were added while it was open, so they move up one level. This
    // needs parts to end in the reverse order of their beginning, which also keeps the indexes of
    // outer parts valid.
    for (auto held = std::next(dropped); held != parts.end(); ++held) --held->depth;
    parts.erase(dropped);
}

std::string_view FunctionName(std::string_view signature) {
    constexpr std::string_view kAnonymous = "(anonymous namespace)";
    size_t nameStart = 0;
    int depth = 0;
    for (size_t at = 0; at < signature.size(); ++at) {
        const char c = signature[at];
        if (depth == 0 && c == '(' && signature.substr(at).starts_with(kAnonymous)) {
            // Steps over the whole marker, whose parenthesis would end the scan and whose space
            // would move the name's start. The loop's own increment supplies the last character.
            at += kAnonymous.size() - 1;
        } else if (depth == 0 && c == '(') {
            break;  // the parameters
        } else if (c == '<' || c == '(' || c == '[') {
            // Spaces inside brackets do not count: in "std::map<int, int> ns::Get" the name starts
            // at "ns", not after the comma.
            ++depth;
        } else if ((c == '>' || c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if (depth == 0 && c == ' ') {
            nameStart = at + 1;
        }
    }
    return signature.substr(nameStart);
}

std::string Describe(const Frame& frame) {
    std::string text = fmt::format("frame {}: {:.2f} ms", frame.number, frame.length);
    if (frame.sinceShown > 0) text += fmt::format(", shown {:.2f} ms after the picture before", frame.sinceShown);
    if (frame.shown) text += fmt::format(", at {:.2f} ms", MillisecondsBetween(frame.begun, *frame.shown));
    text += '\n';
    for (const Part& part : frame.parts) {
        // The empty string padded to twice the depth indents each nested part by two spaces a
        // level.
        text += fmt::format("{:>8.2f} {:>7.2f}  {:<{}}{:<7} {}\n", part.start, part.length, "", part.depth * 2,
                            NameOf(part.kind), part.name);
    }
    return text;
}

}  // namespace engine::Timeline
