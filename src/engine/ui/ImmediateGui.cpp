/*
 * Draws developer-screen controls with ImGui's draw list and item behaviour, but measures, wraps
 * and places text with its own code. A control given without a rectangle is measured by
 * `CalcSize`, gets room in the current area from `Place`, and goes on to the overload that takes a
 * rectangle. That overload adds the origin of the innermost frame to reach screen pixels, draws
 * there, and records the control for the pass. The open frames, the areas and the id counts live
 * in one shared `Layout`, which `ResetLayout` empties. Areas and scroll views must be closed in
 * the reverse of the order they were opened, since an end call that does not match the innermost
 * frame does nothing.
 */
#include "engine/ui/ImmediateGui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <map>

#include "engine/core/Text.h"
#include "engine/render/Screen.h"
#include "engine/ui/ImmediateGuiPass.h"
#include "engine/ui/text/RichText.h"

namespace engine::ImmediateGui {
namespace {

constexpr float kLineSpacing = 1.2f;  // of the font size
constexpr float kWheelStep = 60;      // pixels a notch of the wheel scrolls
constexpr float kCheckShare = 0.6f;   // of a toggle's line, the side of its box
constexpr float kFauxBoldOffset = 1;  // pixels: bold text is drawn twice, this far apart

// Fill colours by pointer state. `DrawFrame` uses `active` before `hover`, and a control that
// passes false for both states only ever shows `normal`.
struct Look {
    Color normal, hover, active;
};
constexpr Look kBoxLook{{0.1f, 0.1f, 0.1f, 0.75f}, {0.1f, 0.1f, 0.1f, 0.75f}, {0.1f, 0.1f, 0.1f, 0.75f}};
constexpr Look kButtonLook{{0.26f, 0.26f, 0.28f, 0.95f}, {0.36f, 0.36f, 0.4f, 0.95f}, {0.16f, 0.16f, 0.18f, 0.95f}};
constexpr Look kFieldLook{{0.05f, 0.05f, 0.06f, 0.95f}, {0.08f, 0.08f, 0.1f, 0.95f}, {0.08f, 0.08f, 0.1f, 0.95f}};
constexpr Look kBarLook{{0.15f, 0.15f, 0.15f, 0.9f}, {0.15f, 0.15f, 0.15f, 0.9f}, {0.15f, 0.15f, 0.15f, 0.9f}};
constexpr Color kToggleOn{0.4f, 0.8f, 0.4f, 1};

// Runs inside the initialiser of the static in `GetSkin`, so nothing here may call `GetSkin`,
// `FontSize` or `LineHeight`: that would enter the unfinished initialisation again.
Skin MakeSkin() {
    Skin skin;
    skin.box.alignment = TextAnchor::UpperCenter;
    skin.box.padding = {4, 4, 4, 4};
    skin.box.border = {6, 6, 6, 6};
    skin.box.margin = {4, 4, 4, 4};
    skin.button.alignment = TextAnchor::MiddleCenter;
    skin.button.padding = {6, 6, 3, 3};
    skin.button.margin = {4, 4, 4, 4};
    skin.button.border = {6, 6, 4, 4};
    // A copy, so it has to follow the button's settings, and a later change to the button's style
    // does not reach the toggle.
    skin.toggle = skin.button;
    skin.toggle.alignment = TextAnchor::MiddleLeft;
    skin.label.padding = {2, 2, 3, 3};
    skin.label.margin = {4, 4, 4, 4};
    skin.label.wordWrap = true;
    skin.textField.alignment = TextAnchor::MiddleLeft;
    skin.textField.padding = {3, 3, 3, 3};
    skin.textField.margin = {4, 4, 4, 4};
    skin.textField.richText = false;
    // The text area takes over `richText = false` with the rest, so tags in it are shown as they
    // are written.
    skin.textArea = skin.textField;
    skin.textArea.alignment = TextAnchor::UpperLeft;
    skin.textArea.wordWrap = true;
    skin.horizontalScrollbar.fixedHeight = 15;
    skin.verticalScrollbar.fixedWidth = 15;
    return skin;
}

const Look& LookOf(Control::Kind kind) {
    switch (kind) {
        case Control::Kind::Button:
        case Control::Kind::Toggle: return kButtonLook;
        case Control::Kind::TextField:
        case Control::Kind::TextArea: return kFieldLook;
        default: return kBoxLook;
    }
}

// ImGui clamps each channel to [0, 1] when it packs, so a product of colours that goes above 1 is
// drawn as 1.
ImU32 ToImColor(Color color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}); }
ImVec2 ToIm(Vector2 v) { return {v.x, v.y}; }

/// Controls are placed from the upper left of the area or the scroll view that they are in.
struct Frame {
    Vector2 origin;  // on the screen
    // Tells the two kinds of frame apart, so that `EndArea` and `EndScrollView` each close only
    // their own.
    bool clips;      // a scroll view's
};
// `rect` is relative to the frame that is open, not to the screen. `nextY` is measured from the
// top of `rect` and already includes the bottom margin of what was placed. A `last` of no width
// means that there is nothing yet to stand beside.
struct Area {
    Rect rect;
    float nextY = 0;
    Rect last;  // the previous control of the layout
    bool sameLine = false;
};
// `BeginArea` pushes onto both stacks, but `BeginScrollView` only onto `frames`: a scroll view
// moves the controls laid out in it, yet they go on from the `nextY` of the area around it. The
// bottom area is the whole screen and has no frame.
struct Layout {
    std::vector<Frame> frames;
    std::vector<Area> areas;
    std::map<std::tuple<int, int, int, int, int>, int> seen;  // identical places in this pass, for their ids
};

Layout& TheLayout() {
    // Allocated once and never destroyed, so it can still be used while other statics are being
    // torn down.
    static auto* layout = new Layout;
    return *layout;
}

// Only the innermost frame counts, because each one was pushed with an origin already in screen
// pixels.
Vector2 Origin() { return TheLayout().frames.empty() ? Vector2(0, 0) : TheLayout().frames.back().origin; }

Rect OnScreen(const Rect& rect) { return Rect(rect.Min() + Origin(), rect.Size()); }

// ImGui knows a held control from one pass to the next by its id, made here from the kind and the
// rectangle in whole pixels. The text is not part of it, so a button may change its label while it
// is held, but one that moves by a pixel becomes another control. Two buttons in the same place
// get occurrences 0 and 1, which match between passes only if they are asked for in the same
// order. Call this once per control and pass, since each call counts.
ImGuiID IdOf(Control::Kind kind, const Rect& screenRect) {
    const auto key = std::tuple(static_cast<int>(kind), static_cast<int>(screenRect.x), static_cast<int>(screenRect.y),
                                static_cast<int>(screenRect.width), static_cast<int>(screenRect.height));
    const int occurrence = TheLayout().seen[key]++;
    const std::array<int, 6> data{std::get<0>(key), std::get<1>(key), std::get<2>(key),
                                  std::get<3>(key), std::get<4>(key), occurrence};
    return ImHashData(data.data(), sizeof(data), 0x6775);
}

// Text

struct Glyph {
    char32_t code;
    Vector2 position;  // of its line's upper left, from the text's upper left
    float advance;
    Color color;
    bool bold;
};
struct LaidText {
    std::vector<Glyph> glyphs;
    // Starts with one line, so `Size` has an element to find, and an empty text is still one line
    // high.
    std::vector<float> lineWidths{0};
    float lineHeight = 0;
    Vector2 Size() const { return {*std::ranges::max_element(lineWidths), lineHeight * lineWidths.size()}; }
};

// Scales the font's own advance to the size asked for: 10 pixels in a font made at 20 become 8 at
// 16. A code above ImGui's limit is measured as '?', since the cast could otherwise turn it into
// another character.
float Advance(char32_t code, float size) {
    const ImFont* font = ImGui::GetFont();
    return font->GetCharAdvance(static_cast<ImWchar>(code <= IM_UNICODE_CODEPOINT_MAX ? code : '?')) * size /
           font->FontSize;
}

/// Lays out text from its upper left, breaking lines at spaces before `wrapWidth` when that is positive.
LaidText Lay(std::string_view text, const Style& style, float wrapWidth, Color baseColor) {
    // The measuring functions do not open the pass themselves and rely on this call before the
    // font is read.
    detail::EnsurePass();
    const RichText rich = style.richText ? RichText::Parse(text) : RichText::Plain(text);
    const float size = style.FontSize();
    LaidText laid;
    laid.lineHeight = style.LineHeight();
    const auto& chars = rich.characters;
    float x = 0;
    // The number of widths is also the number of lines, so adding one is what moves the following
    // glyphs down.
    const auto newLine = [&] {
        laid.lineWidths.push_back(0);
        x = 0;
    };
    for (size_t i = 0; i < chars.size();) {
        if (chars[i].code == '\n') {
            // The line break stays in the list as a glyph of no width, so glyphs and characters
            // keep the same indices, which `CursorPositions` relies on.
            laid.glyphs.push_back({'\n', {x, laid.lineHeight * (laid.lineWidths.size() - 1)}, 0, baseColor, false});
            newLine();
            ++i;
            continue;
        }
        // A word and the spaces after it go on one line, unless the word alone is wider than the line.
        size_t end = i;
        float wordWidth = 0;
        while (end < chars.size() && chars[end].code != '\n' && !Text::IsWhiteSpace(chars[end].code)) {
            wordWidth += Advance(chars[end++].code, size);
        }
        while (end < chars.size() && chars[end].code != '\n' && Text::IsWhiteSpace(chars[end].code)) ++end;
        // The spaces after the word are not counted. With a wrap width of 100 and x at 70, a word
        // 30 wide still fits, while one of 40 goes to the next line. The test for x above 0 keeps
        // a word that is too wide from leaving an empty line before it.
        if (wrapWidth > 0 && x > 0 && x + wordWidth > wrapWidth) newLine();
        for (size_t k = i; k < end; ++k) {
            const float advance = Advance(chars[k].code, size);
            // Splits a word that is wider than a whole line: of twelve characters 9 wide in a
            // width of 100, eleven take up 99 and the last one starts a new line. White space may
            // run over the edge instead of opening a line.
            if (wrapWidth > 0 && x > 0 && x + advance > wrapWidth && !Text::IsWhiteSpace(chars[k].code)) newLine();
            // A tag's colour replaces the base colour but is multiplied by its alpha, so text
            // faded to half stays at half inside tags too.
            const Color color = chars[k].style.color ? *chars[k].style.color * Color(1, 1, 1, baseColor.a) : baseColor;
            laid.glyphs.push_back({chars[k].code,
                                   {x, laid.lineHeight * (laid.lineWidths.size() - 1)},
                                   advance,
                                   color,
                                   chars[k].style.bold});
            x += advance;
            // White space moves x but does not widen the line, so trailing spaces do not push
            // centred or right-aligned text aside. Spaces between words count as soon as a
            // character follows them.
            if (!Text::IsWhiteSpace(chars[k].code)) laid.lineWidths.back() = x;
        }
        i = end;
    }
    return laid;
}

// The size stops at 0: a rectangle 10 wide with 6 of padding on either side gives an empty one
// that starts 6 in.
Rect Inside(const Rect& rect, const Edges& edges) {
    return Rect(rect.x + edges.left, rect.y + edges.top, std::max(rect.width - edges.Horizontal(), 0.0f),
                std::max(rect.height - edges.Vertical(), 0.0f));
}

/// Where laid-out text of `size` starts inside `rect`, by the style's alignment.
Vector2 Aligned(const Rect& inner, Vector2 size, TextAnchor anchor) {
    // Relies on `TextAnchor` listing its values row by row, three to a row: `MiddleRight` is 5, so
    // column 2 and row 1, which puts all the free width to the left and half the free height
    // above.
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {inner.x + (inner.width - size.x) * column / 2.0f, inner.y + (inner.height - size.y) * row / 2.0f};
}

void DrawText(const Rect& screenRect, std::string_view text, const Style& style, Color color) {
    if (text.empty()) return;
    const Rect inner = Inside(screenRect, style.padding);
    const LaidText laid = Lay(text, style, style.wordWrap ? inner.width : 0, color);
    const Vector2 size = laid.Size();
    const Vector2 start = Aligned(inner, size, style.alignment);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    ImFont* font = ImGui::GetFont();
    const float fontSize = style.FontSize();
    // Half of the line's spare height, which centres the glyphs in it: 1.5 pixels for size 16 in a
    // line of 19.
    const float baseline = (laid.lineHeight - fontSize) / 2;
    std::string glyph;
    const int column = static_cast<int>(style.alignment) % 3;
    for (const Glyph& g : laid.glyphs) {
        if (Text::IsWhiteSpace(g.code)) continue;
        const auto line = static_cast<size_t>(g.position.y / laid.lineHeight + 0.5f);
        const float lineStart = inner.x + (inner.width - laid.lineWidths[line]) * column / 2.0f;
        const ImVec2 at(lineStart + g.position.x, start.y + g.position.y + baseline);
        glyph.clear();
        Text::Append(glyph, g.code);
        const ImU32 packed = ToImColor(g.color);
        list.AddText(font, fontSize, at, packed, glyph.data(), glyph.data() + glyph.size());
        // The second copy does not change the advance, so bold text takes the same room as normal
        // text and measures alike.
        if (g.bold) {
            list.AddText(font, fontSize, ImVec2(at.x + kFauxBoldOffset, at.y), packed, glyph.data(),
                         glyph.data() + glyph.size());
        }
    }
}

// The tint is already multiplied in here, so callers must not apply it to the text again.
Color TextColorOf(const Style& style, bool hovered) {
    const Color base = hovered && style.hoverColor ? *style.hoverColor : style.textColor.value_or(Color(1, 1, 1, 1));
    return base * detail::Colors().content * detail::Colors().tint;
}

void DrawFrame(const Rect& screenRect, const Style& style, const Look& look, bool hovered, bool held) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const Color tint = detail::Colors().tint;
    // A background is drawn even for a `plain` style, and takes the place of the fill, so it looks
    // the same in each pointer state. The v coordinates run from 1 at the top to 0 at the bottom,
    // which turns the picture over vertically.
    if (style.background) {
        list.AddImage(const_cast<Texture*>(style.background.Get()), ToIm(screenRect.Min()), ToIm(screenRect.Max()),
                      {0, 1}, {1, 0}, ToImColor(tint));
        return;
    }
    if (style.plain) return;
    const Color fill = held ? look.active : hovered ? look.hover : look.normal;
    list.AddRectFilled(ToIm(screenRect.Min()), ToIm(screenRect.Max()), ToImColor(fill * tint), 2);
}

/// Adds an item that takes the pointer; true when it was pressed and let go over it in this pass.
bool Pressable(Control::Kind kind, const Rect& screenRect, bool& hovered, bool& held) {
    const ImGuiID id = IdOf(kind, screenRect);
    const ImRect box(ToIm(screenRect.Min()), ToIm(screenRect.Max()));
    // False when the control is clipped out of view. The button behaviour is then skipped, so both
    // states have to be set here. Its id has been counted by then, so a hidden control does not
    // shift the ids of others in the same place.
    if (!ImGui::ItemAdd(box, id)) {
        hovered = held = false;
        return false;
    }
    return ImGui::ButtonBehavior(box, id, &hovered, &held);
}

bool ClickableControl(Control::Kind kind, const Rect& rect, std::string_view text, const Style& style, bool on) {
    detail::EnsurePass();
    const Rect screenRect = OnScreen(rect);
    bool hovered = false;
    bool held = false;
    // Has to come before the drawing, which shows the hover and the press found here.
    const bool pressed = Pressable(kind, screenRect, hovered, held);
    DrawFrame(screenRect, style, LookOf(kind), hovered, held);
    Rect textRect = screenRect;
    if (kind == Control::Kind::Toggle && !style.plain) {
        // With the skin's defaults the line is 19 high, so the box has a side of 11.4 and stands 6
        // in. The text's rectangle moves by 17.4 and `DrawText` adds the padding again, which
        // leaves 6 pixels between box and text. The layout's `Toggle` adds the same 17.4 to its
        // width, so change both together.
        const float side = style.LineHeight() * kCheckShare;
        const Vector2 corner(screenRect.x + style.padding.left, screenRect.Center().y - side / 2);
        ImDrawList& list = *ImGui::GetWindowDrawList();
        list.AddRect(ToIm(corner), ToIm(corner + Vector2(side)), ToImColor(TextColorOf(style, hovered)));
        if (on) list.AddRectFilled(ToIm(corner + Vector2(2)), ToIm(corner + Vector2(side - 2)), ToImColor(kToggleOn));
        textRect.x += side + style.padding.left;
        textRect.width -= side + style.padding.left;
    }
    DrawText(textRect, text, style, TextColorOf(style, hovered));
    // Records the value that was drawn. A press in this pass shows only in the caller's returned
    // value, and in the record once the caller passes that back.
    detail::Record({kind, std::string(text), screenRect, on}, true);
    return pressed;
}

// Layout

Area& CurrentArea() {
    Layout& layout = TheLayout();
    // Made on first use after a reset, so it takes the screen's current size. The reference
    // returned holds only until another area is pushed.
    if (layout.areas.empty()) layout.areas.push_back({Rect(Vector2(0, 0), Screen::Size())});
    return layout.areas.back();
}

/// Places content of `size` in the current area by the style's margins.
Rect Place(Vector2 size, const Style& style) {
    detail::EnsurePass();
    Area& area = CurrentArea();
    if (style.fixedWidth > 0) size.x = style.fixedWidth;
    if (style.fixedHeight > 0) size.y = style.fixedHeight;
    Vector2 at;
    // Beside the last control only the left margin of the new one is kept free, and with nothing
    // placed yet it falls back to a row of its own.
    if (area.sameLine && area.last.width > 0) {
        at = {area.last.XMax() + style.margin.left, area.last.y};
    } else {
        // Margins of rows add up. A button 25 high with margins of 4 in an empty area stands at 4
        // and leaves `nextY` at 33, so the next one starts at 37, 8 below the first.
        at = {area.rect.x + style.margin.left, area.rect.y + area.nextY + style.margin.top};
    }
    // Takes what is left of the row from `at.x` on, so a stretched control after `SameLine` fills
    // the rest of it. A fixed width wins over stretching.
    if (style.stretchWidth && style.fixedWidth <= 0)
        size.x = std::max(area.rect.XMax() - style.margin.right - at.x, 0.0f);
    const Rect placed(at, size);
    // The maximum keeps a low control beside a tall one from pulling the next row up into the tall
    // one.
    area.nextY = std::max(area.nextY, placed.YMax() + style.margin.bottom - area.rect.y);
    area.last = placed;
    area.sameLine = false;
    return placed;
}

Rect PlaceText(std::string_view text, const Style& style) { return Place(CalcSize(text, style), style); }

}  // namespace

Style Style::None() {
    Style none;
    none.plain = true;
    none.richText = false;
    return none;
}

// Looked up at each call, so a change to the skin's default size reaches the styles that leave
// theirs at 0.
float Style::FontSize() const { return static_cast<float>(fontSize > 0 ? fontSize : GetSkin().defaultFontSize); }

// Rounded to whole pixels: size 16 gives 19.2, so 19.
float Style::LineHeight() const { return std::round(FontSize() * kLineSpacing); }

Skin& GetSkin() {
    static Skin skin = MakeSkin();
    return skin;
}

Color GetTint() {
    detail::EnsurePass();
    return detail::Colors().tint;
}

void SetTint(Color tint) {
    // A pass starts with white colours, so it has to be open before the colour is set.
    detail::EnsurePass();
    detail::Colors().tint = tint;
}

Color GetContentColor() {
    detail::EnsurePass();
    return detail::Colors().content;
}

void SetContentColor(Color color) {
    detail::EnsurePass();
    detail::Colors().content = color;
}

void Box(const Rect& rect, std::string_view label) { Box(rect, label, GetSkin().box); }

void Box(const Rect& rect, std::string_view label, const Style& style) {
    detail::EnsurePass();
    const Rect screenRect = OnScreen(rect);
    DrawFrame(screenRect, style, kBoxLook, false, false);
    DrawText(screenRect, label, style, TextColorOf(style, false));
    detail::Record({Control::Kind::Box, std::string(label), screenRect}, false);
}

void Label(const Rect& rect, std::string_view text) { Label(rect, text, GetSkin().label); }

void Label(const Rect& rect, std::string_view text, const Style& style) {
    detail::EnsurePass();
    const Rect screenRect = OnScreen(rect);
    // Without a background a label gets no frame, even when its style is not `plain`.
    if (style.background) DrawFrame(screenRect, style, kBoxLook, false, false);
    DrawText(screenRect, text, style, TextColorOf(style, false));
    detail::Record({Control::Kind::Label, std::string(text), screenRect}, false);
}

bool Button(const Rect& rect, std::string_view text) { return Button(rect, text, GetSkin().button); }

bool Button(const Rect& rect, std::string_view text, const Style& style) {
    return ClickableControl(Control::Kind::Button, rect, text, style, false);
}

bool Toggle(const Rect& rect, bool value, std::string_view text) { return Toggle(rect, value, text, GetSkin().toggle); }

bool Toggle(const Rect& rect, bool value, std::string_view text, const Style& style) {
    return ClickableControl(Control::Kind::Toggle, rect, text, style, value) ? !value : value;
}

bool TextField(const Rect& rect, std::string& text) { return TextField(rect, text, GetSkin().textField); }

bool TextField(const Rect& rect, std::string& text, const Style& style) {
    detail::EnsurePass();
    const Rect screenRect = OnScreen(rect);
    const ImGuiID id = IdOf(Control::Kind::TextField, screenRect);
    // `InputText` draws with the window's font, so the style's size is reached by scaling the
    // window: 16 from an atlas made at 32 is 0.5. The scale is set back to 1 below, or it would
    // carry over to what ImGui draws next in this window.
    const float scale = style.FontSize() / detail::AtlasFontSize();
    ImGui::SetWindowFontScale(scale);
    // Every field has the label "##field", so the pushed id is what keeps them apart.
    ImGui::PushID(static_cast<int>(id));
    ImGui::SetCursorScreenPos(ToIm(screenRect.Min()));
    ImGui::SetNextItemWidth(screenRect.width);
    const Color tint = detail::Colors().tint;
    // `InputText` makes its frame as high as the font plus twice this padding, so the padding is
    // worked out from the rectangle: 4.5 above and below for size 16 in a height of 25.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {style.padding.left, std::max((screenRect.height - style.FontSize()) / 2, 0.0f)});
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ToImColor(kFieldLook.normal * tint));
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, ToImColor(kFieldLook.hover * tint));
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, ToImColor(kFieldLook.active * tint));
    ImGui::PushStyleColor(ImGuiCol_Text, ToImColor(TextColorOf(style, false)));
    const bool changed = ImGui::InputText("##field", &text);
    // The count must match the colours pushed above.
    ImGui::PopStyleColor(4);
    ImGui::PopStyleVar();
    ImGui::PopID();
    ImGui::SetWindowFontScale(1);
    detail::Record({Control::Kind::TextField, text, screenRect}, true);
    return changed;
}

// Goes through `DrawText` rather than `InputText`, so it has no id and cannot take the caret.
void TextArea(const Rect& rect, std::string_view text) {
    detail::EnsurePass();
    const Rect screenRect = OnScreen(rect);
    const Style& style = GetSkin().textArea;
    DrawFrame(screenRect, style, kFieldLook, false, false);
    DrawText(screenRect, text, style, TextColorOf(style, false));
    detail::Record({Control::Kind::TextArea, std::string(text), screenRect}, false);
}

// Leaves no record, so it does not appear among the controls of the pass.
void DrawStyle(const Rect& rect, const Style& style) {
    detail::EnsurePass();
    DrawFrame(OnScreen(rect), style, kBoxLook, false, false);
}

Vector2 BeginScrollView(const Rect& rect, Vector2 scroll, const Rect& content, bool alwaysHorizontal,
                        bool alwaysVertical) {
    detail::EnsurePass();
    const Rect screenRect = OnScreen(rect);
    const float barHeight = GetSkin().horizontalScrollbar.fixedHeight;
    const float barWidth = GetSkin().verticalScrollbar.fixedWidth;
    // The vertical bar is decided first because it narrows the view: content 190 wide fits a
    // rectangle of 200, but not the 185 left beside a bar of 15, so the horizontal bar appears as
    // well.
    const bool vertical = alwaysVertical || content.height > rect.height;
    const bool horizontal = alwaysHorizontal || content.width > rect.width - (vertical ? barWidth : 0);
    const Rect view(screenRect.Min(), screenRect.Size() - Vector2(vertical ? barWidth : 0, horizontal ? barHeight : 0));
    // The furthest the view can scroll: 300 for content 500 high in a view of 200, and 0 when the
    // content fits.
    const Vector2 most = glm::max(content.Size() - view.Size(), Vector2(0, 0));
    const ImGuiIO& io = ImGui::GetIO();
    // Comes before the bars, so they already show where the wheel has moved to. A wheel turned up
    // is positive and lowers `scroll.y`.
    if (view.Contains(Vector2(io.MousePos.x, io.MousePos.y))) {
        scroll.y -= io.MouseWheel * kWheelStep;
        scroll.x -= io.MouseWheelH * kWheelStep;
    }
    const auto bar = [&](const Rect& barRect, ImGuiAxis axis, float& value, float shown, float whole) {
        // `ScrollbarEx` counts in whole pixels, so a position of 12.7 comes back as 12 when its
        // bar is shown.
        ImS64 position = static_cast<ImS64>(value);
        const ImGuiID id = IdOf(Control::Kind::Box, barRect);
        const ImRect box(ToIm(barRect.Min()), ToIm(barRect.Max()));
        ImGui::GetWindowDrawList()->AddRectFilled(box.Min, box.Max, ToImColor(kBarLook.normal * detail::Colors().tint));
        ImGui::ScrollbarEx(box, id, axis, &position, static_cast<ImS64>(shown),
                           static_cast<ImS64>(std::max(whole, shown)), ImDrawFlags_None);
        value = static_cast<float>(position);
        detail::RecordPressable(barRect);
    };
    if (vertical)
        bar(Rect(view.XMax(), view.y, barWidth, view.height), ImGuiAxis_Y, scroll.y, view.height, content.height);
    if (horizontal)
        bar(Rect(view.x, view.YMax(), view.width, barHeight), ImGuiAxis_X, scroll.x, view.width, content.width);
    // Limits the wheel and the bars alike, and brings back a position that is too far because the
    // content has shrunk since the last pass.
    scroll = glm::clamp(scroll, Vector2(0, 0), most);
    // Cut with the clip rectangle already in force, so an inner view cannot draw outside the outer
    // one. `Pressable` depends on it too: a button scrolled out of view takes no press.
    ImGui::PushClipRect(ToIm(view.Min()), ToIm(view.Max()), true);
    TheLayout().frames.push_back({view.Min() - scroll + content.Min(), true});
    return scroll;
}

void EndScrollView() {
    Layout& layout = TheLayout();
    // Without this an unmatched call would pop a clip rectangle that is not its own. An area begun
    // inside the view has to be ended first.
    if (layout.frames.empty() || !layout.frames.back().clips) return;
    layout.frames.pop_back();
    ImGui::PopClipRect();
}

void Label(std::string_view text) { Label(text, GetSkin().label); }

void Label(std::string_view text, const Style& style) {
    Style unwrapped = style;
    unwrapped.wordWrap = false;
    Label(PlaceText(text, unwrapped), text, style);
}

bool Button(std::string_view text) { return Button(text, GetSkin().button); }

bool Button(std::string_view text, const Style& style) { return Button(PlaceText(text, style), text, style); }

bool Toggle(bool value, std::string_view text) {
    const Style& style = GetSkin().toggle;
    Vector2 size = CalcSize(text, style);
    // Room for the box that `ClickableControl` draws, by the same sum as there.
    size.x += style.LineHeight() * kCheckShare + style.padding.left;
    return Toggle(Place(size, style), value, text, style);
}

bool TextField(std::string& text, float width) {
    Style style = GetSkin().textField;
    if (width > 0) style.fixedWidth = width;
    Vector2 size = CalcSize(text, style);
    // At least eight font sizes wide, 128 pixels at size 16, so an empty field can still be
    // pressed. `Place` puts a fixed width over this.
    size.x = std::max(size.x, style.FontSize() * 8);
    return TextField(Place(size, style), text, style);
}

void SameLine() {
    detail::EnsurePass();
    // Holds for the next control placed and is then cleared.
    CurrentArea().sameLine = true;
}

void Space(float pixels) {
    detail::EnsurePass();
    // Moves the next row only. A control that `SameLine` puts beside the last one stays level with
    // it.
    CurrentArea().nextY += pixels;
}

Rect LayoutRect(float height, const Style& style) {
    Style stretched = style;
    stretched.stretchWidth = true;
    // Cleared so that `Place` keeps the height asked for. The rectangle returned is relative to
    // the open frame, ready for the calls that take a rectangle.
    stretched.fixedHeight = 0;
    return Place(Vector2(0, height), stretched);
}

void BeginArea(const Rect& rect) {
    detail::EnsurePass();
    // Called for its effect: the screen's area must exist below the new one, because `EndArea`
    // never removes the bottom area.
    CurrentArea();
    // `rect` is read in the outer frame before the new one is pushed: an area at 10 inside one at
    // 100 starts at 110 on the screen. The outer area's `nextY` does not move, so after `EndArea`
    // its rows go on where they were.
    TheLayout().frames.push_back({OnScreen(rect).Min(), false});
    TheLayout().areas.push_back({Rect(Vector2(0, 0), rect.Size())});
}

void EndArea() {
    Layout& layout = TheLayout();
    if (layout.areas.size() <= 1 || layout.frames.empty() || layout.frames.back().clips) return;
    layout.areas.pop_back();
    layout.frames.pop_back();
}

// Breaks lines only at line breaks in the text. The colour passed has no effect on the size, and
// fixed sizes are left to `Place`.
Vector2 CalcSize(std::string_view text, const Style& style) {
    Style unwrapped = style;
    unwrapped.wordWrap = false;
    const LaidText laid = Lay(text, unwrapped, 0, Color(1, 1, 1, 1));
    return laid.Size() + Vector2(style.padding.Horizontal(), style.padding.Vertical());
}

float CalcHeight(std::string_view text, float width, const Style& style) {
    // At least 1, because a wrap width of 0 means no wrapping to `Lay`. A label 100 wide with 2 of
    // padding on each side wraps at 96, and three lines of 19 with 3 above and below come to 63.
    const float inner = std::max(width - style.padding.Horizontal(), 1.0f);
    const LaidText laid = Lay(text, style, style.wordWrap ? inner : 0, Color(1, 1, 1, 1));
    return laid.Size().y + style.padding.Vertical();
}

std::vector<Vector2> CursorPositions(const Rect& rect, std::string_view text, const Style& style) {
    const Rect inner = Inside(rect, style.padding);
    const LaidText laid = Lay(text, style, style.wordWrap ? inner.width : 0, Color(1, 1, 1, 1));
    std::vector<Vector2> positions;
    positions.reserve(laid.glyphs.size());
    for (const Glyph& glyph : laid.glyphs) positions.push_back(inner.Min() + glyph.position);
    return positions;
}

Vector2 CursorPosition(const Rect& rect, std::string_view text, const Style& style, int index) {
    const std::vector<Vector2> positions = CursorPositions(rect, text, style);
    if (positions.empty()) return Inside(rect, style.padding).Min();
    // A negative index counts as 0 and one past the end as the last character: with five
    // characters, index 9 gives the place in front of the fifth.
    return positions[std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, positions.size() - 1)];
}

namespace detail {

// Clearing `seen` starts the occurrences at 0 again. Otherwise the same button would get a new id
// in each pass, and a press could never be matched with its release. Frames and areas still open
// are dropped as well, but ImGui's clip rectangles are not popped here.
void ResetLayout() {
    Layout& layout = TheLayout();
    layout.frames.clear();
    layout.areas.clear();
    layout.seen.clear();
}

}  // namespace detail

}  // namespace engine::ImmediateGui
