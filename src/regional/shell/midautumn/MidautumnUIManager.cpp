/*
 * Tells whether the player owns all four commodities; each is looked up, even after one is found
 * missing.
 */
#include "regional/shell/midautumn/MidautumnUIManager.h"

#include "regional/shell/QRVCheckHaveItemManager.h"

bool MidautumnUIManager::isAllHave() const {
    QRVCheckHaveItemManager& items = *QRVCheckHaveItemManager::Instance();
    bool all = true;
    for (const std::string* item : {&commodity1, &commodity2, &commodity3, &commodity4}) {
        if (!items.haveItem(*item)) all = false;
    }
    return all;
}
