/*
 * The turn is scaled by frame time, so 90 about y makes a quarter turn each second at any frame
 * rate.
 */
#include "creatures/props/SpinTransform.h"

#include "engine/core/Register.h"

REGISTER(SpinTransform) { FIELD(spinAmount); }
