/*
 * Turns the outcome of a store step into text: a localized line for players and a fuller one for
 * logs.
 */
#include "shop/iap/IAPResult.h"

#include <fmt/format.h>

#include "app/localization/Localization.h"

namespace Tarvo {

namespace {

// Codes without a text of their own share the default one; the numbers in front of it tell them
// apart.
std::string_view ErrorKeyOf(IAPResult::Code code) {
    switch (code) {
        case IAPResult::Code::IapActionInProgress: return "MGS_ERROR_BUSY";
        case IAPResult::Code::InternetNotReachable: return "MGS_ERROR_NO_INTERNET";
        default: return "FE_POPUP_RUDIDO_ERROR";
    }
}

}  // namespace

std::optional<std::string> IAPResult::GetLocalizedErrorMessage() const {
    if (MyCode == Code::None || MyCode == Code::Success) return std::nullopt;
    // For example, InternetNotReachable (9) during MakePurchase (3) starts with "[3-9] ".
    return fmt::format("[{}-{}] {}", static_cast<int>(Process), static_cast<int>(MyCode),
                       Localization::instance()->Get(ErrorKeyOf(MyCode)));
}

std::string IAPResult::ToString() const {
    return fmt::format("{}:{}, SDK Error: \"{}\"", static_cast<int>(MyCode), EnumName(MyCode),
                       InternalErrorMessage.value_or(""));
}

}  // namespace Tarvo
