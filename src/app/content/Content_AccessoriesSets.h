#pragma once

#include "shop/catalogue/AccessoriesSetData.h"

/// The accessory sets.
class Content_AccessoriesSets : public Asset {
public:
    std::vector<Ref<AccessoriesSetData>> m_accessoriesSets;

    REGISTERED(Content_AccessoriesSets, Asset);
};
