#include "app/localization/Localization.h"

Ref<Localization> Localization::instance() {
    PENDING();
    static const Ref<Localization> localization = New<Localization>();
    return localization;
}

std::string Localization::Get(std::string_view key) {
    PENDING();
    return std::string(key);
}

int Localization::TimesLanguageHasChangedCount() const {
    PENDING();
    return 0;
}
