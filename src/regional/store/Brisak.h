#pragma once

#include "foundation/Prelude.h"

struct PurchaseData;

namespace QRV {

/// The operator's description of a product.
struct Brisak {
    const std::string& PropID() const { return propID; }
    const std::string& PropName() const { return propName; }
    const std::string& PropDes() const { return propDes; }
    const std::string& PackageId() const { return packageId; }

    std::string propID;     // the operator's item id: orders are reissued and recharges counted by it
    std::string propName;   // text key of the name sent with a payment
    std::string propDes;    // text key of the description sent with a payment
    std::string packageId;  // the operator's gift package, in decimal: a gift code naming it grants the product
};

/// A product that the operator can charge for, reissue and give for a gift code.
class IIAPBrisak {
public:
    virtual ~IIAPBrisak() = default;
    /// What the operator is asked to charge; nothing when it cannot be.
    virtual std::optional<PurchaseData> generatePurchaseData() const = 0;
    virtual bool canReissue(const std::string& propID) const = 0;
    /// Grants the product when the code names its package.
    virtual bool redeem(const std::string& redeemCode) = 0;
};

}  // namespace QRV
