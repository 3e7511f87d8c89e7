#include "creatures/hazards/Projectile.h"

#include "engine/core/Register.h"

REGISTER(Projectile) {
    FIELD(m_reaction);
    FIELD(m_stunTime);
}
