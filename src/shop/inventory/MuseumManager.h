#pragma once

#include "foundation/Prelude.h"

/// The encyclopedia of creatures, and how often each has been eaten.
class MuseumManager : public Object {
public:
    MuseumManager() { PENDING(); }
};
