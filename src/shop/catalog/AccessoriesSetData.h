#pragma once

#include "app/content/GameplayEffects.h"
#include "engine/core/Color.h"

/// Four accessories that belong together: wearing two gives a bonus, wearing all of them a power.
class AccessoriesSetData : public Object {
public:
    std::string m_sku;
    std::string m_tidDescriptiion;
    std::vector<std::string> m_itemsNeeded;
    GameplayEffects m_gamePlayEffect2Items;
    Handle<GameObject> m_powerPrefab;
    std::string m_powerNameTid;
    Color m_colorClear;
    Color m_colorDark;

    REGISTERED(AccessoriesSetData, Object);
};
