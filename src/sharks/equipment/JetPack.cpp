#include "sharks/equipment/JetPack.h"

#include "engine/core/Register.h"

REGISTER(JetPack) {
    FIELD(AdvancedFlightMode);
    FIELD(UseJets);
    FIELD(IsHeroSkin);
}
