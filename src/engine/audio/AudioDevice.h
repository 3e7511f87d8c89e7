#pragma once

#include <cstdint>
#include <span>

namespace engine {

class AudioClip;

/// One playing clip as the listener hears it in this frame.
struct AudibleSound {
    uint64_t id = 0;
    const AudioClip* clip = nullptr;
    float time = 0;  // seconds into the clip
    float gain = 1;
    float pan = 0;  // -1 is left, 1 right
    float pitch = 1;
    int priority = 0;
    bool loop = false;
    bool paused = false;
};

/// The sound card. It only mirrors what the sources are doing, so the game runs the same without it.
namespace AudioDevice {

/// Returns at once and opens the default output in the background. Having none is not an error.
void Open();
/// Shutting the engine down does this too.
void Close();
bool IsOpen();

/// Makes the output match these sounds, whose order it may change. The frame calls it.
void Present(std::span<AudibleSound> sounds);

}  // namespace AudioDevice
}  // namespace engine
