#include "frontend/sharks/Menu_Shark.h"

#include "engine/core/Register.h"

REGISTER(Menu_Shark) {}

void Menu_Shark::Awake() { PENDING(); }
