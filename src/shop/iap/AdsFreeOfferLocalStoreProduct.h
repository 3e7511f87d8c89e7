#pragma once

#include "foundation/Prelude.h"

/// The store product that removes adverts.
class AdsFreeOfferLocalStoreProduct : public Object {
public:
    std::string m_analyticsName;
    std::string m_productIdentifier;
    float m_usdPriceEstimation = 0;

    REGISTERED(AdsFreeOfferLocalStoreProduct, Object);
};
