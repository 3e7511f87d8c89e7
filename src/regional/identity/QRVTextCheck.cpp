/*
 * Searches a text for words from a packaged list, which is read on the first check and kept until
 * releaseWords.
 */
#include "regional/identity/QRVTextCheck.h"

#include "engine/core/Text.h"
#include "engine/resources/Resources.h"

namespace QRV {

REGISTER(QRVTextCheck) {}

std::vector<std::string> PackagedSensitiveWords() {
    const Ref<TextAsset> asset = Resources::Load<TextAsset>("qrvTextSensitive");
    if (!asset) return {};
    std::vector<std::string> words;
    for (const std::string& line : Text::Split(asset->text, '\n')) {
        // Trimming also takes off the carriage return that a Windows line ending leaves after the
        // split.
        std::string word = Text::Trim(line);
        // An empty word would be found in every text.
        if (!word.empty()) words.push_back(std::move(word));
    }
    return words;
}

bool QRVTextCheck::hasSensitiveWord(std::string_view text) {
    if (text.empty()) return false;
    // A missing asset gives an empty list, which is kept as well, and then no text matches.
    if (!sensitiveWords) sensitiveWords = PackagedSensitiveWords();
    return std::ranges::any_of(*sensitiveWords, [&](const std::string& word) { return text.find(word) != text.npos; });
}

}  // namespace QRV
