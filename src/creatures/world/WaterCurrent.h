#pragma once

#include "foundation/Prelude.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
}  // namespace engine
namespace Tarvo {
class Player;
}
class PlanktonController;

/// A box that pushes what is inside it along its right axis, and makes the plankton round the shark stream.
class WaterCurrent : public Component {
public:
    /// Its Euler angles.
    Vector3 direction() const { return m_direction; }

private:
    void Start() override;
    void OnTriggerEnter(Handle<Collider> other) override;
    void OnTriggerStay(Handle<Collider> other) override;
    void OnTriggerExit(Handle<Collider> other) override;

    float m_strengthStart = 0;  // at its left end
    float m_strengthEnd = 0;
    Handle<ParticleSystem> m_PlanktonRegular;
    Handle<ParticleSystem> m_PlanktonWaterCurrent;
    Vector3 m_PlanktonWaterCurrentOffsetFwd{10, 0, 0};
    Vector3 m_PlanktonWaterCurrentOffsetBack{-10, 0, 0};

    Handle<PlanktonController> m_PlanktonControllerWaterCurrent;
    Handle<BoxCollider> m_boxCollider;
    Vector3 m_direction{};
    float m_boxWidth = 1;

    REGISTERED(WaterCurrent, Component);
};

/// Keeps a repeating surface under the shark, in steps of its period.
class WaterSurface : public Component {
public:
    static const Handle<Tarvo::Player>& player() { return ms_player; }

private:
    void Start() override;
    void Update() override;

    static inline Handle<Tarvo::Player> ms_player;
    float wrapValue = 20;

    REGISTERED(WaterSurface, Component);
};
