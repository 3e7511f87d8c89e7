#pragma once

#include "foundation/Prelude.h"

/// The calls into the operator's SDK.
class INativeImplementation {
public:
    virtual ~INativeImplementation() = default;

    virtual std::optional<std::string> GetItemPrice(const std::string& productID, bool addYUAN) {
        PENDING();
        return "";
    }
    virtual void UMStart(const std::string& names) { PENDING(); }
    virtual void UMEnd(const std::string& names) { PENDING(); }
    virtual void UMPay(double moneys, const std::string& item, int amounts) { PENDING(); }
    virtual bool HasNotchInScreen() {
        PENDING();
        return false;
    }
    virtual int GetNotchPixelSize_height() {
        PENDING();
        return 0;
    }
};
