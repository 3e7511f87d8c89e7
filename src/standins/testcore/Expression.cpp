#include "standins/testcore/Expression.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace standins::testcore {
namespace {

using engine::FormatError;
using Part = ExpressionPart;

constexpr const char* kTypes[] = {"string", "real", "integer", "json", "variable", "nonwhitespace"};
constexpr std::size_t kMostCandidates = 64;  // of one parameter, so that matching stays quick on any line

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::vector<Part> ReadParts(std::string_view text, const std::string& whole);

Part ReadParameter(std::string_view inside, const std::string& whole) {
    const auto colon = inside.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        throw FormatError("A parameter needs a name and a type, as \"(name:type)\", in \"" + whole + "\"");
    }
    Part part{.kind = Part::Kind::Parameter, .text = std::string(inside.substr(0, colon))};
    std::string_view type = inside.substr(colon + 1);
    if (const auto brace = type.find('{'); brace != std::string_view::npos) {
        if (type.back() != '}')
            throw FormatError("The allowed words of a parameter end with \"}\" in \"" + whole + "\"");
        for (const std::string& word : engine::Text::Split(type.substr(brace + 1, type.size() - brace - 2), ',')) {
            if (!word.empty()) part.allowed.push_back(word);
        }
        std::ranges::sort(part.allowed, [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        type = type.substr(0, brace);
    }
    part.type = std::string(type);
    if (std::ranges::find(kTypes, part.type) == std::end(kTypes)) {
        throw FormatError("The parameter " + part.text + " has the unknown type \"" + part.type + "\" in \"" + whole +
                          "\"");
    }
    if ((part.type == "nonwhitespace") != !part.allowed.empty()) {
        throw FormatError("Only a nonwhitespace parameter lists its words in braces, in \"" + whole + "\"");
    }
    return part;
}

std::size_t Closing(std::string_view text, std::size_t open, char opening, char closing, const std::string& whole) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == opening) ++depth;
        if (text[i] == closing && --depth == 0) return i;
    }
    throw FormatError(std::string("A \"") + opening + "\" is not closed in \"" + whole + "\"");
}

std::vector<Part> ReadParts(std::string_view text, const std::string& whole) {
    std::vector<Part> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSpace(text[i])) {
            while (i < text.size() && IsSpace(text[i])) ++i;
            if (!parts.empty() && parts.back().kind != Part::Kind::Space) parts.push_back({.kind = Part::Kind::Space});
        } else if (text[i] == '(') {
            const std::size_t end = Closing(text, i, '(', ')', whole);
            parts.push_back(ReadParameter(text.substr(i + 1, end - i - 1), whole));
            i = end + 1;
        } else if (text[i] == '[') {
            const std::size_t end = Closing(text, i, '[', ']', whole);
            const std::string_view inside = text.substr(i + 1, end - i - 1);
            const auto colon = inside.find(':');
            if (colon == std::string_view::npos || colon == 0) {
                throw FormatError("An optional zone needs a name, as \"[zone:words]\", in \"" + whole + "\"");
            }
            Part zone{.kind = Part::Kind::Zone, .text = std::string(inside.substr(0, colon))};
            zone.zone = ReadParts(inside.substr(colon + 1), whole);
            if (zone.zone.empty())
                throw FormatError("The optional zone " + zone.text + " is empty in \"" + whole + "\"");
            parts.push_back(std::move(zone));
            i = end + 1;
        } else {
            const std::size_t start = i;
            while (i < text.size() && !IsSpace(text[i]) && text[i] != '(' && text[i] != '[') ++i;
            const std::string_view word = text.substr(start, i - start);
            if (word.find_first_of(")]") != std::string_view::npos) {
                throw FormatError("A bracket is closed that was not opened in \"" + whole + "\"");
            }
            parts.push_back({.kind = Part::Kind::Word, .text = std::string(word)});
        }
    }
    if (!parts.empty() && parts.back().kind == Part::Kind::Space) parts.pop_back();
    return parts;
}

/// Where a value that begins at `at` may end, the likeliest first.
using Candidates = std::vector<std::pair<std::size_t, Argument>>;

std::size_t WordEnd(std::string_view line, std::size_t at) {
    while (at < line.size() && !IsSpace(line[at])) ++at;
    return at;
}

/// "$name" at `at`: its end, or 0.
std::size_t VariableEnd(std::string_view line, std::size_t at) {
    if (at + 1 >= line.size() || line[at] != '$' || !IsNameStart(line[at + 1])) return 0;
    std::size_t end = at + 2;
    while (end < line.size() && IsNameChar(line[end])) ++end;
    return end;
}

/// A quoted text at `at`: its end and its content, or nothing.
bool ReadQuoted(std::string_view line, std::size_t at, std::size_t& end, std::string& content) {
    if (at >= line.size() || line[at] != '"') return false;
    content.clear();
    for (std::size_t i = at + 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            content += line[++i];
        } else if (line[i] == '"') {
            end = i + 1;
            return true;
        } else {
            content += line[i];
        }
    }
    return false;
}

/// The end of a JSON list, map or text at `at`, bracket for bracket, or 0.
std::size_t BalancedEnd(std::string_view line, std::size_t at) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = at; i < line.size(); ++i) {
        const char c = line[i];
        if (inText) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inText = false;
                if (depth == 0) return i + 1;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) return i + 1;
            if (depth < 0) return 0;
        }
    }
    return 0;
}

void AddPrefixes(Candidates& candidates, std::string_view line, std::size_t at, std::size_t end,
                 const std::string& type, const std::function<bool(std::string_view)>& accepts) {
    for (std::size_t stop = end; stop > at && candidates.size() < kMostCandidates; --stop) {
        const std::string_view text = line.substr(at, stop - at);
        if (accepts(text)) candidates.push_back({stop, {.type = type, .text = std::string(text)}});
    }
}

bool IsNumber(std::string_view text, bool integer) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t digits = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    bool any = i > digits;
    if (!integer && i < text.size() && text[i] == '.') {
        ++i;
        const std::size_t fraction = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        any = any || i > fraction;
    }
    if (!any) return false;
    if (!integer && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        const std::size_t exponent = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == exponent) return false;
    }
    return i == text.size();
}

Candidates ValuesAt(const Part& parameter, std::string_view line, std::size_t at) {
    Candidates candidates;
    const std::string& type = parameter.type;
    if (const std::size_t end = VariableEnd(line, at); end != 0) {
        candidates.push_back(
            {end, {.type = type, .text = std::string(line.substr(at + 1, end - at - 1)), .isVariable = true}});
        if (type == "variable") return candidates;
    }
    const std::size_t wordEnd = WordEnd(line, at);
    if (type == "string") {
        std::size_t end = 0;
        std::string content;
        if (ReadQuoted(line, at, end, content)) {
            candidates.push_back({end, {.type = type, .text = content}});
        } else {
            AddPrefixes(candidates, line, at, wordEnd, type, [](std::string_view) { return true; });
        }
    } else if (type == "real" || type == "integer") {
        const bool integer = type == "integer";
        AddPrefixes(candidates, line, at, wordEnd, type,
                    [integer](std::string_view text) { return IsNumber(text, integer); });
    } else if (type == "variable") {
        if (at < line.size() && IsNameStart(line[at])) {
            std::size_t end = at + 1;
            while (end < line.size() && IsNameChar(line[end])) ++end;
            candidates.push_back(
                {end, {.type = type, .text = std::string(line.substr(at, end - at)), .isVariable = true}});
        }
    } else if (type == "json") {
        if (at < line.size() && (line[at] == '{' || line[at] == '[' || line[at] == '"')) {
            const std::size_t end = BalancedEnd(line, at);
            if (end != 0 && engine::Json::TryParse(line.substr(at, end - at))) {
                candidates.push_back({end, {.type = type, .text = std::string(line.substr(at, end - at))}});
            }
        } else {
            AddPrefixes(candidates, line, at, wordEnd, type, [](std::string_view text) {
                return (IsNumber(text, false) || text == "true" || text == "false" || text == "null") &&
                       engine::Json::TryParse(text).has_value();
            });
        }
    } else if (type == "nonwhitespace") {
        for (const std::string& word : parameter.allowed) {
            if (line.substr(at).starts_with(word))
                candidates.push_back({at + word.size(), {.type = type, .text = word}});
        }
    }
    return candidates;
}

class Matcher {
public:
    Matcher(std::string_view line, Match& match) : m_line(line), m_match(match) {}

    bool Parts(const std::vector<Part>& parts, std::size_t index, std::size_t at,
               const std::function<bool(std::size_t)>& rest) {
        if (index == parts.size()) return rest(at);
        const Part& part = parts[index];
        const auto next = [&](std::size_t position) { return Parts(parts, index + 1, position, rest); };
        switch (part.kind) {
            case Part::Kind::Word: return m_line.substr(at).starts_with(part.text) && next(at + part.text.size());
            case Part::Kind::Space: {
                std::size_t end = at;
                while (end < m_line.size() && IsSpace(m_line[end])) ++end;
                // A zone left out leaves the space before it as the only one.
                const bool spaced = end > at || at == 0 || IsSpace(m_line[at - 1]);
                return spaced && next(end);
            }
            case Part::Kind::Parameter:
                for (auto& [end, argument] : ValuesAt(part, m_line, at)) {
                    m_match.arguments[part.text] = argument;
                    if (next(end)) return true;
                }
                m_match.arguments.erase(part.text);
                return false;
            case Part::Kind::Zone:
                m_match.zones.insert(part.text);
                if (Parts(part.zone, 0, at, next)) return true;
                m_match.zones.erase(part.text);
                ForgetParameters(part.zone);
                return next(at);
        }
        return false;
    }

private:
    void ForgetParameters(const std::vector<Part>& parts) {
        for (const Part& part : parts) {
            if (part.kind == Part::Kind::Parameter) m_match.arguments.erase(part.text);
            if (part.kind == Part::Kind::Zone) {
                m_match.zones.erase(part.text);
                ForgetParameters(part.zone);
            }
        }
    }

    std::string_view m_line;
    Match& m_match;
};

}  // namespace

Expression::Expression(std::string_view text) : m_text(engine::Text::Trim(text)) {
    m_parts = ReadParts(m_text, m_text);
    if (m_parts.empty() || m_parts.front().kind != Part::Kind::Word) {
        throw FormatError("An expression begins with its keyword: \"" + m_text + "\"");
    }
    m_keyword = m_parts.front().text;
    const std::function<void(const std::vector<Part>&)> collect = [&](const std::vector<Part>& parts) {
        for (const Part& part : parts) {
            if (part.kind == Part::Kind::Parameter) m_parameterNames.insert(part.text);
            if (part.kind == Part::Kind::Zone) collect(part.zone);
        }
    };
    collect(m_parts);
}

bool Expression::Matches(std::string_view line, Match& match) const {
    match = {};
    const std::string trimmed = engine::Text::Trim(line);
    if (trimmed.size() > kMaxLineLength) return false;
    Matcher matcher(trimmed, match);
    const bool matched = matcher.Parts(m_parts, 0, 0, [&](std::size_t at) { return at == trimmed.size(); });
    if (!matched) match = {};
    return matched;
}

}  // namespace standins::testcore
