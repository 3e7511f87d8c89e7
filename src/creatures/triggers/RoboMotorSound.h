#pragma once

#include "foundation/Prelude.h"

namespace engine {
class AudioSource;
}

/// The hum of a robotic shark's motor under water, rising in pitch with its speed. It stops at the surface.
class RoboMotorSound : public Component {
public:
    Handle<AudioSource> m_audioSource;
    float m_actualPoint = 0;  // 0 to 1: the speed's share of the top speed, smoothed

private:
    void Start() override;
    void Update() override;

    REGISTERED(RoboMotorSound, Component);
};
