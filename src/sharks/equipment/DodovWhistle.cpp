/*
 * Registers the whistle component, which has no fields to load.
 */
#include "sharks/equipment/DodovWhistle.h"

#include "engine/core/Register.h"

REGISTER(DodovWhistle) {}
