#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {

/// The store front's processes: the one running, or the one that produced a result. Known in the store front as
/// `InAppPurchase::Process`.
ENUM(IAPProcess, None, EnsureReady, QueryInventory, MakePurchase, ConsolidatePurchases);

/// The outcome of one step of the store. Its message is for logs only; players see `GetLocalizedErrorMessage`.
class IAPResult : public Object {
public:
    CLASS_ENUM(Code, None, Success, UserCancelled, MissingRemoteStoreProductInfos, UnknownError, InitializationFailed,
               CustomError, PurchaseInvalidBecauseState, IapActionInProgress, InternetNotReachable,
               InPendingState = 12);

    explicit IAPResult(Code code, std::optional<std::string> internalErrorMessage = std::nullopt)
        : MyCode(code), InternalErrorMessage(std::move(internalErrorMessage)) {}
    /// A `CustomError`.
    explicit IAPResult(std::string message) : MyCode(Code::CustomError), InternalErrorMessage(std::move(message)) {}

    bool IsSuccess() const { return MyCode == Code::Success; }
    /// Nothing for `None` and `Success`; otherwise "[process-code] " and the text that fits the code.
    std::optional<std::string> GetLocalizedErrorMessage() const;
    std::string ToString() const;

    const Code MyCode;
    const std::optional<std::string> InternalErrorMessage;
    /// The player owns the product already: look for an unconsumed purchase of it instead of failing.
    bool AttemptConsolidation = false;
    IAPProcess Process = IAPProcess::None;  // stamped by the store front
};

}  // namespace Tarvo
