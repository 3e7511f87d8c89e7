#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the tags around a character ask of it.
struct TextStyle {
    static constexpr int kNone = -1;

    /// The size in canvas units, in a label whose own font size is `fontSize`.
    float Size(float fontSize) const { return fontSize * sizeScale + sizeOffset; }

    std::optional<Color> color;  // absent: the label's colour
    float sizeScale = 1.0f;
    float sizeOffset = 0.0f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int link = kNone;  // index into RichText::links
};

/// A picture that stands in a line of text: `<sprite="Icons" name="coin" tint=1>`.
struct InlineSprite {
    /// Its resource path: "UI/Icons/coin". The folder is "Icons" unless the tag names another.
    std::string Path() const { return "UI/" + folder + "/" + name; }

    std::string folder = "Icons";
    std::string name;
    bool tinted = false;
};

struct StyledCharacter {
    char32_t code = 0;
    TextStyle style;
    int sprite = TextStyle::kNone;  // index into RichText::sprites
};

/// A text taken apart into characters and their styles. It knows the tags color, b, i, u, size, sprite, link and br.
/// Anything else between angle brackets, a tag with a bad value and a closing tag that closes nothing are shown as
/// written. Bytes that are not UTF-8 become replacement marks.
struct RichText {
    static RichText Parse(std::string_view text);

    /// Takes every character literally.
    static RichText Plain(std::string_view text);

    std::vector<StyledCharacter> characters;
    std::vector<InlineSprite> sprites;
    std::vector<std::string> links;
};

}  // namespace engine
