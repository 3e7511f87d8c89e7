/*
 * Holds references to the accessory sets in one registered asset, without logic of its own.
 */
#pragma once

#include "shop/catalog/AccessoriesSetData.h"

/// The accessory sets.
class Content_AccessoriesSets : public Asset {
public:
    std::vector<Ref<AccessoriesSetData>> m_accessoriesSets;

    REGISTERED(Content_AccessoriesSets, Asset);
};
