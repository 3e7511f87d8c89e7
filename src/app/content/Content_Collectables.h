#pragma once

#include "liveops/collectables/Collectable.h"

/// The seasonal hunts.
class Content_Collectables : public Asset {
public:
    std::vector<Ref<Collectable>> allCollectables;

    REGISTERED(Content_Collectables, Asset);
};

/// The same shape under its older name; nothing reads it.
class Settings_Collectables : public Content_Collectables {
    REGISTERED(Settings_Collectables, Content_Collectables);
};
