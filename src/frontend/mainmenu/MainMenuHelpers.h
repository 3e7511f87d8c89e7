#pragma once

#include <string>

#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "foundation/Prelude.h"

/// What the source files of the main menu share.
namespace MainMenuHelpers {

inline constexpr const char* kScreenName = "main_menu";

inline std::string AmountText(int64_t amount) {
    return ToText(amount, "N0", Localization::instance()->CurrentCultureInfo());
}

/// Does nothing for a widget that was not created.
inline void Show(const Handle<SceneThing>& widget, bool shown) {
    if (widget) widget->GetGameObject()->SetActive(shown);
}

}  // namespace MainMenuHelpers
