#pragma once

/// How the frame loop moves the clocks of Time.h.
namespace engine::FrameClock {

void BeginFrame();
/// Starts the next physics step if one is due.
bool BeginPhysicsStep();
void EndPhysicsStep();
void NoteSceneLoad();
/// Real time since this frame began, read at the moment of the call; on the virtual clock, what it was moved on by.
double SinceFrameStart();

}  // namespace engine::FrameClock
