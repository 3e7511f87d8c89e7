#include "shop/iap/AdsFreeOfferLocalStoreProduct.h"

#include "engine/core/Register.h"

REGISTER(AdsFreeOfferLocalStoreProduct) {
    FIELD(m_analyticsName);
    FIELD(m_productIdentifier);
    FIELD(m_usdPriceEstimation);
}
