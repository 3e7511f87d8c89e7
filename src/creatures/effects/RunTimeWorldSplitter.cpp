/*
 * Registers the four tier flags as fields of the component.
 */
#include "creatures/effects/RunTimeWorldSplitter.h"

#include "engine/core/Register.h"

REGISTER(RunTimeWorldSplitter) {
    FIELD(low);
    FIELD(medium);
    FIELD(high);
    FIELD(ultra);
}
