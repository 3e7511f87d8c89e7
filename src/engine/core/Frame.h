#pragma once

#include <chrono>

#include "engine/core/Type.h"

namespace engine {

/// The places in a frame where the engine's modules do their work, in order. The comments name what the core runs in
/// between.
enum class Phase {
    Input,
    Network,  // answers from HTTP and the bridge
    // Asynchronous loads complete. Start hooks. Then, for each physics step that is due: FixedUpdate hooks,
    Physics,
    // routines waiting for a physics step.
    UiEvents,
    // Update hooks, delayed calls, routines, the dispatcher.
    Tweens,
    Animation,
    // LateUpdate hooks; what was destroyed goes.
    Layout,
    Particles,
    Audio,
    Draw,
    // OnEndOfFrame hooks and routines waiting for the frame's end; what was destroyed goes.
    FrameEnd,
    /// In `WaitForNextFrame`, once the next frame is known not to be due yet, before the sleep until it is.
    Idle,
    /// Once, after `Shutdown` has destroyed every scene and dropped every task.
    Shutdown,
};

/// Systems of one phase run by `order`, then by name.
bool AddFrameSystem(Phase phase, const char* name, void (*run)(), int order = 0);

/// Runs one frame. On the virtual clock it first moves the clock on by one period of the target frame rate.
void RunFrame();

/// On the real clock, sleeps until the next frame is due, and tells how long it slept, counting what the frame slept
/// in `SleepAsTheCap`.
std::chrono::nanoseconds WaitForNextFrame();
/// Sleeps until `until` on behalf of the frame cap, as the display does to show a picture at its moment.
void SleepAsTheCap(std::chrono::steady_clock::time_point until);
/// When the next frame is due on the real clock, as the `Idle` phase sees it.
std::chrono::steady_clock::time_point NextFrameDue();

/// Sends the quit hooks, destroys every object and drops unfinished tasks. The engine is unusable afterwards.
void Shutdown();

}  // namespace engine

/// At namespace scope: `FRAME_SYSTEM(Phase::Physics, StepWorld);`
#define FRAME_SYSTEM(phase, function, ...)                      \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(kSystem) = \
        ::engine::AddFrameSystem(phase, #function, function __VA_OPT__(, ) __VA_ARGS__)
