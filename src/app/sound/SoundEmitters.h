#pragma once

// Components that give an object sounds without any code of its own.

#include "app/sound/SoundEffect.h"
#include "engine/core/Curve.h"
#include "foundation/Prelude.h"

namespace engine {
class AudioSource;
}

/// Plays one of its effects on the object's last source, and another some time after that has ended.
class PlayRandomSoundAtRandomTime : public Component {
    void Start() override;
    Routine KeepPlaying();
    void PlaySound();

    std::vector<SoundEffect> audioClips;
    float m_minTimeToPlay = 3;
    float m_maxTimeToPlay = 8;
    float m_nextTime = 0;
    Handle<AudioSource> m_audioSource;

    REGISTERED(PlayRandomSoundAtRandomTime, Component);
};

/// Plays one of its effects as the object starts. If that is a tukka voice, it is held until the object is destroyed.
class PlayRandomSoundAtStart : public Component {
    void Start() override;
    void OnDestroy() override;

    std::vector<SoundEffect> audioClips;
    SoundEffect m_currentSoundEffect = SoundEffect::sfx_Illegal;

    REGISTERED(PlayRandomSoundAtStart, Component);
};

/// Plays one-shots at random intervals, the louder the nearer the player is.
class PlaySfxRepeating : public Component {
    void Start() override;
    Routine KeepPlaying();

    std::vector<SoundEffect> m_effects;
    Curve m_waitTimeRand;  // from a random number between 0 and 1 to seconds

    REGISTERED(PlaySfxRepeating, Component);
};

/// Plays its effect on the object's source each time it is enabled.
class PlaySoundAtStart : public Component {
    void OnEnable() override;

    SoundEffect audioClip = SoundEffect::sfx_Illegal;

    REGISTERED(PlaySoundAtStart, Component);
};
