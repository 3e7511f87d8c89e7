#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace standins::testcore {

/// One piece of a statement's expression: a literal word, the white space between words, a parameter written
/// "(name:type)", or an optional zone written "[zone:words]".
struct ExpressionPart {
    enum class Kind { Word, Space, Parameter, Zone };

    Kind kind = Kind::Word;
    std::string text;                  // the word, or the parameter's or zone's name
    std::string type;                  // of a parameter: string, real, integer, json, variable or nonwhitespace
    std::vector<std::string> allowed;  // of a nonwhitespace parameter: the words in its braces
    std::vector<ExpressionPart> zone;  // of a zone: its words
};

/// What a script line gave a parameter. `text` is the written value, a quoted text without its quotes and escapes;
/// `isVariable` says that it names a variable, as "$name" does, whose value is read in its place.
struct Argument {
    std::string type;
    std::string text;
    bool isVariable = false;
};

struct Match {
    std::map<std::string, Argument> arguments;
    std::set<std::string> zones;  // the optional zones that the line has
};

/// A statement's expression, such as "getValue (getVar:string) from (component:string)".
class Expression {
public:
    /// Throws engine::FormatError, saying why, for an expression that cannot be read.
    explicit Expression(std::string_view text);

    /// The first word.
    const std::string& Keyword() const { return m_keyword; }
    const std::string& Text() const { return m_text; }
    /// Every parameter's name, those of the optional zones too.
    const std::set<std::string>& ParameterNames() const { return m_parameterNames; }
    /// Whether the whole line is written in this expression. A string is a quoted text or a word; json a JSON value;
    /// a variable "$name" or a plain name; a real or an integer a number, or "$name" for any of them.
    bool Matches(std::string_view line, Match& match) const;

private:
    std::string m_text;
    std::string m_keyword;
    std::vector<ExpressionPart> m_parts;
    std::set<std::string> m_parameterNames;
};

/// The longest line that a script may have; longer ones match no statement.
inline constexpr std::size_t kMaxLineLength = 4096;

}  // namespace standins::testcore
