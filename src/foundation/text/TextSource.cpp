/*
 * Keeps one program-wide `TextSource`, built on first use so that even static initialisers can
 * reach it; `SetTextSource` replaces both functions together.
 */
#include "foundation/text/TextSource.h"

namespace Tarvo {
namespace {

TextSource& Source() {
    static TextSource source;
    return source;
}

}  // namespace

void SetTextSource(TextSource source) { Source() = source; }

std::string LocalizedText(std::string_view key) { return Source().text ? Source().text(key) : std::string(key); }

int TimesLanguageHasChanged() { return Source().timesLanguageHasChanged ? Source().timesLanguageHasChanged() : 0; }

}  // namespace Tarvo
