/*
 * Compares the text ids that code and content name with those that the language files define. The
 * definitions are read first, because their first words decide what counts as an id in the
 * searches that follow. Ids in plain lookups must be defined, while text that only looks like an
 * id passes through several filters before it is reported. Pending entries that are now defined
 * are reported too.
 */
#include <algorithm>
#include <map>
#include <set>

#include "SourceFiles.h"
#include "app/localization/KeyValueLines.h"
#include "app/localization/Localization.h"
#include "engine/core/Text.h"
#include "engine/resources/Content.h"
#include "engine/resources/ContentCheck.h"

// The engine's own rule checks that the fonts have every character of the language file.

namespace {

/// Where each id of the language file is defined.
using Definitions = std::map<std::string, std::string>;

const std::string kLanguageFolder = std::string("resources/") + Localization::kLanguage;

/// Calls `visit` with each line of the file and its "file:line".
void ForEachLine(const std::string& file, const std::function<void(const std::string&, const std::string&)>& visit) {
    int number = 0;
    for (const std::string& line : Text::Split(Content::ReadFile(file), '\n')) visit(line, Concat(file, ":", ++number));
}

// The first definition of an id stays in the map, as emplace does not overwrite, so each later
// duplicate is reported against that first place.
Definitions ReadDefinitions(ContentCheck& check) {
    Definitions definitions;
    for (const std::string& file : Content::List(kLanguageFolder, ".txt")) {
        ForEachLine(file, [&](const std::string& text, const std::string& where) {
            for (const std::string_view line : KeyValueLines::Split(text)) {
                const auto entry = KeyValueLines::Parse(line);
                if (!entry) {
                    check.Problem(where + ": expected 'KEY = text'");
                } else if (const auto [first, isNew] = definitions.emplace(entry->key, where); !isNew) {
                    check.Problem(where + ": '" + entry->key + "' is already defined at " + first->second);
                }
            }
        });
    }
    return definitions;
}

/// Finds the ids that are named but not defined. An id often travels through constants and fields before it is looked
/// up, so any text in capitals counts as one when its first word starts other ids too.
class MissingTexts {
public:
    MissingTexts(ContentCheck& check, const Definitions& definitions) : m_check(check), m_definitions(definitions) {
        for (const auto& [id, where] : definitions) m_firstWords.insert(FirstWord(id));
        // Collects bare names in capitals, such as IG_SHARK in "IG_SHARK = 3" or "(IG_SHARK)".
        // This needs the first words gathered above, and must be done before any search calls
        // Consider.
        const std::regex unquoted(R"re((?:^|[\s,(]))re" + kId + R"re(\s*(?:[,)]|= \d))re");
        for (const std::string& word : m_firstWords) {
            tool::ForEachMatchInSources(word + '_', unquoted,
                                        [&](auto& match, auto&) { m_enumerators.insert(match[1]); });
        }
    }

    void SearchCode() {
        // Whatever stands in such a call is certainly an id, so it goes straight to Require,
        // whatever its first word or case.
        const std::regex lookedUp(R"re(instance\(\)->Get\(\s*"([^"]+)"\s*[,)])re");
        tool::ForEachMatchInSources("instance()", lookedUp,
                                    [&](auto& match, auto& where) { Require(match[1], where); });
        // A literal followed by a plus is only the start of a longer id, so it is passed over.
        const std::regex quoted('"' + kId + R"re("(?!\s*\+))re");
        for (const std::string& word : m_firstWords) {
            tool::ForEachMatchInSources('"' + word + '_', quoted,
                                        [&](auto& match, auto& where) { Consider(match[1], where); });
        }
    }

    void SearchContent() {
        // Matches an id as a YAML value or list item. The lookahead leaves the closing comma
        // unread, so that in "[IG_A, IG_B]" the comma can introduce the second match.
        const std::regex value(R"re((?:[:\[,-]\s*"?))re" + kId + R"re((?="?\s*(?:[,\]}#]|$)))re");
        for (const char* folder : {"resources", "scenes"}) {
            for (const std::string& file : Content::List(folder, ".yaml")) Search(file, value, &MissingTexts::Consider);
        }
        // A text can embed another by its id, written as #{ID}#.
        const std::regex embedded(R"re(#\{(\w+)\}#)re");
        for (const std::string& file : Content::List(kLanguageFolder, ".txt"))
            Search(file, embedded, &MissingTexts::Require);
    }

private:
    using Visit = void (MissingTexts::*)(const std::string& id, const std::string& where);

    // The middle part lets small letters through, so FE_Menu_X matches here; Consider drops it by
    // comparing it with its upper case.
    static inline const std::string kId = R"re(([A-Z]+_\w*[A-Z0-9]))re";
    static std::string FirstWord(const std::string& id) { return id.substr(0, id.find('_')); }

    void Search(const std::string& file, const std::regex& pattern, Visit visit) {
        ForEachLine(file, [&](const std::string& line, const std::string& where) {
            // Lines without an underscore cannot hold an id of the usual form, and skipping them
            // spares the slow regex. Comment lines are skipped too.
            if (line.find('_') == std::string::npos || Text::TrimStart(line).starts_with('#')) return;
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
                (this->*visit)((*match)[1], where);
            }
        });
    }

    void Consider(const std::string& text, const std::string& where) {
        if (!m_firstWords.contains(FirstWord(text)) || text != Text::ToUpper(text)) return;
        if (m_definitions.contains(text) || m_enumerators.contains(text)) return;
        // A template may take the end of an id as its parameter.
        const auto endsWithText = [&](const auto& definition) { return definition.first.ends_with('_' + text); };
        // The underscore in front makes the match start at a whole word: with FE_IG_B defined,
        // IG_B is accepted, but FE_BIG_B would not do.
        if (std::ranges::none_of(m_definitions, endsWithText)) Require(text, where);
    }

    void Require(const std::string& id, const std::string& where) {
        // An id is reported once, at the first place where it was found, however often it is used.
        if (!m_definitions.contains(id) && m_reported.insert(id).second) m_check.Missing("text", id, where);
    }

    ContentCheck& m_check;
    // Held by reference, so the definitions must outlive this object.
    const Definitions& m_definitions;
    std::set<std::string> m_firstWords = {"FE", "IG"};
    std::set<std::string> m_enumerators;  // content names these too, and they look like ids
    std::set<std::string> m_reported;
};

void CheckTexts(ContentCheck& check) {
    const Definitions definitions = ReadDefinitions(check);
    MissingTexts missing(check, definitions);
    missing.SearchCode();
    missing.SearchContent();
    for (const std::string& entry : check.PendingEntries()) {
        if (definitions.contains(entry)) check.Problem("pending.txt: '" + entry + "' exists now; take it off the list");
    }
}

CONTENT_RULE(CheckTexts);

}  // namespace
