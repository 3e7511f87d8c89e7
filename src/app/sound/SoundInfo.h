#pragma once

#include "app/sound/SoundEffect.h"
#include "engine/audio/AudioSource.h"
#include "foundation/Prelude.h"

/// How one effect is played. Unless it is given a clip, it takes the sound of the effect's name.
class SoundInfo : public Object {
public:
    SoundInfo() = default;
    explicit SoundInfo(SoundEffect sfx) : effect(sfx) {}

    /// Binds the sound of the effect's name, and loops when that was made as a loop.
    void BindDefaultClip();

    const Ref<AudioClip>& audioClip() const { return m_audioClip; }
    bool loop() const { return m_loop; }
    float volume() const { return m_volume; }
    float minDist() const { return m_minDist; }
    float maxDist() const { return m_maxDist; }
    void SetMaxDist(float distance) { m_maxDist = distance; }
    float doppler() const { return m_doppler; }
    int priority() const { return m_priority; }
    /// May restart on a busy source, and does not cut its own earlier one-shot.
    bool retrigger() const { return m_retrigger; }
    /// One of so many effects, counted from this one, is played; 1 counts as 2.
    int randGroup() const { return m_randGroup; }
    bool isBGM() const { return m_isBGM; }
    bool isChatter() const { return m_isChatter; }
    /// Holds the music paused until it is stopped.
    bool isJingle() const { return m_isJingle; }
    bool isAmbient() const { return m_isAmbient; }
    bool pauseProof() const { return m_pauseProof; }

    SoundEffect effect = SoundEffect::sfx_Illegal;
    Handle<AudioSource> PlayingSource;
    bool PlayingSourceIsPooledSource = false;

private:
    Ref<AudioClip> m_audioClip;
    bool m_loop = false;
    float m_volume = 1;
    float m_minDist = 10;
    float m_maxDist = 20;
    float m_doppler = 0;
    int m_priority = 128;
    bool m_retrigger = false;
    int m_randGroup = 0;
    bool m_isBGM = false;
    bool m_isChatter = false;
    bool m_isJingle = false;
    bool m_isAmbient = false;
    bool m_pauseProof = false;

    REGISTERED(SoundInfo, Object);
};
