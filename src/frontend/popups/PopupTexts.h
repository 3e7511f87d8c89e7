#pragma once

#include "app/localization/Localization.h"

/// The two kinds of text that nearly every popup of the front end shows.
namespace PopupTexts {

inline std::string Localized(std::string_view key) { return Localization::instance()->Get(key); }

/// "12,345", in the culture of the language.
inline std::string Amount(int64_t amount) {
    return Format(Localization::instance()->CurrentCultureInfo(), "{0:N0}", amount);
}

}  // namespace PopupTexts
