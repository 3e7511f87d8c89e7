#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Texture;
}

/// One creature of the encyclopedia, and how often the player has eaten it.
class MuseumFish : public Object {
public:
    std::vector<std::string> typeIDs;
    std::string Name;         // a text key, as are the two levels
    std::string EnglishName;  // its name in the save
    std::string DangerLevel;
    std::string RewardsLevel;
    bool IsNew = false;
    Ref<Texture> Image;
    int TimesEaten = 0;
    bool m_HideOnCrapDevice = false;

    REGISTERED(MuseumFish, Object);
};
