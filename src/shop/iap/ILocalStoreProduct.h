#pragma once

#include "foundation/Prelude.h"

namespace Tarvo::IAP {

/// A product of the store, as the game describes it.
class ILocalStoreProduct : public Object {
public:
    virtual std::string ProductIdentifier() const = 0;
    virtual std::string GetPackTitle() const = 0;
    virtual float UsdPriceEstimation() const = 0;
};

}  // namespace Tarvo::IAP
