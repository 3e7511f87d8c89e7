#pragma once

/// How the frame loop moves the clocks of Time.h.
namespace engine::FrameClock {

void BeginFrame();
/// Starts the next physics step if one is due.
bool BeginPhysicsStep();
void EndPhysicsStep();
void NoteSceneLoad();

}  // namespace engine::FrameClock
