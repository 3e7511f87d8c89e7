#pragma once

#include "foundation/Prelude.h"

/// Knows which yearly game event is on, and whether the current run belongs to it.
class GameEventsManagersController : public Object {
public:
    static Ref<GameEventsManagersController> Instance();

    bool IsPlayingGameEvent = false;
};
