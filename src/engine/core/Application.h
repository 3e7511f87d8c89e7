#pragma once

#include "engine/core/Callback.h"

/// The running program as game logic sees it.
namespace engine::Application {

/// Frames a second; zero or less means the default of 60.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// Asks the main loop to end after this frame, keeping the exit code given before (0 unless one was). Any thread and
/// any signal handler may call it.
void Quit();
/// The same, with the code that the program ends with.
void Quit(int exitCode);
bool IsQuitRequested();
int ExitCode();
/// True from the moment `Shutdown` begins.
bool IsQuitting();
/// Raised by `Shutdown` after the quit hooks, while every object still exists.
Event<>& Quitting();

/// The window reports these; a change reaches every active component's hook. Minimising pauses; losing focus does not.
void SetPaused(bool paused);
void SetFocused(bool focused);
bool IsPaused();
bool IsFocused();

}  // namespace engine::Application
