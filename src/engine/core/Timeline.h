#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where the main thread's time goes in each frame, for the benches and the tests to find the frames that reached the
/// window late and why. While nobody records, a part costs one test of a flag.
namespace engine::Timeline {

/// What a stretch of a frame was spent on.
enum class Kind : uint8_t {
    System,  // a frame system
    Hooks,   // a pass of one hook over every component, or one component's hook that took long within it
    Tasks,   // loads completed, routines, delayed calls, the dispatcher, what was destroyed going
    Layout,  // laying out what a camera sees, canvases included
    Upload,  // pictures and meshes handed to the driver
    Draw,    // handing the laid-out draws to the driver
    Driver,  // waiting for the driver: for a picture to be filled in, shown or read back
    Cap,     // the frame cap's sleep
};

std::string_view NameOf(Kind kind);

/// One stretch of a frame. A part inside another has a greater depth and comes after it.
struct Part {
    Kind kind = Kind::System;
    std::string_view name;  // of static storage
    float start = 0;        // milliseconds from the frame's start
    float length = 0;       // milliseconds
    uint8_t depth = 0;
};

/// One frame, from the start of its play to the start of the next frame's.
struct Frame {
    int64_t number = 0;
    std::chrono::steady_clock::time_point begun;
    float length = 0;  // milliseconds
    /// When a picture reached the window in the frame, the last if several did.
    std::optional<std::chrono::steady_clock::time_point> shown;
    /// Milliseconds from the picture shown before to the frame's last; 0 without either.
    float sinceShown = 0;
    /// Every picture that reached the window in the frame, in order: a frame whose picture goes while the frame loop
    /// sleeps may also hand over the one before as it begins, and a gap counted from frame to frame would then join
    /// two of them.
    std::vector<std::chrono::steady_clock::time_point> pictures;
    std::vector<Part> parts;
};

/// Starts recording: `each` receives every frame once it has ended, on the main thread. A second call replaces the
/// first's listener.
void Record(std::function<void(const Frame&)> each);
/// Stops recording; the frame under way is given to the listener as far as it went.
void Stop();

/// The frame and its parts, one a line, indented by depth: "  4.20  1.35  draw  Opaque".
std::string Describe(const Frame& frame);

namespace detail {
extern bool recording;
int Begin(Kind kind, std::string_view name);
void End(int part, float leastMilliseconds);
}  // namespace detail

inline bool IsRecording() { return detail::recording; }

/// Times the scope that it lives in as a part of the frame, on the main thread while recording; elsewhere it does
/// nothing. Given a least length, it keeps the part only when it lasted that long, and what it held otherwise belongs
/// to the part round it.
class Span {
public:
    Span(Kind kind, std::string_view name, float leastMilliseconds = 0)
        : m_part(detail::recording ? detail::Begin(kind, name) : -1), m_least(leastMilliseconds) {}
    ~Span() {
        if (m_part >= 0) detail::End(m_part, m_least);
    }
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;

private:
    int m_part;
    float m_least;
};

/// For the frame loop: ends the frame before, if any, and begins the next.
void BeginFrame();
/// For the display: a picture has just reached the window.
void PictureShown();
/// A part that was timed apart: kept only when it lasted at least `leastMilliseconds`.
void Add(Kind kind, std::string_view name, std::chrono::steady_clock::time_point from, float leastMilliseconds);

/// A function's name as `std::source_location` gives it, without the type that it returns:
/// "engine::Task<void> (anonymous namespace)::Load(int)" is "(anonymous namespace)::Load(int)".
std::string_view FunctionName(std::string_view signature);

}  // namespace engine::Timeline
