#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RigidBody;
}

/// One coin or event point. Switched on, it bursts out, floats, flies to its counter on the HUD and switches itself
/// off.
class CoinPrize : public Component {
public:
    CLASS_ENUM(State, expansion, floatting, leaving);

    static constexpr float expansionTime = 0.4f;
    static constexpr float floatTime = 1;
    static float GetAnimLenght() { return expansionTime + floatTime; }

    Handle<RigidBody> rigidbody;
    bool IsDAZParticle = false;  // an event point
    float leavingSpeed = 0;      // units a second
    float leavingTime = 1;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FlyToCounter();
    void SwitchOff();
    Routine SwitchOffWhenOverdue();

    State mState = State::expansion;
    float mInitTime = 0;
    Vector3 mCoinsStoragePos = kZero3;
    Vector3 screenPoint = kZero3;
    float mRotationSpeed = 0;  // degrees a frame
    Handle<Transform> mTransform;
    Vector3 mInitialScale = kOne3;

    REGISTERED(CoinPrize, Component);
};
