#pragma once

#include "app/localization/Localization.h"
#include "foundation/Prelude.h"

namespace Tarvo {

/// The outcome of one step of the store.
class IAPResult : public Object {
public:
    CLASS_ENUM(Code, None, Success, UserCancelled, MissingRemoteStoreProductInfos, UnknownError, InitializationFailed,
               CustomError, PurchaseInvalidBecauseState, IapActionInProgress, InternetNotReachable,
               InPendingState = 12);

    explicit IAPResult(Code code) : MyCode(code) {}

    bool IsSuccess() const { return MyCode == Code::Success; }
    std::string GetLocalizedErrorMessage() const {
        PENDING();
        return Localization::instance()->Get("FE_POPUP_STORE_NOT_ENOUGH");
    }
    std::string ToString() const {
        PENDING();
        return EnumName(MyCode);
    }
    const Code MyCode;
};

}  // namespace Tarvo
