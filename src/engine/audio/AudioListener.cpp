/*
 * Keeps the enabled listeners in the order of their enabling, with the last one as the ear, beside
 * a master volume and a pause flag that belong to no listener and stay when listeners go.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Register.h"

namespace engine {
namespace {

std::vector<Handle<AudioListener>> listeners;
float masterVolume = 1;
bool allPaused = false;

}  // namespace

REGISTER(AudioListener) {}

Handle<AudioListener> AudioListener::Current() { return listeners.empty() ? nullptr : listeners.back(); }

float AudioListener::Volume() { return masterVolume; }

void AudioListener::SetVolume(float volume) { masterVolume = Clamp01(volume); }

bool AudioListener::IsPaused() { return allPaused; }

void AudioListener::SetPaused(bool paused) { allPaused = paused; }

void AudioListener::OnEnable() { listeners.emplace_back(this); }

void AudioListener::OnDisable() {
    // Empty handles go too, so Current() falls back to the latest listener that is left.
    std::erase_if(listeners, [this](const Handle<AudioListener>& listener) { return !listener || listener == this; });
}

}  // namespace engine
