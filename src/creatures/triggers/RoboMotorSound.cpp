/*
 * Starts and stops a looping hum as the player crosses the water's surface, and sets its pitch
 * from a smoothed share of the top speed. Without an audio source `Update` does nothing.
 */
#include "creatures/triggers/RoboMotorSound.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kMotorTopSpeed = 12;   // units a second
constexpr float kMotorFollowRate = 2;  // of the range, a second
constexpr float kMotorLowPitch = 0.1f;
constexpr float kMotorPitchRange = 1.9f;

}  // namespace

REGISTER(RoboMotorSound) {}

void RoboMotorSound::Start() {
    m_audioSource = GetComponent<AudioSource>();
    if (!m_audioSource || !App::soundPlayer()) return;
    // Playing it once gives the source its clip.
    App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_RoboMotor, m_audioSource);
    m_audioSource->Stop();
}

void RoboMotorSound::Update() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!player || !m_audioSource) return;
    const bool underWater = player->position().y < GameLogic::WaterHeight;
    // The frame that starts the sound returns here, so the pitch follows the speed from the next
    // frame on.
    if (!m_audioSource->IsPlaying()) {
        if (underWater) m_audioSource->Play();
        return;
    }
    if (!underWater) {
        m_audioSource->Stop();
        return;
    }
    const float target = std::min(Magnitude(player->velocity()) / kMotorTopSpeed, 1.0f);
    // At a rate of 2 the full range takes half a second, so sudden speed changes glide. A steady 6
    // units a second gives 0.5, and so a pitch of 0.1 + 1.9 * 0.5 = 1.05.
    m_actualPoint = MoveTowards(m_actualPoint, target, kMotorFollowRate * Time::Delta());
    m_audioSource->pitch = kMotorLowPitch + kMotorPitchRange * Clamp01(m_actualPoint);
    m_audioSource->volume = 1;
}
