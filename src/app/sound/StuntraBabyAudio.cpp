/*
 * Drives the engine sound directly on its own source, by speed and distance, while the short start
 * and stop sounds go through the shared sound player. Because the engine does not pass through
 * that player, Update and OnDisable have to silence it themselves.
 */
#include "app/sound/StuntraBabyAudio.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kFastEffort = 1;
constexpr float kSlowPitch = 0.8f;
constexpr float kFastPitch = 0.5f;
constexpr float kPitchPerEffort = 0.01f;
constexpr float kMaxPitchRise = 0.8f;
constexpr float kStopSoundChance = 0.3f;
constexpr float kStartVolume = 0.5f;
constexpr float kBabyVolumeLossPerUnit = 0.08f;
constexpr float kMinVolume = 0.1f;
constexpr float kMaxVolume = 0.8f;
constexpr float kClipVolume = 0.5f;
constexpr float kClipPitchSpread = 0.02f;

}  // namespace

REGISTER(StuntraBabyAudio) {
    FIELD(m_engineFastClip);
    FIELD(m_engineSlowClip);
    FIELD(m_engineAudioSource);
    FIELD(m_rigid);
}

void StuntraBabyAudio::Awake() { m_engineAudioSource->volume = kStartVolume; }

void StuntraBabyAudio::Update() {
    AudioSource& engineSound = *m_engineAudioSource;
    if (App::paused()) {
        engineSound.Stop();
        return;
    }
    if (!engineSound.Enabled() || !GameLogic::player()) return;

    // Grows with the square of the speed: at 10 units per second and a frame of 0.02 seconds it is
    // 2, which picks the fast clip and a pitch of 0.5 + 0.02. At 5 units per second it is 0.5,
    // which picks the slow clip and a pitch of 0.805.
    const float effort = Time::Delta() * Dot(m_rigid->Velocity(), m_rigid->Velocity());
    const bool slow = effort < kFastEffort;
    engineSound.pitch = (slow ? kSlowPitch : kFastPitch) + std::clamp(kPitchPerEffort * effort, 0.0f, kMaxPitchRise);
    const bool switched = SwitchTo(slow ? m_engineSlowClip : m_engineFastClip);
    if (switched && slow && Random::Value() < kStopSoundChance) PlayClip(SoundEffect::sfx_stuntraBikeStop);

    const Vector2 here(GetTransform()->Position());
    const Vector2 player(GameLogic::player()->GetTransform()->Position());
    // Depth is left out of the distance. At 5 units the volume is 0.6; within 2.5 units it stays
    // at 0.8, and from 11.25 on at 0.1.
    engineSound.volume = std::clamp(1 - kBabyVolumeLossPerUnit * Distance(here, player), kMinVolume, kMaxVolume);
}

void StuntraBabyAudio::OnDisable() {
    if (m_engineAudioSource) m_engineAudioSource->Stop();
}

bool StuntraBabyAudio::SwitchTo(const Ref<AudioClip>& clip) {
    // Update calls this every frame; without the test the clip would start over each time.
    if (m_engineAudioSource->Clip() == clip) return false;
    m_engineAudioSource->SetClip(clip);
    m_engineAudioSource->Play();
    return true;
}

void StuntraBabyAudio::PlayStartSound() { PlayClip(SoundEffect::sfx_stuntraBikeStart); }

void StuntraBabyAudio::PlayClip(SoundEffect clip) {
    if (!App::soundPlayer()) return;
    const float pitch = Random::Range(1 - kClipPitchSpread, 1 + kClipPitchSpread);
    App::soundPlayer()->PlaySoundEffectAtPos(clip, GetTransform()->Position(), true, kClipVolume, pitch);
}
