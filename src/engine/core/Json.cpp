/*
 * Turns JSON text into a Value tree and back. Parse checks the size, drops a byte order mark and
 * hands the rest to Reader, which builds the tree from nlohmann's parser events. Writer walks a
 * tree recursively and appends to one string. Both keep a stack of the open containers, which
 * bounds the nesting at kMaxDepth and tells where the next value belongs or how far to indent. Bad
 * input ends in a FormatError, which TryParse turns into an empty result.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace engine::Json {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kMaxReasonLength = 160;
constexpr size_t kIndent = 2;

/// Builds a Value from the parser's events.
class Reader : public nlohmann::json::json_sax_t {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    Value Read() {
        // The parser takes a zero byte for the end, which would hide whatever follows it.
        if (size_t zero = m_text.find('\0'); zero != std::string_view::npos) Fail(zero + 1, "a zero byte");
        // The result needs no check: a syntax error reaches parse_error, which throws.
        nlohmann::json::sax_parse(m_text.begin(), m_text.end(), this);
        return m_root;
    }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    // Integers beyond the int64 range become reals, so 9223372036854775808 is kept as a double and
    // may lose digits.
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::NewMap()); }
    bool start_array(size_t) override { return Open(Value::NewList()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // The name waits here until the value's own event arrives and Add stores it under that name.
    bool key(std::string& name) override {
        m_key = std::move(name);
        return true;
    }
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception& error) override {
        std::string_view reason = error.what();
        // The library puts its own prefix before " - "; only the part after it is kept, or the
        // whole message when there is no such mark.
        size_t detail = reason.find(" - ");
        Fail(position, Text::Left(detail == reason.npos ? reason : reason.substr(detail + 3), kMaxReasonLength));
    }

private:
    bool Add(Value value) {
        if (m_open.empty()) {
            m_root = std::move(value);
        } else if (m_open.back().IsList()) {
            m_open.back().Append(std::move(value));
        } else {
            m_open.back().Set(m_key, std::move(value));
        }
        return true;
    }

    // The container is attached to its parent while still empty and filled afterwards through
    // m_open. This relies on copies of a container Value sharing their contents.
    bool Open(const Value& container) {
        if (m_open.size() == kMaxDepth) {
            throw FormatError(Format("Bad JSON: more than {0} levels of nesting after the key '{1}'", kMaxDepth,
                                     Text::Left(m_key, kMaxReasonLength)));
        }
        Add(container);
        m_open.push_back(container);
        return true;
    }

    bool Close() {
        m_open.pop_back();
        return true;
    }

    /// `position` counts bytes from 1.
    [[noreturn]] void Fail(size_t position, std::string_view reason) const {
        std::string_view before = m_text.substr(0, std::max<size_t>(position, 1) - 1);
        int column = Text::Length(before.substr(before.rfind('\n') + 1)) + 1;
        throw FormatError(
            Format("Bad JSON at line {0}, column {1}: {2}", std::ranges::count(before, '\n') + 1, column, reason));
    }

    std::string_view m_text;
    Value m_root;
    // The innermost container is last; empty means that the next value is the root.
    std::vector<Value> m_open;
    std::string m_key;
};

class Writer {
public:
    explicit Writer(Layout layout) : m_indented(layout == Layout::Indented) {}

    void Write(const Value& value) {
        if (value.IsList() || value.IsMap()) return WriteContainer(value);
        if (value.IsReal()) return WriteReal(value);
        if (value.IsString()) m_text += Quote(value.AsString());
        if (value.IsInteger()) m_text += std::to_string(value.AsInt64());
        if (value.IsBool()) m_text += value.AsBool() ? "true" : "false";
        if (value.IsNull()) m_text += "null";
    }

    std::string TakeText() { return std::move(m_text); }

private:
    void WriteReal(const Value& value) {
        std::string number = ToText(value, "R", Culture::Invariant());
        // JSON has no literal for infinity or NaN, so they are written as strings and read back as
        // strings.
        if (!std::isfinite(value.ToDouble())) {
            number = Quote(number);
        } else if (number.find_first_of(".E") == std::string::npos) {
            // Without the suffix 3.0 would be written as 3 and read back as an integer.
            number += ".0";
        }
        m_text += number;
    }

    void WriteContainer(const Value& container) {
        if (m_open.size() == kMaxDepth) throw FormatError("The value is nested too deeply for JSON");
        m_open.push_back(&container);
        m_text += container.IsList() ? '[' : '{';
        bool isEmpty = true;
        if (container.IsList()) {
            for (const Value& item : container.AsList()) WriteEntry(nullptr, item, isEmpty);
        } else {
            for (const auto& [key, item] : container.AsMap()) WriteEntry(&key, item, isEmpty);
        }
        // Popped before the line break, so that the closing bracket lines up with the container's
        // own level.
        m_open.pop_back();
        if (!isEmpty) NewLine();
        m_text += container.IsList() ? ']' : '}';
    }

    void WriteEntry(const std::string* key, const Value& item, bool& isFirst) {
        // An entry that shares its contents with a container still being written would recurse
        // until the depth limit throws, so it is left out. This comes before the comma, which
        // leaves no stray separator. The same container under two siblings is written twice, as
        // the first is closed by then.
        if (std::ranges::any_of(m_open, [&](const Value* outer) { return item.SharesWith(*outer); })) return;
        if (!std::exchange(isFirst, false)) m_text += ',';
        NewLine();
        if (key) m_text += Quote(*key) + (m_indented ? ": " : ":");
        Write(item);
    }

    void NewLine() {
        if (m_indented) m_text.append("\n").append(m_open.size() * kIndent, ' ');
    }

    bool m_indented;
    std::string m_text;
    std::vector<const Value*> m_open;
};

}  // namespace

Value Parse(std::string_view text) {
    if (text.size() > kMaxBytes) throw FormatError(Format("Bad JSON: longer than {0} bytes", kMaxBytes));
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return Reader(text).Read();
}

std::optional<Value> TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatError&) {
        // Only FormatError counts as bad text; other exceptions pass through to the caller.
        return std::nullopt;
    }
}

std::string Write(const Value& value, Layout layout) {
    Writer writer(layout);
    writer.Write(value);
    return writer.TakeText();
}

std::string Quote(std::string_view text) {
    // Invalid UTF-8 is replaced by U+FFFD instead of making dump throw; valid non-ASCII characters
    // stay unescaped.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine::Json
