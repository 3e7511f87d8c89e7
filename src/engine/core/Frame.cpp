#include "engine/core/Frame.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/async/RoutineRun.h"
#include "engine/core/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Time.h"
#include "engine/core/Timeline.h"
#include "engine/platform/Memory.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/HookPasses.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneLoading.h"

namespace engine {
namespace {

constexpr int kDefaultFrameRate = 60;
// The memory of what was destroyed is let go of after the frame's picture, while the frame has used less than this
// share of its period, and in any frame for some time at least: a whole scene's objects take longer than a frame.
constexpr double kFreeingShareOfAFrame = 0.75;
constexpr double kLeastFreeingSeconds = 0.002;

struct System {
    int order;
    const char* name;
    void (*run)();
};

std::vector<System>& SystemsOf(Phase phase) {
    static auto* systems = new std::array<std::vector<System>, static_cast<size_t>(Phase::Shutdown) + 1>;
    return (*systems)[static_cast<size_t>(phase)];
}

void RunPhase(Phase phase) {
    for (const System& system : SystemsOf(phase)) {
        const Timeline::Span part(Timeline::Kind::System, system.name);
        Guarded(system.name, system.run);
    }
}

void RunHooks(Hook pass, std::string_view name) {
    const Timeline::Span part(Timeline::Kind::Hooks, name);
    HookPasses::Run(pass);
}

/// Runs one batch of the core's tasks as a part of the frame's timeline.
template <class Batch>
void RunTasks(std::string_view name, const Batch& batch) {
    const Timeline::Span part(Timeline::Kind::Tasks, name);
    batch();
}

void RunPhysicsSteps() {
    while (FrameClock::BeginPhysicsStep()) {
        RunHooks(Hook::FixedUpdate, "FixedUpdate");
        RunPhase(Phase::Physics);
        RunTasks("routines after a physics step", [] { detail::RoutineRun::ResumeAll(Wait::Kind::PhysicsStep); });
        FrameClock::EndPhysicsStep();
    }
}

int g_targetFrameRate = kDefaultFrameRate;
bool g_freedAll = true;
bool g_pagesToGiveBack = false;
std::atomic<bool> g_quitRequested = false;
std::atomic<int> g_exitCode = 0;
bool g_quitting = false;
bool g_paused = false;
bool g_focused = true;

bool FrameHasTimeLeft() { return FrameClock::SinceFrameStart() < kFreeingShareOfAFrame / g_targetFrameRate; }

void FreeWhatWasDestroyed() {
    const double began = FrameClock::SinceFrameStart();
    g_freedAll = Lifecycle::FreeDestroyed(
        [began] { return FrameClock::SinceFrameStart() - began >= kLeastFreeingSeconds && !FrameHasTimeLeft(); });
}

/// A whole scene leaves many pages free that the next would not fill in the same places: they go back once all of it
/// is freed, in a frame with time for it.
bool ArePagesDueBack() {
    g_pagesToGiveBack |= TakeSceneUnloaded();
    if (!g_pagesToGiveBack || !g_freedAll || !FrameHasTimeLeft()) return false;
    g_pagesToGiveBack = false;
    return true;
}

}  // namespace

bool AddFrameSystem(Phase phase, const char* name, void (*run)(), int order) {
    std::vector<System>& systems = SystemsOf(phase);
    systems.push_back({order, name, run});
    std::ranges::stable_sort(systems, {}, [](const System& s) { return std::pair(s.order, std::string_view(s.name)); });
    return true;
}

void RunFrame() {
    Timeline::BeginFrame();
    FrameClock::BeginFrame();
    RunPhase(Phase::Input);
    RunPhase(Phase::Network);
    RunTasks("loads completed", CompleteAsyncLoads);
    RunTasks("start hooks", HookPasses::RunStartHooks);
    RunPhysicsSteps();
    RunPhase(Phase::UiEvents);

    RunHooks(Hook::Update, "Update");
    RunTasks("delayed calls", DelayedCalls::RunDue);
    RunTasks("routines", [] { detail::RoutineRun::ResumeAll(Wait::Kind::Frame); });
    RunTasks("dispatcher", Dispatcher::Run);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animation);
    RunHooks(Hook::LateUpdate, "LateUpdate");
    RunTasks("destroyed go", Lifecycle::DestroyDoomed);

    for (Phase phase : {Phase::Layout, Phase::Particles, Phase::Audio, Phase::Draw}) RunPhase(phase);
    RunHooks(Hook::OnEndOfFrame, "OnEndOfFrame");
    RunTasks("routines at the frame's end", [] { detail::RoutineRun::ResumeAll(Wait::Kind::EndOfFrame); });
    RunTasks("destroyed go", Lifecycle::DestroyDoomed);
    RunPhase(Phase::FrameEnd);
    RunTasks("memory freed", FreeWhatWasDestroyed);
    if (ArePagesDueBack()) RunTasks("pages given back", Memory::GiveBackFreePages);
}

namespace {

std::chrono::steady_clock::time_point& Due() {
    static std::chrono::steady_clock::time_point due = std::chrono::steady_clock::now();
    return due;
}

}  // namespace

std::chrono::steady_clock::time_point NextFrameDue() { return Due(); }

namespace {

std::chrono::nanoseconds g_sleptForTheCap{};  // in this frame, outside `WaitForNextFrame`

}  // namespace

void SleepAsTheCap(std::chrono::steady_clock::time_point until) {
    const auto asleep = std::chrono::steady_clock::now();
    if (asleep >= until) return;
    const Timeline::Span part(Timeline::Kind::Cap, "until the picture's moment");
    std::this_thread::sleep_until(until);
    g_sleptForTheCap += std::chrono::steady_clock::now() - asleep;
}

std::chrono::nanoseconds WaitForNextFrame() {
    using namespace std::chrono;
    steady_clock::time_point& due = Due();
    if (Clock::IsVirtual()) return g_sleptForTheCap = {};
    // A frame late by less than a period is made up for by starting the next at once, which keeps the pictures'
    // moments, paced on the frames' due times, evenly spaced. One later than that is not made up for by a burst of
    // quick ones.
    const nanoseconds period = nanoseconds(seconds(1)) / g_targetFrameRate;
    due += period;
    if (steady_clock::now() > due + period) due = steady_clock::now();
    if (steady_clock::now() < due) RunPhase(Phase::Idle);
    const nanoseconds sleptBefore = std::exchange(g_sleptForTheCap, {});
    const steady_clock::time_point asleep = steady_clock::now();
    const Timeline::Span part(Timeline::Kind::Cap, "sleep");
    std::this_thread::sleep_until(due);
    return sleptBefore + std::max(steady_clock::now() - asleep, nanoseconds());
}

void Shutdown() {
    if (std::exchange(g_quitting, true)) return;
    Lifecycle::SendQuit();
    Application::Quitting()();
    UnloadEveryScene();
    detail::RoutineRun::StopAll();
    detail::TaskPromiseBase::DropAll();
    Lifecycle::FreeDestroyed();
    RunPhase(Phase::Shutdown);
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    g_targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void Application::Quit() { g_quitRequested = true; }

void Application::Quit(int exitCode) {
    g_exitCode = exitCode;
    g_quitRequested = true;
}

Event<>& Application::Quitting() {
    static auto* event = new Event<>;
    return *event;
}

void Application::SetPaused(bool paused) {
    if (std::exchange(g_paused, paused) != paused) Lifecycle::SendPause(paused);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(g_focused, focused) != focused) Lifecycle::SendFocus(focused);
}

int Application::TargetFrameRate() { return g_targetFrameRate; }
bool Application::IsQuitRequested() { return g_quitRequested; }
int Application::ExitCode() { return g_exitCode; }
bool Application::IsQuitting() { return g_quitting; }
bool Application::IsPaused() { return g_paused; }
bool Application::IsFocused() { return g_focused; }

}  // namespace engine
