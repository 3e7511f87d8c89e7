#include "app/localization/Localization.h"

std::string Localization::Get(std::string_view key) {
    PENDING();
    return std::string(key);
}

int Localization::TimesLanguageHasChangedCount() const {
    PENDING();
    return 0;
}
