#pragma once

#include "app/sound/SoundEffect.h"
#include "foundation/Prelude.h"

namespace engine {
class AudioSource;
}
struct ActiveAudioSource;
class SoundInfo;

/// The one place through which the game plays effects, ambient loops, music and jingles. It holds a record for each
/// effect, the global mute and the register of sounds that pause with the game, and it hands over between the music
/// and the jingles that interrupt it. Its template is "Managers/SoundPlayer".
class SoundPlayer : public Component {
public:
    bool IsSoundMuted() const { return m_IsSoundMuted; }
    void SetIsSoundMuted(bool muted);

    /// Plays a one-shot on a pooled source. `volume` and `pitch` count only with `overrideVals`.
    void PlaySoundEffectAtPos(SoundEffect sfx, Vector3 pos, bool overrideVals = false, float volume = 1,
                              float pitch = 1);
    /// Plays on the caller's source, from `time` seconds in. Gives the effect that started, or `sfx_Illegal`.
    SoundEffect PlaySoundEffectFromSource(SoundEffect sfx, const Handle<AudioSource>& source, bool overrideVals = false,
                                          float volume = 1, float pitch = 1, float time = 0);
    /// A jingle fades out instead of stopping, and then the music returns.
    void StopSoundEffect(const Handle<AudioSource>& source);
    bool IsJingling() const;

    /// Takes one of the few tukka voices; false when they are all taken. Other effects always pass.
    bool CheckTukkaVoices(SoundEffect voice);
    void RemoveTukkaVoice(SoundEffect voice);

    /// Throws RangeError for what is no effect.
    SoundInfo& GetSoundInfo(SoundEffect sfx) const;

private:
    void Awake() override;
    void Update() override;

    SoundEffect PlaySoundEffectFromSource(SoundEffect sfx, const Handle<AudioSource>& source, bool sourceIsFromPool,
                                          bool overrideVals, float volume, float pitch, float time);
    bool PlayStateWithRespectToIPodAudio(SoundEffect sfx) const;
    bool HasTukkaVoice(SoundEffect voice) const;
    SoundEffect PickFromGroup(SoundEffect sfx) const;
    bool MakeWayFor(const SoundInfo& info, const AudioSource& source, bool sourceIsFromPool) const;
    void Register(SoundEffect sfx, const Handle<AudioSource>& source, bool sourceIsFromPool);
    bool BeginJingle(SoundEffect requested, SoundEffect chosen, const Handle<AudioSource>& source);

    void UpdateMusicFade();
    void UpdateJingleDebounce();
    void UpdateActiveAudioRegister();
    void ClearActiveAudioRegister();
    bool FindMatchingAudioSourceInActiveAudioRegister(const Handle<AudioSource>& audioSource) const;
    void PauseAll();
    void UnPauseAll();

    bool m_IsSoundMuted = false;
    std::vector<Ref<SoundInfo>> m_records;  // as authored, in any order
    std::vector<Ref<SoundInfo>> soundInfos;
    float m_chatterTimout = 5;
    float m_chatterTimer = 0;

    Handle<AudioSource> m_bgmSource;
    float m_bgmFadeTime = 0;
    bool preJingleBGMPlayingState = false;
    Handle<AudioSource> m_jingleSource;
    SoundEffect m_currentJingleID = SoundEffect::sfx_Illegal;
    float m_jingleDebounceThreshold = 2;
    float m_jingleDebounceTimout = 0;

    int m_maxTukkaMaleVoices = 3;
    int m_maxTukkaFemaleVoices = 3;
    int m_countTukkaMaleVoices = 0;
    int m_countTukkaFemaleVoices = 0;

    bool m_allPaused = false;
    std::vector<Ref<ActiveAudioSource>> m_activeAudioSources;

    REGISTERED(SoundPlayer, Component);
};
