#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Twirl;
}

/// On the run's camera: the deeper the shark, the more its twirls turn the picture to and fro.
class TwirlController : public Component {
public:
    static constexpr float kFullDepth = 25;      // below the surface, for the largest swing
    static constexpr float kMostFactor = 0.75f;  // of the intensity, at that depth
    static constexpr float kOffsetStep = 5;      // seconds of phase between one twirl and the next

    float m_intensity = 5;  // degrees
    float m_speed = 0.5f;   // radians of phase a second

private:
    void Start() override;
    void Update() override;

    std::vector<Handle<Twirl>> m_effects;
    std::vector<float> m_offsets;  // seconds

    REGISTERED(TwirlController, Component);
};
