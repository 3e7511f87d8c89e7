/*
 * Starts effects on pooled or callers' sources and keeps music, jingles and pausing in step. A
 * request passes checks for mute, voices, the device's own music, a busy source and chatter, and
 * ends as the effect that really started or as sfx_Illegal. Awake builds the table in which
 * effects are looked up, so it must run before any request. Requests leave timers and handles
 * behind, from which Update carries out the fades, the return of the music and the upkeep of the
 * register used for pausing.
 */
#include "app/sound/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/sound/ActiveAudioSource.h"
#include "app/sound/AudioSlots.h"
#include "app/sound/SoundInfo.h"
#include "app/utilities/Pools.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "foundation/logging/ZQ.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "services/native/TarvoNativeBinding.h"

namespace {

using enum SoundEffect;

constexpr float kAudibleRange = 50;  // beyond the distance at which a sound starts to fade
constexpr float kSlotMargin = 0.5f;  // seconds for which a slot outlasts its sound
constexpr float kMusicFadeTime = 1;  // seconds

bool IsEffect(SoundEffect sfx) { return sfx > sfx_Illegal && sfx < sfx_Num; }
bool IsFemaleTukka(SoundEffect sfx) { return sfx == sfx_tuka_female_1 || sfx == sfx_tuka_female_2; }
bool IsMaleTukka(SoundEffect sfx) { return sfx == sfx_tuka_male_1 || sfx == sfx_tuka_male_2; }
bool IsPlaying(const Handle<AudioSource>& source) { return source && source->IsPlaying(); }

// Gold rush music gives way only to hyperspace music; ghoul rush and hyperspace music give way to
// nothing; other jingles give way to any.
bool MayInterrupt(SoundEffect jingle, SoundEffect current) {
    if (current == sfx_GoldRushMusic) return jingle == sfx_hyperspace_music;
    return current != sfx_ghoulRushMusic && current != sfx_hyperspace_music;
}

/// In a run the listener sits on the camera, so whatever is right in front of it is heard in full.
float FullVolumeDistance() { return GameLogic::gameCamera() ? std::abs(GameCamera::positionZ) : 1; }

bool IsInRun() {
    const Ref<FlowManager>& flow = Rozu::_FlowManager;
    return flow && (flow->State == FlowManager::EState::InGame || flow->State == FlowManager::EState::ResultsScreen);
}

}  // namespace

REGISTER(SoundPlayer) {
    FIELD(m_records);
    FIELD(m_chatterTimout);
    FIELD(m_jingleDebounceThreshold);
    FIELD(m_maxTukkaMaleVoices);
    FIELD(m_maxTukkaFemaleVoices);
}

void SoundPlayer::Awake() {
    soundInfos.clear();
    // One default record per effect comes first, so that an effect's number is its index. Authored
    // records then replace theirs, the last one winning on duplicates, and `at` throws for a
    // number outside the table. Clips are bound at the end, so none is loaded for a record that
    // was replaced.
    for (int i = 0; i < static_cast<int>(sfx_Num); ++i) soundInfos.push_back(New<SoundInfo>(SoundEffect{i}));
    for (const Ref<SoundInfo>& record : m_records) soundInfos.at(static_cast<size_t>(record->effect)) = record;
    for (const Ref<SoundInfo>& info : soundInfos) info->BindDefaultClip();
    m_bgmFadeTime = 0;
}

SoundInfo& SoundPlayer::GetSoundInfo(SoundEffect sfx) const {
    if (!IsEffect(sfx)) throw RangeError("There is no sound effect " + EnumName(sfx));
    return *soundInfos[static_cast<size_t>(sfx)];
}

void SoundPlayer::SetIsSoundMuted(bool muted) {
    AudioListener::SetPaused(muted);
    AudioListener::SetVolume(muted ? 0 : 1);
    m_IsSoundMuted = muted;
}

bool SoundPlayer::PlayStateWithRespectToIPodAudio(SoundEffect sfx) const {
    const SoundInfo& info = GetSoundInfo(sfx);
    return !(TarvoNativeBinding::IsIPodMusicPlaying() && (info.isJingle() || info.isBGM()));
}

void SoundPlayer::PlaySoundEffectAtPos(SoundEffect sfx, Vector3 pos, bool overrideVals, float volume, float pitch) {
    if (m_IsSoundMuted || !IsEffect(sfx) || !PlayStateWithRespectToIPodAudio(sfx)) return;
    if (std::isnan(pos.x) || std::isnan(pos.y)) {
        ZQ::Audio.Error(Concat("Audio played at not-legit position. Audiofile ID", static_cast<int>(sfx)));
        return;
    }
    AudioSlots& slots = *AudioSlots::Instance();
    const Ref<AudioSlot> slot = slots.GetAudioSlot(EnumName(sfx));
    if (!slot) return;
    const SoundEffect started = PlaySoundEffectFromSource(sfx, slot->audio, true, overrideVals, volume, pitch, 0);
    if (started == sfx_Illegal) {
        slots.FreeAudioSlot(slot);
    } else {
        // The length is that of the effect that started, which in a random group may differ from
        // the one asked for; a clip of 2 seconds holds its slot for 2.5.
        slots.FreeAudioSlotAfterSeconds(slot, GetSoundInfo(started).audioClip()->Length() + kSlotMargin);
    }
}

SoundEffect SoundPlayer::PlaySoundEffectFromSource(SoundEffect sfx, const Handle<AudioSource>& source,
                                                   bool overrideVals, float volume, float pitch, float time) {
    // Seven arguments reach the private overload, six or fewer the public one. Bools turn into
    // floats silently, so a call that drops an argument may still compile with its values shifted.
    return PlaySoundEffectFromSource(sfx, source, false, overrideVals, volume, pitch, time);
}

SoundEffect SoundPlayer::PlaySoundEffectFromSource(SoundEffect sfx, const Handle<AudioSource>& source,
                                                   bool sourceIsFromPool, bool overrideVals, float volume, float pitch,
                                                   float time) {
    if (!IsEffect(sfx) || !HasTukkaVoice(sfx) || m_IsSoundMuted || !PlayStateWithRespectToIPodAudio(sfx)) {
        return sfx_Illegal;
    }
    const SoundEffect chosen = PickFromGroup(sfx);
    // A group near the end of the enum can reach past the last effect, hence the second test.
    if (!IsEffect(chosen) || !source) return sfx_Illegal;
    const SoundInfo& info = GetSoundInfo(chosen);
    if (!MakeWayFor(info, *source, sourceIsFromPool) || (info.isChatter() && m_chatterTimer > 0)) return sfx_Illegal;
    Register(chosen, source, sourceIsFromPool);
    if (info.isJingle() && !BeginJingle(sfx, chosen, source)) return sfx_Illegal;

    CheckTukkaVoices(sfx);
    // One timer serves all chatter, so any chatter effect keeps the others quiet for
    // m_chatterTimout seconds, 5 by default.
    if (info.isChatter()) m_chatterTimer = m_chatterTimout;
    // Each setting is written on every start, since the source may still carry those of an earlier
    // effect.
    source->SetClip(info.audioClip());
    source->loop = info.loop();
    source->volume = overrideVals ? volume : info.volume();
    source->pitch = overrideVals ? pitch : 1;
    source->minDistance = FullVolumeDistance();
    source->maxDistance = source->minDistance + kAudibleRange;
    source->dopplerLevel = info.doppler();
    source->priority = info.priority();
    source->SetPlaybackTime(std::max(time, 0.0f));
    source->Play();
    return chosen;
}

SoundEffect SoundPlayer::PickFromGroup(SoundEffect sfx) const {
    const int group = GetSoundInfo(sfx).randGroup();
    // With a group of 3 the offset is 0, 1 or 2, so the effects of a group must follow each other
    // in the enum.
    return group == 0 ? sfx : SoundEffect{static_cast<int>(sfx) + Random::Range(0, std::max(group, 2))};
}

bool SoundPlayer::MakeWayFor(const SoundInfo& info, const AudioSource& source, bool sourceIsFromPool) const {
    // A caller's source is left alone while it is busy, unless the effect may restart or is a
    // jingle, for which BeginJingle decides. A pooled slot is always accepted; there the effect's
    // earlier one-shot is stopped, so that the same sound does not pile up.
    if (!sourceIsFromPool) return info.retrigger() || info.isJingle() || !source.IsPlaying();
    const Handle<AudioSource>& earlier = info.PlayingSource;
    // The earlier slot may have gone to another effect by now.
    if (!info.retrigger() && info.PlayingSourceIsPooledSource && earlier && earlier->Clip() == info.audioClip()) {
        earlier->Stop();
    }
    return true;
}

void SoundPlayer::Register(SoundEffect sfx, const Handle<AudioSource>& source, bool sourceIsFromPool) {
    SoundInfo& info = GetSoundInfo(sfx);
    if (info.isBGM()) {
        m_bgmSource = source;
        // The new music is about to start by itself, so an ending jingle has nothing to bring
        // back.
        preJingleBGMPlayingState = false;
    } else if (!info.pauseProof() && !FindMatchingAudioSourceInActiveAudioRegister(source)) {
        const Ref<ActiveAudioSource> entry = Tarvo::Pools::Instance().AudioSources.Get();
        entry->m_audioSource = source;
        entry->m_id = sfx;
        m_activeAudioSources.push_back(entry);
        info.PlayingSource = source;
        info.PlayingSourceIsPooledSource = sourceIsFromPool;
    }
}

bool SoundPlayer::BeginJingle(SoundEffect requested, SoundEffect chosen, const Handle<AudioSource>& source) {
    if (IsJingling()) {
        if (m_currentJingleID == chosen) {
            // A fade-out that is called off must not leave the jingle half silent.
            if (std::exchange(m_jingleDebounceTimout, 0) > 0) m_jingleSource->volume = GetSoundInfo(chosen).volume();
            // The jingle simply goes on; false keeps the caller from starting it again.
            return false;
        }
        if (!MayInterrupt(requested, m_currentJingleID)) return false;
        m_jingleSource->Stop();
    }
    // Must be worked out before the id is overwritten. When one jingle replaces another, the music
    // is already paused and no longer counts as playing, so without the earlier flag it would not
    // come back.
    const bool earlierJingleHoldsMusic = m_currentJingleID != sfx_Illegal && preJingleBGMPlayingState;
    preJingleBGMPlayingState = earlierJingleHoldsMusic || IsPlaying(m_bgmSource);
    if (IsPlaying(m_bgmSource)) m_bgmSource->Pause();
    m_jingleSource = source;
    m_currentJingleID = chosen;
    // A fade begun for the earlier jingle must not end the new one.
    m_jingleDebounceTimout = 0;
    return true;
}

void SoundPlayer::StopSoundEffect(const Handle<AudioSource>& source) {
    if (!source) return;
    if (source == m_jingleSource) {
        // Only starts the countdown; UpdateJingleDebounce fades and stops the jingle, and
        // BeginJingle calls that off if the same one is asked for again in time.
        m_jingleDebounceTimout = m_jingleDebounceThreshold;
    } else {
        source->Stop();
    }
}

bool SoundPlayer::IsJingling() const { return IsPlaying(m_jingleSource); }

bool SoundPlayer::HasTukkaVoice(SoundEffect voice) const {
    if (IsFemaleTukka(voice)) return m_countTukkaFemaleVoices < m_maxTukkaFemaleVoices;
    return !IsMaleTukka(voice) || m_countTukkaMaleVoices < m_maxTukkaMaleVoices;
}

bool SoundPlayer::CheckTukkaVoices(SoundEffect voice) {
    if (!HasTukkaVoice(voice)) return false;
    if (IsFemaleTukka(voice)) ++m_countTukkaFemaleVoices;
    if (IsMaleTukka(voice)) ++m_countTukkaMaleVoices;
    return true;
}

void SoundPlayer::RemoveTukkaVoice(SoundEffect voice) {
    // Stops at zero, so a release without a matching count cannot raise the limit.
    if (IsFemaleTukka(voice) && m_countTukkaFemaleVoices > 0) --m_countTukkaFemaleVoices;
    if (IsMaleTukka(voice) && m_countTukkaMaleVoices > 0) --m_countTukkaMaleVoices;
}

void SoundPlayer::Update() {
    if (App::paused()) {
        // m_allPaused lets PauseAll run once per pause. The return freezes the chatter timer and
        // both fades until the game goes on.
        if (!m_allPaused && IsInRun()) PauseAll();
        return;
    }
    // Resuming must precede the sweep in UpdateActiveAudioRegister, which drops sources that are
    // not playing and would lose the paused ones.
    if (m_allPaused) UnPauseAll();
    m_chatterTimer = std::max(m_chatterTimer - Time::Delta(), 0.0f);
    UpdateMusicFade();
    UpdateActiveAudioRegister();
    UpdateJingleDebounce();
}

void SoundPlayer::UpdateMusicFade() {
    if (m_bgmFadeTime <= 0) return;
    m_bgmFadeTime = std::max(m_bgmFadeTime - Time::Delta(), 0.0f);
    if (m_bgmSource) m_bgmSource->volume = 1 - m_bgmFadeTime / kMusicFadeTime;
}

void SoundPlayer::UpdateJingleDebounce() {
    if (m_jingleDebounceTimout <= 0) return;
    // With a threshold of 2 seconds, 0.5 seconds left give a volume of 0.25.
    if (m_jingleSource) m_jingleSource->volume = m_jingleDebounceTimout / m_jingleDebounceThreshold;
    m_jingleDebounceTimout = std::max(m_jingleDebounceTimout - Time::Delta(), 0.0f);
    if (m_jingleDebounceTimout > 0 || !m_jingleSource) return;

    // The music starts silent, and UpdateMusicFade raises it from the next frame on, as that step
    // has already run in this one.
    if (m_bgmSource && !m_bgmSource->IsPlaying() && preJingleBGMPlayingState) {
        m_bgmFadeTime = kMusicFadeTime;
        m_bgmSource->volume = 0;
        m_bgmSource->Play();
    }
    m_jingleSource->Stop();
    // Clearing the id also makes BeginJingle disregard a preJingleBGMPlayingState left over from
    // this jingle.
    m_currentJingleID = sfx_Illegal;
    m_jingleSource = nullptr;
}

void SoundPlayer::UpdateActiveAudioRegister() {
    std::erase_if(m_activeAudioSources, [](const Ref<ActiveAudioSource>& entry) {
        if (IsPlaying(entry->m_audioSource)) return false;
        Tarvo::Pools::Instance().AudioSources.Return(entry);
        return true;
    });
}

void SoundPlayer::ClearActiveAudioRegister() {
    for (const Ref<ActiveAudioSource>& entry : m_activeAudioSources)
        Tarvo::Pools::Instance().AudioSources.Return(entry);
    m_activeAudioSources.clear();
}

bool SoundPlayer::FindMatchingAudioSourceInActiveAudioRegister(const Handle<AudioSource>& audioSource) const {
    return std::ranges::any_of(
        m_activeAudioSources, [&](const Ref<ActiveAudioSource>& entry) { return entry->m_audioSource == audioSource; });
}

void SoundPlayer::PauseAll() {
    for (const Ref<ActiveAudioSource>& entry : m_activeAudioSources) {
        if (entry->m_audioSource && !GetSoundInfo(entry->m_id).pauseProof()) entry->m_audioSource->Pause();
    }
    m_allPaused = true;
}

void SoundPlayer::UnPauseAll() {
    // Sounds of a muted game are forgotten instead of resumed, which leaves the loop below nothing
    // to do.
    if (m_IsSoundMuted) ClearActiveAudioRegister();
    for (const Ref<ActiveAudioSource>& entry : m_activeAudioSources) {
        if (entry->m_audioSource) entry->m_audioSource->UnPause();
    }
    m_allPaused = false;
}
