#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// What a redeem-code answer carries in its `request`.
struct RedeemCodeBackGiftPackName {
    std::string zqeGiftPackName;
};

/// An order of a product. Nothing makes one.
struct IAPOrder {
    IAPOrder(std::string id, std::string name, int price)
        : productID(std::move(id)), productName(std::move(name)), productPrice(price) {}

    std::string productID;
    std::string productName;
    int productPrice;
};

/// A purchase as the attribution service hears of it. Nothing makes one.
struct AFOrderInfo {
    AFOrderInfo(std::string revenue, std::string content, std::string id)
        : revenue(std::move(revenue)), content(std::move(content)), id(std::move(id)) {}

    void send() const;
    void sendFirst() const;

    std::string revenue;
    std::string currency = "CNY";
    std::string quantity = "1";
    std::string content;
    std::string id;
};

}  // namespace QRV
