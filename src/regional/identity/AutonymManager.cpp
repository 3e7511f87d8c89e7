#include "regional/identity/AutonymManager.h"

#include "engine/core/Register.h"

REGISTER_AS(QRV::AutonymManager, "AutonymManager") {}
