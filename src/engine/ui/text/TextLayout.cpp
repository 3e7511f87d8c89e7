#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include "engine/ui/text/LineBreaks.h"

namespace engine {

namespace {

constexpr float kSpriteAdvance = 1.2f;  // ems, like the next two
constexpr float kTabAdvance = 2;
constexpr float kBoldAdvance = 0.03f;
constexpr float kSmallestSize = 1;
constexpr float kTolerance = 0.01f;  // so that a box of exactly the preferred size is enough
constexpr float kSizeStep = 0.5f;
constexpr float kLeastClauseLine = 0.4f;    // of the width: a line broken at a clause is at least that full
constexpr float kLeastClauseShare = 0.25f;  // of a two-line text: the shorter line at a clause has at least that

PlacedCharacter Measure(const StyledCharacter& character, const TextSettings& settings) {
    PlacedCharacter placed;
    placed.code = character.code;
    placed.size = std::max(character.style.Size(settings.fontSize), kSmallestSize);
    float advance = 0;
    if (character.sprite != TextStyle::kNone) {
        advance = kSpriteAdvance;
    } else if (character.code == U'\t') {
        advance = kTabAdvance;
    } else if (character.code >= U' ' && character.code != U'\u200b') {
        const Glyph glyph = settings.font->GlyphFor(character.code);
        advance = glyph.advance + (settings.bold || character.style.bold ? kBoldAdvance : 0);
        if (!IsBlankCharacter(character.code)) placed.glyph = glyph;
    }
    placed.advance = advance * placed.size;
    return placed;
}

/// Where the line that starts at `begin` ends. With `atClauses`, a line that must break ends after its last clause
/// mark that leaves it at least two fifths full, rather than a character or two into the next clause.
int LineEnd(const std::vector<PlacedCharacter>& characters, int begin, float width, bool atClauses) {
    float used = 0;
    int lastBreak = begin;
    int clauseBreak = begin;
    for (int index = begin; index < std::ssize(characters); ++index) {
        const PlacedCharacter& character = characters[index];
        if (character.code == U'\n') return index + 1;
        if (index > begin && MayBreakBetween(characters[index - 1].code, character.code)) {
            lastBreak = index;
            if (atClauses && EndsClause(characters[index - 1].code) && used >= width * kLeastClauseLine) {
                clauseBreak = index;
            }
        }
        used += character.advance;
        if (used > width + kTolerance && index > begin && !IsBlankCharacter(character.code)) {
            if (clauseBreak > begin) return clauseBreak;
            return lastBreak > begin ? lastBreak : index;
        }
    }
    return static_cast<int>(characters.size());
}

/// The lines' ranges of characters.
std::vector<TextLine> LineRanges(const std::vector<PlacedCharacter>& characters, float width, bool atClauses) {
    std::vector<TextLine> lines;
    for (int begin = 0;;) {
        const int end = LineEnd(characters, begin, width, atClauses);
        lines.push_back({begin, end, {}});
        const bool endsWithBreak = end > begin && characters[end - 1].code == U'\n';
        if (end == std::ssize(characters) && !endsWithBreak) return lines;
        begin = end;
    }
}

/// The width of characters from `begin` to `end`, but for the blanks at its end.
float VisibleWidth(const std::vector<PlacedCharacter>& characters, int begin, int end) {
    float used = 0;
    float visible = 0;
    for (int index = begin; index < end; ++index) {
        used += characters[index].advance;
        if (!IsBlankCharacter(characters[index].code)) visible = used;
    }
    return visible;
}

/// Where a text of two lines reads best split: after a clause mark that leaves neither line too short, or else where
/// the lines come closest to one width. Both must fit; if no place lets them, `fallback`.
int EvenBreak(const std::vector<PlacedCharacter>& characters, float width, int fallback) {
    const int count = static_cast<int>(characters.size());
    int best = fallback;
    bool bestAtClause = false;
    float bestDifference = kInfinity;
    for (int split = 1; split < count; ++split) {
        if (!MayBreakBetween(characters[split - 1].code, characters[split].code)) continue;
        const float first = VisibleWidth(characters, 0, split);
        const float second = VisibleWidth(characters, split, count);
        if (first > width + kTolerance || second > width + kTolerance) continue;
        const bool atClause =
            EndsClause(characters[split - 1].code) && std::min(first, second) >= (first + second) * kLeastClauseShare;
        const float difference = std::abs(first - second);
        if (atClause < bestAtClause || (atClause == bestAtClause && difference > bestDifference)) continue;
        best = split;
        bestAtClause = atClause;
        bestDifference = difference;
    }
    return best;
}

/// Gives the line its size; it is placed later.
void MeasureLine(const TextLayout& layout, TextLine& line) {
    float used = 0;
    float tallest = line.begin == line.end ? layout.fontSize : 0;
    line.box.width = 0;
    for (int index = line.begin; index < line.end; ++index) {
        const PlacedCharacter& character = layout.characters[index];
        used += character.advance;
        if (!IsBlankCharacter(character.code)) line.box.width = used;
        tallest = std::max(tallest, character.size);
    }
    line.box.height = tallest * Font::kLineHeight;
}

/// Stacks the lines downwards from y = 0. With `nicely`, they end at clauses where that takes no more lines, and two
/// lines are evened out rather than leave a word or two on the second.
void BreakLines(TextLayout& layout, float width, float lineSpacing, bool nicely) {
    const std::vector<PlacedCharacter>& characters = layout.characters;
    std::vector<TextLine> lines = LineRanges(characters, width, false);
    const bool forced = std::ranges::any_of(characters, [](const PlacedCharacter& each) { return each.code == U'\n'; });
    if (nicely && lines.size() == 2 && !forced) {
        const int split = EvenBreak(characters, width, lines[0].end);
        lines = {{0, split, {}}, {split, static_cast<int>(characters.size()), {}}};
    } else if (std::vector<TextLine> atClauses = LineRanges(characters, width, true);
               nicely && atClauses.size() == lines.size()) {
        lines = std::move(atClauses);
    }
    float top = 0;
    for (TextLine& line : lines) {
        MeasureLine(layout, line);
        line.box.y = top - line.box.height;
        top -= line.box.height * lineSpacing;
    }
    layout.lines = std::move(lines);
}

/// Drops the lines below the box, and the end of the last one where it is too wide.
void CutOff(TextLayout& layout, const TextSettings& settings, Vector2 room) {
    while (layout.lines.size() > 1 && -layout.lines.back().box.y > room.y + kTolerance) layout.lines.pop_back();
    TextLine& last = layout.lines.back();
    if (last.end == std::ssize(layout.characters) && last.box.width <= room.x + kTolerance) return;

    const bool marked = settings.overflow == TextOverflow::Ellipsis;
    const PlacedCharacter ellipsis = Measure({U'…', {}}, settings);
    const float width = room.x - (marked ? ellipsis.advance : 0) + kTolerance;
    int end = last.begin;
    for (float used = 0; end < last.end && layout.characters[end].code != U'\n'; ++end) {
        used += layout.characters[end].advance;
        if (used > width) break;
    }
    const bool hasPlace = end < std::ssize(layout.characters);
    layout.characters.resize(end);
    if (marked && hasPlace) layout.characters.push_back(ellipsis);
    last.end = static_cast<int>(layout.characters.size());
    MeasureLine(layout, last);
}

void Align(TextLayout& layout, Alignment alignment, const Rect& box) {
    const Vector2 before = SpareRoomBefore(alignment);
    const float height = -layout.lines.back().box.y;
    const float top = box.YMax() - (box.height - height) * before.y;
    for (int number = 0; number < std::ssize(layout.lines); ++number) {
        TextLine& line = layout.lines[number];
        line.box.x = box.x + (box.width - line.box.width) * before.x;
        line.box.y += top;
        Vector2 pen(line.box.x, line.box.YMax() - line.box.height * (Font::kAscent / Font::kLineHeight));
        for (int index = line.begin; index < line.end; ++index) {
            PlacedCharacter& character = layout.characters[index];
            character.pen = pen;
            character.line = number;
            pen.x += character.advance;
        }
        if (!layout.characters.empty()) layout.size = {std::max(layout.size.x, line.box.width), height};
    }
}

}  // namespace

TextLayout TextLayout::Shape(const RichText& text, const TextSettings& settings, const Rect& box) {
    TextLayout layout;
    layout.fontSize = settings.fontSize;
    layout.characters.reserve(text.characters.size());
    for (const StyledCharacter& character : text.characters) layout.characters.push_back(Measure(character, settings));
    // A text that is cut keeps as much of itself as its lines can hold.
    const bool nicely = settings.overflow == TextOverflow::Show;
    BreakLines(layout, settings.wrap ? box.width : kInfinity, settings.lineSpacing, nicely);
    if (settings.overflow != TextOverflow::Show) CutOff(layout, settings, box.Size());
    Align(layout, settings.alignment, box);
    return layout;
}

TextLayout TextLayout::ShapeToFit(const RichText& text, TextSettings settings, const Rect& box, float minFontSize) {
    TextSettings trial = settings;
    trial.overflow = TextOverflow::Show;
    const auto fitsAt = [&](float fontSize) {
        trial.fontSize = fontSize;
        const Vector2 size = Shape(text, trial, box).size;
        return size.x <= box.width + kTolerance && size.y <= box.height + kTolerance;
    };
    if (minFontSize < settings.fontSize && !fitsAt(settings.fontSize)) {
        int fitting = 0;  // in steps above the minimum
        int tooLarge = CeilToInt((settings.fontSize - minFontSize) / kSizeStep);
        while (tooLarge - fitting > 1) {
            const int middle = std::midpoint(fitting, tooLarge);
            (fitsAt(minFontSize + middle * kSizeStep) ? fitting : tooLarge) = middle;
        }
        settings.fontSize = minFontSize + fitting * kSizeStep;
    }
    return Shape(text, settings, box);
}

void TextLayout::ListGlyphs(const RichText& text, const TextSettings& settings, std::vector<Glyph>& glyphs) {
    for (const StyledCharacter& character : text.characters) {
        if (const PlacedCharacter placed = Measure(character, settings); placed.glyph.face)
            glyphs.push_back(placed.glyph);
    }
}

Rect TextLayout::CharacterBox(int index) const {
    const PlacedCharacter& character = characters.at(index);
    const Rect& line = lines[character.line].box;
    return {character.pen.x, line.y, character.advance, line.height};
}

Rect TextLayout::CaretBox(int index) const {
    const TextLine& last = lines.back();
    Rect box = last.box;
    if (std::max(index, 0) < last.end) {
        box = CharacterBox(std::max(index, 0));
    } else if (last.begin < last.end) {
        box.x = CharacterBox(last.end - 1).XMax();
    }
    box.width = 0;
    return box;
}

int TextLayout::CaretAt(Vector2 point) const {
    const auto line =
        std::find_if(lines.begin(), lines.end() - 1, [&](const TextLine& each) { return point.y >= each.box.y; });
    for (int index = line->begin; index < line->end; ++index) {
        if (point.x < CharacterBox(index).Center().x) return index;
    }
    return line == lines.end() - 1 ? line->end : line->end - 1;
}

}  // namespace engine
