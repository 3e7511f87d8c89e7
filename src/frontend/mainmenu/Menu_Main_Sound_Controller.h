#pragma once

#include "foundation/Prelude.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

/// Keeps the front end's music playing, silent while the game is muted or the device plays music of its own.
class Menu_Main_Sound_Controller : public Component {
    void Start() override;
    void Update() override;

    Handle<AudioSource> m_audioSource;
    bool m_isMuted = false;

    REGISTERED(Menu_Main_Sound_Controller, Component);
};

/// The click sound, for a button without `ButtonAddOns`.
class PlaySoundOnButtonClick : public Component {
    void Awake() override;

    Handle<Button> m_button;

    REGISTERED(PlaySoundOnButtonClick, Component);
};
