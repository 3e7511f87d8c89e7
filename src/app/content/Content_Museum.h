#pragma once

#include "shop/catalog/MuseumFish.h"

/// The creatures of the encyclopedia.
class Content_Museum : public Asset {
public:
    std::vector<Ref<MuseumFish>> mItems;

    REGISTERED(Content_Museum, Asset);
};

/// The same shape under its older name; nothing reads it.
class Settings_Museum : public Content_Museum {
    REGISTERED(Settings_Museum, Content_Museum);
};
