#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

/// Drawing for developer screens, asked for anew every frame. Rectangles are in pixels from the upper left corner.
///
/// A frame is one pass: controls may be asked for from any hook between the input and the drawing, and the listeners
/// of `OnGUI` are called once, just before the pass is drawn over the canvases. A control that the pointer presses
/// keeps that press from everything else until it is let go, and a text field that has the caret keeps the keyboard.
/// When something throws in mid-pass, the pass closes whatever was left open, without a word of its own.
namespace engine::ImmediateGui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct Edges {
    float left = 0, right = 0, top = 0, bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

/// How a box, a label or a button is drawn. Copy one of the skin's and change what differs.
struct Style {
    int fontSize = 0;                 // 0 for the skin's text size
    Ref<Texture> background;          // none for the skin's own look, unless `plain`
    std::optional<Color> textColor;   // in the normal state; none for the skin's
    std::optional<Color> hoverColor;  // the text's colour under the pointer; none for `textColor`
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;  // reads <color=#...>, <b> and the engine's other tags
    bool plain = false;    // draws no frame of its own: only `background`, if any, and the text
    Edges margin;          // kept free around it in a layout
    Edges padding;         // between its edge and its text
    Edges border;          // the part of its frame that its text never covers
    float fixedWidth = 0;  // in a layout; 0 for as wide as the text, or the row when `stretchWidth`
    float fixedHeight = 0;
    bool stretchWidth = false;

    /// A style that draws nothing and takes nothing from the skin.
    static Style None();
    float FontSize() const;
    /// The height of one line of text, without padding.
    float LineHeight() const;
};

/// The styles that the developer screens use unless they pass their own. A screen may change the skin; the change
/// lasts until it changes it back.
struct Skin {
    Style box;
    Style button;
    Style toggle;
    Style label;
    Style textField;
    Style textArea;
    Style horizontalScrollbar;  // its fixedHeight is the bar's thickness
    Style verticalScrollbar;    // its fixedWidth is the bar's thickness
    int defaultFontSize = 16;
};
Skin& GetSkin();

/// What every control is drawn with: its whole look is multiplied by the tint, and its text also by the content
/// colour. Both start white in every pass.
Color GetTint();
void SetTint(Color tint);
Color GetContentColor();
void SetContentColor(Color color);

/// With one pass a frame, every pass is also the one that paints.
inline bool IsRepaint() { return true; }

// Controls at a place of their own.
void Box(const Rect& rect, std::string_view label = {});
void Box(const Rect& rect, std::string_view label, const Style& style);
void Label(const Rect& rect, std::string_view text);
void Label(const Rect& rect, std::string_view text, const Style& style);
/// True in the pass in which it is pressed.
bool Button(const Rect& rect, std::string_view text);
bool Button(const Rect& rect, std::string_view text, const Style& style);
/// The new value: flipped in the pass in which it is pressed.
bool Toggle(const Rect& rect, bool value, std::string_view text);
bool Toggle(const Rect& rect, bool value, std::string_view text, const Style& style);
/// Edits `text` in place; true in a pass that changed it.
bool TextField(const Rect& rect, std::string& text);
bool TextField(const Rect& rect, std::string& text, const Style& style);
/// Shows a text that can be read but not changed, in the skin's text area.
void TextArea(const Rect& rect, std::string_view text);
/// Paints a style's look over a rectangle without a text and without taking any input.
void DrawStyle(const Rect& rect, const Style& style);

/// A scrolled part of the screen: what is drawn until `EndScrollView` is placed in `content`, moved by the scroll
/// position and cut to `rect`. Returns the scroll position after this pass's dragging and wheel.
Vector2 BeginScrollView(const Rect& rect, Vector2 scroll, const Rect& content, bool alwaysHorizontal = false,
                        bool alwaysVertical = false);
void EndScrollView();

// These lay themselves out from the top down, unless `SameLine` comes between two.
void Label(std::string_view text);
void Label(std::string_view text, const Style& style);
bool Button(std::string_view text);
bool Button(std::string_view text, const Style& style);
bool Toggle(bool value, std::string_view text);
bool TextField(std::string& text, float width = 0);
void SameLine();
void Space(float pixels);
/// Reserves a rectangle of the layout for content of this height in `style`: as wide as the row, with the style's
/// margins around it.
Rect LayoutRect(float height, const Style& style);
/// Lays out the following controls inside `rect` until `EndArea`.
void BeginArea(const Rect& rect);
void EndArea();

// Measuring text as it is drawn.
Vector2 CalcSize(std::string_view text, const Style& style);
float CalcHeight(std::string_view text, float width, const Style& style);
/// Where the caret stands in front of character `index` of `text` drawn in `rect`, as the upper left of its line.
Vector2 CursorPosition(const Rect& rect, std::string_view text, const Style& style, int index);
/// The same for every character at once.
std::vector<Vector2> CursorPositions(const Rect& rect, std::string_view text, const Style& style);

/// Quads for a graph over the picture, in a square of side 1 from the lower left corner of the screen: every four
/// vertices are a quad. They are drawn after the controls, in the order given, and only in the pass given.
void DrawQuads(const Ref<Material>& material, std::span<const FlatVertex> vertices);

/// The hook of the components that draw screens: `ImmediateGui::OnGUI() += {this, &Panel::OnGUI}`. Raised once a
/// frame, last before the pass is drawn.
Event<>& OnGUI();

/// Raised once a frame, after the pass has been drawn (or would have been, without a display).
Event<>& AfterRender();

/// Adds the characters of `text` to those that the font is made with, for a text that is drawn before it is seen.
void AddGlyphs(std::string_view text);

/// What one control of a pass was: tests look controls up by their text.
struct Control {
    enum class Kind { Box, Label, Button, Toggle, TextField, TextArea };
    Kind kind = Kind::Label;
    std::string text;
    Rect rect;        // on the screen, from the upper left
    bool on = false;  // a toggle's value
};
/// The controls of the last finished pass, in the order they were asked for.
const std::vector<Control>& LastPass();
/// The first control of the last pass whose text is `text`, or that starts with it when `prefix`.
std::optional<Control> FindInLastPass(std::string_view text, bool prefix = false);

/// Whether a control holds the pointer or the keyboard now.
bool HasInput();
/// Whether a press at this point, in the input's pixels from the lower left corner, would go to a control of the last
/// pass rather than to the game.
bool TakesPressAt(Vector2 pointer);

}  // namespace engine::ImmediateGui
