#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace engine {

/// What becomes of text that does not fit its box.
ENUM(TextOverflow, Show, Truncate, Ellipsis);

struct TextSettings {
    Ref<Font> font;
    float fontSize = 36;
    float lineSpacing = 1;
    Alignment alignment = Alignment::TopLeft;
    TextOverflow overflow = TextOverflow::Show;
    bool bold = false;
    bool wrap = true;
};

struct PlacedCharacter {
    char32_t code = 0;
    Glyph glyph;  // has no face for a sprite or anything blank
    Vector2 pen;  // its left end, on the baseline
    float advance = 0;
    float size = 0;  // its own font size
    int line = 0;
};

struct TextLine {
    int begin = 0;  // the range of its characters
    int end = 0;
    Rect box;  // without the blanks at its end
};

/// A text broken into lines and placed in a box, with y up. Lines break at blanks and between Chinese characters, but
/// never before closing or after opening punctuation, nor between a number and the unit after it; a word wider than
/// the box breaks anywhere. Unless the text is
/// cut to fit, a line ends after a comma or full stop rather than just past it where that takes no more lines, and a
/// text of two lines is split where they read best.
struct TextLayout {
    static TextLayout Shape(const RichText& text, const TextSettings& settings, const Rect& box);
    /// Uses the largest font size, from `minFontSize` to that of the settings, at which the text fits.
    static TextLayout ShapeToFit(const RichText& text, TextSettings settings, const Rect& box, float minFontSize);
    /// Adds the glyphs that any shape of the text draws, in any box, without placing them.
    static void ListGlyphs(const RichText& text, const TextSettings& settings, std::vector<Glyph>& glyphs);

    /// As wide as the character's advance and as high as its line.
    Rect CharacterBox(int index) const;
    /// A rectangle of no width before that character, or after the last one.
    Rect CaretBox(int index) const;
    /// The caret place nearest to a point, from 0 to the number of characters.
    int CaretAt(Vector2 point) const;

    /// One for each character of the text, in the same order, but for those cut off at the end.
    std::vector<PlacedCharacter> characters;
    std::vector<TextLine> lines;  // at least one
    Vector2 size{0, 0};           // zero for an empty text
    float fontSize = 0;
};

}  // namespace engine
