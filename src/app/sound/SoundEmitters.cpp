/*
 * Lets objects make sounds on their own by handing effects to the shared sound player. Two
 * components play as they start or are enabled; the other two start a routine that alternates
 * between a sound and a wait. Pick and Play pass sfx_Illegal along when there is nothing to choose
 * from or no sound player, so their callers need no check of their own.
 */
#include "app/sound/SoundEmitters.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kVolumeLossPerUnit = 0.05f;
constexpr float kVolumeWithoutPlayer = 0.8f;
constexpr float kPitchSpread = 0.05f;

SoundEffect Pick(const std::vector<SoundEffect>& effects) {
    return effects.empty() ? SoundEffect::sfx_Illegal : effects[Random::Range(0, static_cast<int>(effects.size()))];
}

SoundEffect Play(SoundEffect effect, const Handle<AudioSource>& source) {
    return App::soundPlayer() ? App::soundPlayer()->PlaySoundEffectFromSource(effect, source)
                              : SoundEffect::sfx_Illegal;
}

float VolumeAt(Vector3 position) {
    // Falls to 0.5 at 10 units and to 0 at 20; beyond that the result is negative, and KeepPlaying
    // then skips the sound.
    if (!GameLogic::player()) return kVolumeWithoutPlayer;
    return 1 - kVolumeLossPerUnit * Distance(position, GameLogic::player()->GetTransform()->Position());
}

}  // namespace

REGISTER(PlayRandomSoundAtRandomTime) {
    FIELD(audioClips);
    FIELD(m_minTimeToPlay);
    FIELD(m_maxTimeToPlay);
}

void PlayRandomSoundAtRandomTime::Start() {
    for (const Handle<AudioSource>& source : GetComponents<AudioSource>()) m_audioSource = source;
    StartRoutine(KeepPlaying());
}

Routine PlayRandomSoundAtRandomTime::KeepPlaying() {
    while (true) {
        PlaySound();
        co_await Seconds(m_nextTime);
    }
}

void PlayRandomSoundAtRandomTime::PlaySound() {
    // Drawn before the check for a source, so that KeepPlaying has a fresh wait even when nothing
    // can play.
    m_nextTime = Random::Range(m_minTimeToPlay, m_maxTimeToPlay);
    if (!m_audioSource) return;
    Play(Pick(audioClips), m_audioSource);
    // The wait runs from the end of the clip: a draw of 5 and a clip of 2 seconds give 7.
    if (m_audioSource->Clip()) m_nextTime += m_audioSource->Clip()->Length();
}

REGISTER(PlayRandomSoundAtStart) { FIELD(audioClips); }

void PlayRandomSoundAtStart::Start() { m_currentSoundEffect = Play(Pick(audioClips), GetComponent<AudioSource>()); }

void PlayRandomSoundAtStart::OnDestroy() {
    if (App::soundPlayer()) App::soundPlayer()->RemoveTukkaVoice(m_currentSoundEffect);
}

REGISTER(PlaySfxRepeating) {
    FIELD(m_effects);
    FIELD(m_waitTimeRand);
}

void PlaySfxRepeating::Start() { StartRoutine(KeepPlaying()); }

Routine PlaySfxRepeating::KeepPlaying() {
    // The loop below uses the sound player without asking for it again, so it must be there first.
    do {
        co_await NextFrame();
    } while (!App::soundPlayer());

    while (true) {
        const Vector3 position = GetTransform()->Position();
        if (const float volume = VolumeAt(position); volume > 0) {
            const SoundEffect effect = Pick(m_effects);
            const float pitch = Random::Range(1 - kPitchSpread, 1 + kPitchSpread);
            App::soundPlayer()->PlaySoundEffectAtPos(effect, position, true, volume, pitch);
        }
        co_await Seconds(m_waitTimeRand.Evaluate(Random::Value()));
    }
}

REGISTER(PlaySoundAtStart) { FIELD(audioClip); }

void PlaySoundAtStart::OnEnable() { Play(audioClip, GetComponent<AudioSource>()); }
