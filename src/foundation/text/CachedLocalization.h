#pragma once

#include <string>

namespace Tarvo {

/// One localised text, fetched on first use and again only after the language has changed.
class CachedLocalization {
public:
    explicit CachedLocalization(std::string key = {}) : key(std::move(key)) {}

    const std::string& Get() const;

private:
    std::string key;
    mutable std::string result;
    mutable int _previousTimesLanguageHasChangedCount = -1;  // the first language loads without counting as a change
};

}  // namespace Tarvo
