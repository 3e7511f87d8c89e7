#pragma once

#include "run/player/Player.h"

/// Changes the wereshark's form with the time of day.
class WeresharkController : public Component {
public:
    WeresharkController() { PENDING(); }

    Event<> OnFinishTransformation;
};

/// The wereshark, which is a wolf by night.
class PlayerWolf : public Tarvo::Player {
public:
    PlayerWolf() { PENDING(); }

    Handle<WeresharkController> m_weresharkController;
};
