#pragma once

#include "foundation/Prelude.h"

class TypeAttributes;

/// The encyclopedia of creatures, and how often each has been eaten.
class MuseumManager : public Object {
public:
    void IncreaseTimesEaten(const Handle<TypeAttributes>& /*attributes*/) { PENDING(); }
    void ResetIsNewForAllFish() { PENDING(); }
    MuseumManager() { PENDING(); }
};
