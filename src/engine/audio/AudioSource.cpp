/*
 * Moves the playbacks of the enabled sources on once a frame and hands the device one list of what
 * is to be heard. Play(), Stop() and the other controls only change a source's state; the device
 * learns of it when AdvanceSounds runs in the audio phase. Playbacks are told apart by id: 0 is
 * silent, and a new id makes the device start a voice afresh instead of following the old one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/synth/Recipe.h"
#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

EnabledList<AudioSource> sources;

uint64_t NewPlaybackId() {
    // The first id is 1, which leaves 0 to mean "not playing".
    static uint64_t last = 0;
    return ++last;
}

void AdvanceSounds() {
    static std::vector<AudibleSound> sounds;
    sounds.clear();
    sources.ForEach("AudioSource", [](AudioSource& source) { source.Advance(Time::UnscaledDelta(), sounds); });
    AudioDevice::Present(sounds);
}

}  // namespace

FRAME_SYSTEM(Phase::Audio, AdvanceSounds);

REGISTER(AudioSource) {
    OPTIONAL_FIELD_AS(m_clip, "clip");
    FIELD(volume);
    FIELD(pitch);
    FIELD(loop);
    FIELD(mute);
    FIELD(playOnAwake);
    FIELD(spatialBlend);
    FIELD(minDistance);
    FIELD(maxDistance);
    FIELD(priority);
    FIELD(dopplerLevel);
    FIELD(spread);
}

void AudioSource::OnEnable() {
    sources.Add(*this, m_listed);
    if (playOnAwake && !IsPlaying()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip == m_clip) return;
    m_clip = std::move(clip);
    m_main = {};
    m_timeWasSet = false;
}

// A sibling's creation hook may play before this component's enable hook has run, so the flags are asked, not the
// hooks.
bool AudioSource::CanPlay() const { return Enabled() && GetGameObject()->ActiveInHierarchy(); }

void AudioSource::Play() {
    if (!m_clip || !CanPlay()) return;
    // A sound paused at 3 s goes on from there, and a time set beforehand is kept, but Play() on a
    // running sound starts it again from 0.
    const bool goesOn = m_timeWasSet || (m_paused && m_main.id != 0);
    m_main = {m_clip, NewPlaybackId(), goesOn ? m_main.time : 0};
    m_paused = m_timeWasSet = false;
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    if (clip && CanPlay()) m_oneShots.push_back({std::move(clip), NewPlaybackId(), 0, volumeScale});
}

void AudioSource::Stop() {
    m_main = {};
    m_oneShots.clear();
    m_paused = m_timeWasSet = false;
}

// IsPlaying() is false once paused, so without the first operand a second Pause() would undo the
// first.
void AudioSource::Pause() { m_paused = m_paused || IsPlaying(); }

void AudioSource::SetPlaybackTime(float seconds) {
    m_main.time = m_clip && seconds > 0 ? std::min(seconds, m_clip->Length()) : 0;
    // A voice takes its offset only when it starts, so a jump needs a new id to be heard.
    if (m_main.id != 0) m_main.id = NewPlaybackId();
    m_timeWasSet = true;
}

AudioSource::Hearing AudioSource::Hear(const AudioClip* clip) const {
    Hearing hearing{mute ? 0 : Clamp01(volume) * AudioListener::Volume()};
    const Handle<AudioListener> listener = AudioListener::Current();
    if (!listener || spatialBlend <= 0 || (clip && clip->GetRecipe()->everywhere)) return hearing;
    const Vector3 offset = GetTransform()->Position() - listener->GetTransform()->Position();
    const float distance = Magnitude(offset);
    // From 1 to 51, a distance of 26 gives a roll-off of 0.5, which halves the gain at full blend.
    const float rollOff = distance > maxDistance ? 1 : InverseLerp(minDistance, maxDistance, distance);
    hearing.gain *= 1 - rollOff * Clamp01(spatialBlend);
    hearing.pan = Dot(Normalized(offset), listener->GetTransform()->Right()) * Clamp01(spatialBlend);
    return hearing;
}

float AudioSource::AudibleVolume() const { return Hear(m_clip.Get()).gain; }

void AudioSource::Advance(float deltaTime, std::vector<AudibleSound>& sounds) {
    // The time that was set has been taken up by now; if the mark stayed, the next Play() would
    // resume instead of starting over.
    if (IsPlaying()) m_timeWasSet = false;
    if (m_main.id != 0) Advance(m_main, loop, deltaTime, sounds);
    for (Playback& oneShot : m_oneShots) Advance(oneShot, false, deltaTime, sounds);
    std::erase_if(m_oneShots, [](const Playback& oneShot) { return oneShot.id == 0; });
}

void AudioSource::Advance(Playback& playback, bool loops, float deltaTime, std::vector<AudibleSound>& sounds) const {
    const bool paused = m_paused || AudioListener::IsPaused();
    const float speed = pitch > 0 ? pitch : 0;
    // The exchange stands first so that the mark is cleared even in a paused frame.
    if (!std::exchange(playback.isNew, false) && !paused) playback.time += deltaTime * speed;
    if (playback.time >= playback.clip->Length()) {
        if (!loops) {
            playback = {};
            return;
        }
        // A loop of 4 s that has reached 4.1 s goes on at 0.1 s, so the overshoot is not lost.
        playback.time = std::fmod(playback.time, playback.clip->Length());
    }
    const Hearing hearing = Hear(playback.clip.Get());
    // A speed of 0 is passed on as a pause, so that the voice halts where the playback does.
    sounds.push_back({playback.id, playback.clip.Get(), playback.time, hearing.gain * playback.volumeScale, hearing.pan,
                      speed, priority, loops, paused || speed == 0});
}

}  // namespace engine
