#pragma once

#include "foundation/Prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
class RigidBody;
}  // namespace engine
enum class SoundEffect : int;

/// The engine of the baby shark on a motorbike: it follows the bike's speed and fades with its distance from the
/// player.
class StuntraBabyAudio : public Component {
public:
    void PlayStartSound();

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    /// True when the engine was playing another clip.
    bool SwitchTo(const Ref<AudioClip>& clip);
    void PlayClip(SoundEffect clip);

    Ref<AudioClip> m_engineFastClip;
    Ref<AudioClip> m_engineSlowClip;
    Handle<AudioSource> m_engineAudioSource;
    Handle<RigidBody> m_rigid;

    REGISTERED(StuntraBabyAudio, Component);
};
