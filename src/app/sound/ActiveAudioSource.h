#pragma once

#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
}

enum class SoundEffect : int;

/// The sound player's note of one playing sound. These are recycled through `Tarvo::Pools`.
struct ActiveAudioSource : engine::Object {
    static constexpr auto kNoSound = static_cast<SoundEffect>(-1);

    engine::Handle<engine::AudioSource> m_audioSource;
    SoundEffect m_id = kNoSound;

    void Clear() {
        m_audioSource = nullptr;
        m_id = kNoSound;
    }
};
