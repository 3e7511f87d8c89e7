#include "engine/ui/Label.h"

#include <set>

#include "engine/core/Text.h"
#include "engine/resources/ContentCheck.h"
#include "support/Testing.h"
#include "support/Trees.h"

using namespace engine;

// Chinese characters are one em wide, and a line is 1.2 em high.

namespace {

std::string Shown(const RichText& text) {
    std::string shown;
    for (const StyledCharacter& character : text.characters) Text::Append(shown, character.code);
    return shown;
}

/// The lines, joined by '|'.
std::string Lines(const Label& label) {
    std::string lines;
    const TextLayout& layout = label.Shaped();
    for (const TextLine& line : layout.lines) {
        // The addresses are compared, so the loop has to run over references: a copy would never
        // be the first line.
        if (&line != &layout.lines.front()) lines += '|';
        for (int index = line.begin; index < line.end; ++index) Text::Append(lines, layout.characters[index].code);
    }
    return lines;
}

// The pivot at 0 puts the origin at the label's lower left corner, from which the link test
// measures its points. The label is used after the local Tree is destroyed, so it has to outlive
// it.
Handle<Label> MakeLabel(const std::string& text, Vector2 size) {
    const Tree tree("RectTransform: {pivot: 0}\nLabel: {size: 20, align: TopLeft}");
    tree.Get()->SetSizeDelta(size);
    tree.Get<Label>()->SetText(text);
    return tree.Get<Label>();
}

}  // namespace

// A closing tag ends the latest open tag of its own kind: the second closing colour tag ends red
// while bold stays open, so 'd' is bold without a colour.
TEST(RichText, TagsNestAndMayCloseOutOfOrder) {
    const RichText text = RichText::Parse(
        "<color=red>a<b><color=#00ff00>b</color>c</color>d</b><size=150%>e<size=+4>f</size></size><size=8>g"
        "<link=\"x y\"><u>h</u></link><sprite=\"Icons\" name=\"coin\" tint=1>");
    const auto style = [&](int index) { return text.characters.at(index).style; };
    EXPECT_EQ(Shown(text), "abcdefgh\ufffc");
    EXPECT_EQ(style(1).color, Color::kGreen);
    EXPECT_EQ(style(2).color, Color::kRed);
    EXPECT_TRUE(!style(3).color && style(3).bold && !style(4).bold);
    // A relative size counts from the 20 passed in, not from the tag around it: 150% gives 30, but
    // the +4 nested in it gives 24.
    EXPECT_EQ(std::vector({style(3).Size(20), style(4).Size(20), style(5).Size(20), style(6).Size(20)}),
              std::vector<float>({20, 30, 24, 8}));
    EXPECT_TRUE(style(7).underline && text.links.at(style(7).link) == "x y" && style(8).link == TextStyle::kNone);
    EXPECT_TRUE(text.sprites.at(0).tinted && text.sprites.at(0).Path() == "UI/Icons/coin");
}

TEST(RichText, WhatIsMalformedIsShownAsWritten) {
    for (const char* text : {"a < b > c", "<>", "<b", "x</b>", "<LINK terms>", "<color=nope>x", "<color>", "<size=-->",
                             "<size=nan>", "<size=1e30>", "<link=\"x>", "<sprite>", "<b=1>", "< b>"}) {
        EXPECT_EQ(Shown(RichText::Parse(text)), text);
    }
    // The literal is split because a hex escape would take in the 'b' after it as another digit.
    // Each of the two stray bytes becomes one U+FFFD.
    EXPECT_EQ(Shown(RichText::Parse("<<b>a\xff"
                                    "b\xe9")),
              "<a\ufffdb\ufffd");
}

TEST(Label, BreaksLinesWhereAReaderExpects) {
    // At 60 wide a line holds three characters. The comma may not begin a line, so the character
    // before it goes down with it, and an opening bracket may not end one. A line feed stays on
    // the line it ends; one at the end leaves an empty last line.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六七", "一二三|四五六|七"},
        {"一二三，四", "一二|三，四"},
        {"一二（三）", "一二|（三）"},
        {"一二100", "一二|100"},
        {"一二16时", "一二|16时"},  // a number keeps its unit
        {"6天 16时 45秒", "6天 |16时 |45秒"},
        {"eat fish now", "eat |fish |now"},
        {"一\n\n二\n", "一\n|\n|二\n|"},
        {"，，，，", "，，，|，"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(*MakeLabel(text, {60, 500})), lines);
    EXPECT_EQ(Lines(*MakeLabel("一二", {0, 0})), "一|二");

    const std::pair<const char*, const char*> clauses[] = {
        {"一二三。四五六七八", "一二三。|四五六七八"},
        {"一二三，四五六。七八九", "一二三，|四五六。|七八九"},
        {"一二三。四五六七八九", "一二三。四|五六七八九"},  // breaking at the clause would take a third line
        {"一二三四五六七", "一二三四|五六七"},              // two lines are evened out
        {"一。二三四五六七", "一。二三|四五六七"},          // a clause of one word is not worth it
        {"一二，三四五六七", "一二，|三四五六七"},
        {"一二三四五\n六", "一二三四五\n|六"},
        {"一二三四五", "一二三四五"},
    };
    for (const auto& [text, lines] : clauses) EXPECT_EQ(Lines(*MakeLabel(text, {100, 500})), lines);
}

TEST(Label, IsMeasuredAtOnceAndShrinksOrIsCutToFit) {
    const Handle<Label> label = MakeLabel("一二三四<size=40>五</size>", {80, 48});
    // Four characters of 20 and one of 40 make 120 on one line. The height is that of the text
    // wrapped at 80: 24 for the first four, then 48 for the large one.
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 120);
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 72);

    label->SetText("一二三四五六七八九十");
    label->SetOverflow(TextOverflow::Truncate);
    EXPECT_EQ(Lines(*label), "一二三四|五六七八");
    label->SetOverflow(TextOverflow::Ellipsis);
    EXPECT_EQ(Lines(*label), "一二三四|五六七…");

    label->SetMinFontSize(10);
    label->SetAutoSize(true);
    // At 16, five characters fit in 80 and two lines take 38.4 of the 48. At 17 only four fit, and
    // three lines would take 61.2.
    EXPECT_EQ(label->Shaped().fontSize, 16);
    EXPECT_EQ(label->FontSize(), 20);
    label->SetWrap(false);
    // Ten characters on one line would need a size of 8, so the minimum holds.
    EXPECT_EQ(label->Shaped().fontSize, 10);

    label->SetText("");
    EXPECT_TRUE(Near(label->RenderedSize(), {0, 0}));
}

TEST(Label, FindsLinksAndCaretPlacesInAlignedText) {
    const Handle<Label> label = MakeLabel("一<link=\"terms\">二三</link>四", {200, 100});
    label->SetAlignment(Alignment::BottomRight);
    // The line is 80 wide and ends at x 200, so the link covers x 140 to 180 and y 0 to 24.
    EXPECT_EQ(label->LinkAt({141, 12}), "terms");
    EXPECT_EQ(label->LinkAt({179, 23}), "terms");
    for (const Vector2& beside : {Vector2(139, 12), Vector2(181, 12), Vector2(150, 25)})
        EXPECT_FALSE(label->LinkAt(beside));
    EXPECT_TRUE(Near(label->Shaped().CaretBox(4), {200, 0, 0, 24}));
    EXPECT_EQ(label->Shaped().CaretAt({152, 90}), 2);
}

TEST(Label, TheContentCheckNamesMissingGlyphsAndSprites) {
    Content::Provide("resources/Tests/Bad.yaml", "Label: {text: '鲨 \U0001F988 <sprite name=\"nope\">'}");
    Content::Provide("resources/Tests/Bad.txt", "KEY=\u0e01");
    std::vector<std::string> problems = ContentCheck::Run("CheckGlyphs", "resources/Tests/");
    std::erase_if(problems, [](const std::string& problem) { return problem.find("Bad.") == problem.npos; });
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_TRUE(problems[0].ends_with("U+1F988")) << problems[0];
    EXPECT_TRUE(problems[1].ends_with("'UI/Icons/nope'")) << problems[1];
    EXPECT_TRUE(problems[2].ends_with("U+0E01")) << problems[2];
}

TEST(Label, ListsAheadTheGlyphsThatItDrawsOnceGivenTheText) {
    const auto keys = [](const std::vector<Glyph>& glyphs) {
        std::set<std::pair<const FontFace*, uint32_t>> found;
        for (const Glyph& glyph : glyphs) found.emplace(glyph.face, glyph.index);
        return found;
    };
    const Handle<Label> label = MakeLabel("", {2000, 100});
    for (const bool rich : {true, false}) {
        label->SetRichText(rich);
        for (const char* text : {"鲨鱼 Gulp!", "<b>加速</b>\t<size=40>跳</size>", "地图<sprite name=\"coin\">\u200b 12",
                                 "", "\U0001F988 <nope>"}) {
            SCOPED_TRACE(testing::Message() << text << (rich ? " rich" : " plain"));
            std::vector<Glyph> ahead;
            // Asked while the label still holds the previous text, so the list has to come from
            // the argument.
            label->ListGlyphsFor(text, ahead);
            label->SetText(text);
            std::vector<Glyph> drawn;
            label->ListNewGlyphs(drawn);
            EXPECT_EQ(keys(ahead), keys(drawn));
            // Two empty lists would agree as well, so only the empty text may give them.
            EXPECT_EQ(keys(ahead).empty(), std::string_view(text).empty());
        }
    }
}
