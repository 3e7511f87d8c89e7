#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

/// Shows a text, with the tags of RichText. All its measurements can be read at once and need no display.
class Label : public Graphic {
public:
    /// Raised for any label whose text or text settings change, with that label.
    static Event<const Handle<Label>&>& TextChanged();

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    bool IsRichText() const { return m_richText; }
    void SetRichText(bool rich) { SetTextField(m_richText, rich); }

    /// Adds the glyphs that the label would draw for this text, so that they can be made before it shows it.
    void ListGlyphsFor(std::string_view text, std::vector<Glyph>& glyphs) const;

    /// The default font unless another was set.
    Ref<Font> GetFont() const { return m_font ? m_font : Font::Default(); }
    void SetFont(Ref<Font> font) { SetTextField(m_font, font); }
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { SetTextField(m_fontSize, size); }
    bool IsBold() const { return m_bold; }
    void SetBold(bool bold) { SetTextField(m_bold, bold); }
    Alignment GetAlignment() const { return m_alignment; }
    void SetAlignment(Alignment alignment) { SetTextField(m_alignment, alignment); }
    /// A factor on the distance between lines.
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing) { SetTextField(m_lineSpacing, spacing); }
    bool Wraps() const { return m_wrap; }
    void SetWrap(bool wrap) { SetTextField(m_wrap, wrap); }
    TextOverflow Overflow() const { return m_overflow; }
    void SetOverflow(TextOverflow overflow) { SetTextField(m_overflow, overflow); }

    /// While on, the text shrinks from the font size, but not below the minimum, until it fits the rectangle.
    bool AutoSizes() const { return m_autoSize; }
    void SetAutoSize(bool autoSize) { SetTextField(m_autoSize, autoSize); }
    void SetMinFontSize(float size) { SetTextField(m_minFontSize, size); }

    /// The outline's width and the shadow's offset are shares of the font size. A clear colour draws neither.
    Color OutlineColor() const { return m_outlineColor; }
    void SetOutlineColor(Color color) { SetMeshField(m_outlineColor, color); }
    float OutlineWidth() const { return m_outlineWidth; }
    void SetOutlineWidth(float width) { SetMeshField(m_outlineWidth, width); }
    Color ShadowColor() const { return m_shadowColor; }
    void SetShadowColor(Color color) { SetMeshField(m_shadowColor, color); }
    Vector2 ShadowOffset() const { return m_shadowOffset; }
    void SetShadowOffset(Vector2 offset) { SetMeshField(m_shadowOffset, offset); }
    /// Multiplies the letters, tagged colours included, but not their outline or shadow.
    Color FaceColor() const { return m_faceColor; }
    void SetFaceColor(Color color) { SetMeshField(m_faceColor, color); }

    /// While on, the foot of each letter is multiplied by the template's `gradientColor`.
    bool HasGradient() const { return m_gradient; }
    void SetGradient(bool gradient) { SetMeshField(m_gradient, gradient); }

    /// At the full font size with no wrapping.
    float PreferredWidth() const;
    /// At the full font size in the rectangle's present width.
    float PreferredHeight() const;
    /// The size of the text as it is shown.
    Vector2 RenderedSize() const { return Shaped().size; }
    /// The text as it is shown, in local space: lines, characters, caret places and the font size in use.
    const TextLayout& Shaped() const;
    /// The value of the link tag under a screen point.
    std::optional<std::string> LinkAt(Vector2 screenPoint) const;

    LayoutSizes Measure(Axis axis) const override;
    void OnFieldsRead() override;

private:
    /// What has been worked out since the text or its settings last changed.
    struct Cache {
        std::optional<RichText> parsed;
        std::optional<float> preferredWidth;
        std::optional<Vector2> wrappedSize;  // a width, and the height that the text needs in it
        std::optional<TextLayout> shaped;
        Rect shapedIn;
    };

    void BuildMesh(GraphicMesh& mesh) override;
    void ListGlyphs(std::vector<Glyph>& glyphs) const override;
    const RichText& Parsed() const;
    TextSettings Settings() const;
    void SetTextDirty();

    template <class T>
    void SetTextField(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetTextDirty();
    }

    std::string m_text;
    Ref<Font> m_font;
    float m_fontSize = 36;
    float m_minFontSize = 18;
    float m_lineSpacing = 1;
    Alignment m_alignment = Alignment::Center;
    TextOverflow m_overflow = TextOverflow::Show;
    bool m_richText = true;
    bool m_bold = false;
    bool m_wrap = true;
    bool m_autoSize = false;
    Color m_faceColor = Color::kWhite;
    bool m_gradient = false;
    Color m_gradientColor = Color::kWhite;
    Color m_outlineColor = Color::FromRgb(0x0a1f3f);
    float m_outlineWidth = 0;
    Color m_shadowColor = Color::kClear;
    Vector2 m_shadowOffset{0, -0.07f};

    mutable Cache m_cache;

    REGISTERED(Label, Graphic);
};

}  // namespace engine
