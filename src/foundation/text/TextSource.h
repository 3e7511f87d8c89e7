#pragma once

#include <string>
#include <string_view>

namespace Tarvo {

/// Where the foundation's texts come from. The game's `Localization` answers from the start of the program; without
/// it, a key stands for itself and the language never changes.
struct TextSource {
    std::string (*text)(std::string_view key) = nullptr;
    int (*timesLanguageHasChanged)() = nullptr;
};

void SetTextSource(TextSource source);

/// The text of `key` in the player's language.
std::string LocalizedText(std::string_view key);
int TimesLanguageHasChanged();

}  // namespace Tarvo
