#include "shop/catalog/AccessoriesSetData.h"

#include "engine/core/Register.h"

REGISTER(AccessoriesSetData) {
    FIELD(m_sku);
    FIELD(m_tidDescriptiion);
    FIELD(m_itemsNeeded);
    FIELD(m_gamePlayEffect2Items);
    FIELD(m_powerPrefab);
    FIELD(m_powerNameTid);
    FIELD(m_colorClear);
    FIELD(m_colorDark);
}
