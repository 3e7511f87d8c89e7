#include "sharks/abilities/RoboSharkMineLauncher.h"

#include "engine/core/Register.h"

REGISTER(RoboSharkMineLauncher) {
    FIELD(m_roboMinesMaxCanEat);
    FIELD(m_roboMinesProjectilesPerMineEaten);
}
