/*
 * Fetches the text again when the language counter exceeds the stored one; a first call compares 0
 * with -1.
 */
#include "foundation/text/CachedLocalization.h"

#include "foundation/text/TextSource.h"

namespace Tarvo {

const std::string& CachedLocalization::Get() const {
    int count = TimesLanguageHasChanged();
    if (_previousTimesLanguageHasChangedCount < count) {
        _previousTimesLanguageHasChangedCount = count;
        result = LocalizedText(key);
    }
    return result;
}

}  // namespace Tarvo
