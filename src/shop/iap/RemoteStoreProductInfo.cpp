/*
 * Carries one product's store data in an object that takes over the strings it is given, and
 * renders it as one line of text.
 */
#include "shop/iap/RemoteStoreProductInfo.h"

#include <fmt/format.h>

namespace Tarvo::IAP {

RemoteStoreProductInfo::RemoteStoreProductInfo(std::string productIdentifier, std::string formattedPrice,
                                               std::string nonFormattedPrice, Decimal price, std::string currencyCode)
    : m_productIdentifier(std::move(productIdentifier)),
      m_formattedPrice(std::move(formattedPrice)),
      m_nonFormattedPrice(std::move(nonFormattedPrice)),
      m_price(price),
      m_currencyCode(std::move(currencyCode)) {}

// Leaves out the plain price string and IsBestValue, so two records that differ only there give
// the same text.
std::string RemoteStoreProductInfo::ToString() const {
    return fmt::format("RemoteStoreProductInfo: {}, {}, {}, {}", m_productIdentifier, m_formattedPrice,
                       m_price.ToString(), m_currencyCode);
}

}  // namespace Tarvo::IAP
