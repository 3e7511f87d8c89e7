/*
 * Registers the fields of an encyclopedia creature; Image is the one marked optional.
 */
#include "shop/catalog/MuseumFish.h"

#include "engine/core/Register.h"
#include "engine/render/Texture.h"

REGISTER(MuseumFish) {
    FIELD(typeIDs);
    FIELD(Name);
    FIELD(EnglishName);
    FIELD(DangerLevel);
    FIELD(RewardsLevel);
    FIELD(IsNew);
    OPTIONAL_FIELD(Image);
    FIELD(TimesEaten);
    FIELD(m_HideOnCrapDevice);
}
