#pragma once

#include "foundation/Prelude.h"

class AnimControl;

/// For checking a model: takes a creature through its turn clip again and again, two seconds a step.
class AnimDebug : public Component {
public:
    CLASS_ENUM(State, swim, wait1, turn, wait2, finished);

    void NextState();

    bool m_testVerticalTurn = false;
    State state = State::swim;

private:
    void Start() override;
    void Update() override;
    void Enter(State next);

    float timer = 0;
    Handle<AnimControl> m_animControl;

    REGISTERED(AnimDebug, Component);
};
