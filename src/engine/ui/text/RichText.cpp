/*
 * Turns tagged text into a flat list of characters, each with its own copy of the style in force
 * where it stands. The parser walks the bytes once: at a `<` it tries to take a whole tag, which
 * changes the current style or adds a character, and whatever it refuses is decoded as ordinary
 * text. Sprites and links go into side lists that characters refer to by index.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <charconv>
#include "engine/core/Text.h"

namespace engine {

namespace {

// Lies above the first ideographic code in LineBreaks.cpp, so a line may break on either side of a
// sprite, punctuation rules aside.
constexpr char32_t kSpriteCharacter = 0xFFFC;
// In bytes, with the closing bracket; it bounds the search that each `<` starts.
constexpr size_t kLongestTag = 512;
constexpr float kLargestSize = 1000;

/// What stands between angle brackets, as `name=value` pairs. The first pair names the tag.
using Attributes = std::vector<std::pair<std::string, std::string_view>>;

// The values are views into `tag`, so they must not outlive the text being parsed. Names are
// lowercased, values keep their case.
std::optional<Attributes> SplitTag(std::string_view tag) {
    Attributes attributes;
    while (!tag.empty()) {
        const std::string_view name = tag.substr(0, tag.find_first_of("= "));
        // Also refuses a tag that starts with a space or an equals sign.
        if (name.empty()) return std::nullopt;
        tag.remove_prefix(name.size());
        std::string_view value;
        if (tag.starts_with("=\"")) {
            const size_t quote = tag.find('"', 2);
            if (quote == tag.npos) return std::nullopt;
            value = tag.substr(2, quote - 2);
            tag.remove_prefix(quote + 1);
        } else if (tag.starts_with('=')) {
            value = tag.substr(0, tag.find(' ')).substr(1);
            tag.remove_prefix(value.size() + 1);
        }
        while (tag.starts_with(' ')) tag.remove_prefix(1);
        attributes.emplace_back(Text::ToLower(name), value);
    }
    return attributes.empty() ? std::nullopt : std::optional(attributes);
}

/// Reads "40", "+8", "-8" or "150%".
bool ApplySize(TextStyle& style, std::string_view value) {
    const float sign = value.starts_with('+') ? 1 : value.starts_with('-') ? -1 : 0;
    const bool percent = value.ends_with('%');
    if (sign != 0) value.remove_prefix(1);
    if (percent) value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || (percent && sign != 0)) return false;
    // Written as a negation so that NaN, which from_chars can read, is refused too. A second
    // minus, as in "--8", ends here as a negative number.
    if (!(number > 0 && number <= kLargestSize)) return false;
    // At a label size of 36, "40" gives scale 0 and offset 40, so 40; "+8" gives 1 and 8, so 44;
    // "-8" gives 28; "150%" gives 1.5 and 0, so 54.
    style.sizeScale = percent ? number / 100 : std::abs(sign);
    style.sizeOffset = percent ? 0 : sign < 0 ? -number : number;
    return true;
}

/// Keeps the tags that are open. They may be closed in any order.
class Parser {
public:
    RichText Run(std::string_view text) {
        for (size_t offset = 0; offset < text.size();) {
            if (text[offset] == '<') {
                const std::string_view rest = text.substr(offset + 1, kLongestTag);
                // Stopping at another `<` leaves the first one literal: in "a < b <i>" only the
                // `<i>` can be a tag.
                const size_t length = rest.find_first_of("<>");
                if (length != rest.npos && rest[length] == '>' && TakeTag(rest.substr(0, length))) {
                    offset += length + 2;
                    continue;
                }
            }
            // A refused tag must have left the style and the result untouched, since its `<` is
            // stored here and the rest of it is read again as text.
            m_result.characters.push_back({Text::DecodeNext(text, offset), m_style});
        }
        return std::move(m_result);
    }

private:
    struct OpenTag {
        std::string name;
        TextStyle before;
    };

    bool TakeTag(std::string_view tag) {
        const std::optional<Attributes> attributes = SplitTag(tag);
        if (!attributes) return false;
        const auto& [name, value] = attributes->front();
        // Tested before the count of pairs, as it is the one tag that may have several. Neither it
        // nor br is put among the open tags, so neither can be closed.
        if (name == "sprite") return AddSprite(*attributes);
        if (attributes->size() > 1) return false;
        if (name.starts_with('/')) return value.empty() && Close(name.substr(1));
        if (name == "br" && value.empty()) {
            m_result.characters.push_back({U'\n', m_style});
            return true;
        }
        const TextStyle before = m_style;
        if (!Open(name, value)) return false;
        m_open.push_back({name, before});
        return true;
    }

    bool Open(const std::string& name, std::string_view value) {
        if (bool TextStyle::* flag = FlagOf(name)) return value.empty() && (m_style.*flag = true);
        if (name == "size") return ApplySize(m_style, value);
        if (name == "color") {
            const std::optional<Color> color = Color::TryParse(value);
            if (color) m_style.color = color;
            return color.has_value();
        }
        if (name != "link" || value.empty()) return false;
        // Taken before the link is appended, so it is the new entry's index.
        m_style.link = static_cast<int>(m_result.links.size());
        m_result.links.emplace_back(value);
        return true;
    }

    bool Close(const std::string& name) {
        // Searches from the newest, so nested tags of one name close from the inside out.
        const auto tag = std::ranges::find(m_open.rbegin(), m_open.rend(), name, &OpenTag::name);
        if (tag == m_open.rend()) return false;
        const TextStyle& before = tag->before;
        // Restores just what this tag had set: in `<b><i>x</b>y`, y loses bold but stays italic.
        if (bool TextStyle::* flag = FlagOf(name)) m_style.*flag = before.*flag;
        if (name == "color") m_style.color = before.color;
        if (name == "link") m_style.link = before.link;
        if (name == "size") {
            m_style.sizeScale = before.sizeScale;
            m_style.sizeOffset = before.sizeOffset;
        }
        // A reverse iterator's base lies one element further on, hence the step before converting.
        // `before` points into this entry, so erasing comes last.
        m_open.erase(std::next(tag).base());
        return true;
    }

    bool AddSprite(const Attributes& attributes) {
        InlineSprite sprite;
        for (const auto& [name, value] : attributes) {
            if (name == "name")
                sprite.name = value;
            else if (name == "tint")
                sprite.tinted = value == "1";
            else if (name != "sprite")
                return false;
            else if (!value.empty())
                sprite.folder = value;
        }
        // The sprite is stored only once every pair has been accepted, so a refusal leaves nothing
        // behind.
        if (sprite.name.empty()) return false;
        m_result.characters.push_back({kSpriteCharacter, m_style, static_cast<int>(m_result.sprites.size())});
        m_result.sprites.push_back(std::move(sprite));
        return true;
    }

    static bool TextStyle::* FlagOf(const std::string& name) {
        if (name == "b") return &TextStyle::bold;
        if (name == "i") return &TextStyle::italic;
        return name == "u" ? &TextStyle::underline : nullptr;
    }

    RichText m_result;
    TextStyle m_style;
    std::vector<OpenTag> m_open;
};

}  // namespace

RichText RichText::Parse(std::string_view text) { return Parser().Run(text); }

RichText RichText::Plain(std::string_view text) {
    RichText result;
    for (const char32_t code : Text::Decode(text)) result.characters.push_back({code, {}});
    return result;
}

}  // namespace engine
