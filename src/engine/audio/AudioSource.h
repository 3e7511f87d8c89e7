#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct AudibleSound;

/// Plays a clip from its object. Playback follows the unscaled clock, with or without a sound device. Disabling the
/// source stops it, and a disabled one does not start.
class AudioSource : public Component {
public:
    const Ref<AudioClip>& Clip() const { return m_clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Ref<AudioClip> clip);

    /// Goes on from where it was paused or from the time that was set, and otherwise from the start.
    void Play();
    /// Plays a clip once, on top of whatever else is playing.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);
    void Stop();
    void Pause();
    /// Does nothing unless it was paused.
    void UnPause() { m_paused = false; }
    /// False while paused.
    bool IsPlaying() const { return !m_paused && (m_main.id != 0 || !m_oneShots.empty()); }

    /// Seconds into the clip.
    float PlaybackTime() const { return m_main.time; }
    void SetPlaybackTime(float seconds);

    /// The volume at the listener, after roll-off and the master volume.
    float AudibleVolume() const;

    /// The frame does this for every enabled source: moves playback on, and appends what is to be heard.
    void Advance(float deltaTime, std::vector<AudibleSound>& sounds);

    float volume = 1;
    float pitch = 1;  // also the speed
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    /// 0 is heard alike everywhere; 1 is panned, and fades linearly from `minDistance` to silence at `maxDistance`.
    /// Music and ambience, whose recipes say `everywhere`, are always heard as at 0.
    float spatialBlend = 1;
    float minDistance = 1;
    float maxDistance = 51;
    /// When the device runs out of voices, the lower numbers are heard.
    int priority = 128;
    /// Kept for their readers; playback has neither effect.
    float dopplerLevel = 0;
    float spread = 0;

private:
    struct Playback {
        Ref<AudioClip> clip;
        uint64_t id = 0;  // new for each start and jump; 0 when not playing
        float time = 0;
        float volumeScale = 1;
        bool isNew = true;  // the frame in which it starts takes none of its time
    };

    struct Hearing {
        float gain = 1;
        float pan = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    bool CanPlay() const;
    Hearing Hear(const AudioClip* clip) const;
    void Advance(Playback& playback, bool loops, float deltaTime, std::vector<AudibleSound>& sounds) const;

    Ref<AudioClip> m_clip;
    Playback m_main;
    std::vector<Playback> m_oneShots;
    bool m_paused = false;
    bool m_timeWasSet = false;
    bool m_listed = false;

    REGISTERED(AudioSource, Component);
};

}  // namespace engine
