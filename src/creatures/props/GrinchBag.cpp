#include "creatures/props/GrinchBag.h"

#include "engine/core/Register.h"

REGISTER(GrinchBag) {}
