#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ear: sources are heard from its object. Of several, the one enabled last counts. With none, every source is
/// heard as though it were near.
class AudioListener : public Component {
public:
    static Handle<AudioListener> Current();

    /// The master volume, from 0 to 1.
    static float Volume();
    static void SetVolume(float volume);
    /// While paused, every source is silent and stands still, but counts as playing.
    static bool IsPaused();
    static void SetPaused(bool paused);

private:
    void OnEnable() override;
    void OnDisable() override;

    REGISTERED(AudioListener, Component);
};

}  // namespace engine
