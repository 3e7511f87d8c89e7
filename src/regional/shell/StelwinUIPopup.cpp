#include "regional/shell/StelwinUIPopup.h"

#include "engine/core/Register.h"

REGISTER(StelwinUIPopup) {}
