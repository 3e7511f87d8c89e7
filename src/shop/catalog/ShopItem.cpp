#include "shop/catalog/ShopItem.h"

#include "engine/core/Register.h"

REGISTER(ShopItem) {
    FIELD(id);
    FIELD(itemtype);
    FIELD(attachType);
    FIELD(m_category);
    FIELD(priceInCoins);
    FIELD(priceInGems);
    FIELD(sharkExclusivityID);
    FIELD(sharkEvolvedExclusiveID);
    FIELD(dontUseWithSharks);
    FIELD(lockedUntilPurchasedItem);
    FIELD(minSharkToUnlock);
    FIELD(visibleWhileLockedByShark);
    FIELD(visibleWhileLockedByItem);
    FIELD(freeAfterCompletedMissions);
    FIELD(minDeviceType);
    FIELD(platformFlags);
    FIELD(removeFromSale);
    FIELD(liveEventOnly);
    FIELD(isCollectablesReward);
    FIELD(markAsNew);
    FIELD(m_updateTo);
    FIELD(m_updateFrom);
    FIELD(m_isEditableSkin);
    FIELD(m_skinColor1);
    FIELD(m_skinColor2);
    FIELD(m_skinColor3);
    FIELD(Recommended);
    FIELD(m_discountUpSight);
    FIELD(m_fakeDiscount);
    FIELD(m_forceDescriptionLocalisationKey);
}
