#pragma once

#include <string>

namespace Tarvo {

/// One localised text, fetched again only after the language has changed. It is empty until a language is set.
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
