#include "liveops/bosses/AIShooter.h"

#include "engine/core/Register.h"

REGISTER(AIShooter) { OPTIONAL_FIELD(m_target); }
