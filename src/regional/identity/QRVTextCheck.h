#pragma once

#include "regional/shell/QRVMonoSingleton.h"

namespace QRV {

/// Tells whether a text holds one of the packaged barred words anywhere in it.
class QRVTextCheck : public QRVMonoSingleton<QRVTextCheck> {
public:
    bool hasSensitiveWord(std::string_view text);
    /// The next check reads the list again.
    void releaseWords() { sensitiveWords.reset(); }

private:
    std::optional<std::vector<std::string>> sensitiveWords;

    REGISTERED(QRVTextCheck, QRVMonoSingleton);
};

/// The packaged list "qrvTextSensitive", one word a line, empty lines left out.
std::vector<std::string> PackagedSensitiveWords();

}  // namespace QRV
