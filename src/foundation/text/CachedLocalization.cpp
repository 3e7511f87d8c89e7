#include "foundation/text/CachedLocalization.h"

#include "app/localization/Localization.h"

namespace Tarvo {

const std::string& CachedLocalization::Get() const {
    int count = Localization::instance()->TimesLanguageHasChangedCount();
    if (_previousTimesLanguageHasChangedCount < count) {
        _previousTimesLanguageHasChangedCount = count;
        result = Localization::instance()->Get(key);
    }
    return result;
}

}  // namespace Tarvo
