#pragma once

#include <array>

#include "foundation/Prelude.h"

class Emitter;

/// The player's wake along the surface, and its splashes through it (the template "Managers/SplashManager").
/// The player and the particle manager must exist by its first frame.
class SplashManager : public Component {
public:
    static inline Handle<SplashManager> _Instance;

private:
    void Start() override;
    void Update() override;
    void UpdatePlayer();
    void ShowWake(std::optional<size_t> chosen, const Vector3& position);

    std::array<Handle<Emitter>, 4> m_frothEmitters;
    bool m_frothPauseDelay = false;

    REGISTERED(SplashManager, Component);
};
