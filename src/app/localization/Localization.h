#pragma once

#include "foundation/Prelude.h"

/// Turns text ids into the text of the current language.
class Localization : public Object {
public:
    static Ref<Localization> instance();

    /// The id itself when the language has no text for it.
    std::string Get(std::string_view key);
    int TimesLanguageHasChangedCount() const;
};
