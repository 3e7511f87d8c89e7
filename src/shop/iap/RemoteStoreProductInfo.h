#pragma once

#include "engine/core/Decimal.h"
#include "foundation/Prelude.h"

namespace Tarvo::IAP {

/// What the store says about one product: its price, formatted and plain.
class IRemoteStoreProductInfo {
public:
    virtual ~IRemoteStoreProductInfo() = default;
    virtual std::string ProductIdentifier() const = 0;
    virtual std::string FormattedPrice() const = 0;  // with the currency's sign
    virtual std::string NonFormattedPrice() const = 0;
    virtual Decimal Price() const = 0;  // 0 when the store gave none
    virtual void SetPrice(Decimal price) = 0;
    virtual std::string CurrencyCode() const = 0;
};

/// The store's data for one product, as a provider hands it over.
class RemoteStoreProductInfo : public Object, public IRemoteStoreProductInfo {
public:
    RemoteStoreProductInfo(std::string productIdentifier, std::string formattedPrice, std::string nonFormattedPrice,
                           Decimal price, std::string currencyCode);

    std::string ProductIdentifier() const override { return m_productIdentifier; }
    std::string FormattedPrice() const override { return m_formattedPrice; }
    std::string NonFormattedPrice() const override { return m_nonFormattedPrice; }
    Decimal Price() const override { return m_price; }
    void SetPrice(Decimal price) override { m_price = price; }
    std::string CurrencyCode() const override { return m_currencyCode; }
    std::string ToString() const;

    bool IsBestValue = false;

private:
    std::string m_productIdentifier;
    std::string m_formattedPrice;
    std::string m_nonFormattedPrice;
    Decimal m_price;
    std::string m_currencyCode;
};

}  // namespace Tarvo::IAP
