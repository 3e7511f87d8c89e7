/*
 * Measures a text, shapes it for its rectangle and builds its mesh. The work goes in steps,
 * parsing and then shaping, and each result is kept in a cache that the const readers fill when
 * first asked. A change to the text or its settings empties the cache, while changes of colour,
 * outline or shadow leave it, as they do not move any letter. Results that depend on the rectangle
 * also remember the size they were made for.
 */
#include "engine/ui/Label.h"

#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/ui/text/TextMesh.h"

namespace engine {

namespace {

// Passed as the box's width where lines should not wrap.
constexpr float kUnlimited = 1e6f;

/// A material that has the keyword decides: its own colour while that is on, and none while it is off.
Color ColorFrom(const Material& material, PropertyId keyword, PropertyId color, Color otherwise) {
    if (!material.HasProperty(keyword)) return otherwise;
    return material.IsKeywordEnabled(keyword) ? material.GetColor(color) : Color::kClear;
}

}  // namespace

// Reading content fills these fields without the setters, so nothing here empties the cache;
// OnFieldsRead does that afterwards.
REGISTER(Label) {
    FIELD_AS(m_text, "text");
    OPTIONAL_FIELD_AS(m_font, "font");
    FIELD_AS(m_fontSize, "size");
    FIELD_AS(m_minFontSize, "minSize");
    FIELD_AS(m_autoSize, "autoSize");
    FIELD_AS(m_lineSpacing, "lineSpacing");
    FIELD_AS(m_alignment, "align");
    FIELD_AS(m_overflow, "overflow");
    FIELD_AS(m_richText, "richText");
    FIELD_AS(m_bold, "bold");
    FIELD_AS(m_wrap, "wrap");
    FIELD_AS(m_faceColor, "faceColor");
    FIELD_AS(m_gradient, "gradient");
    FIELD_AS(m_gradientColor, "gradientColor");
    FIELD_AS(m_outlineColor, "outlineColor");
    FIELD_AS(m_outlineWidth, "outline");
    FIELD_AS(m_shadowColor, "shadowColor");
    FIELD_AS(m_shadowOffset, "shadowOffset");
}

// Setting an equal text does nothing: no new layout and no event.
void Label::SetText(std::string text) { SetTextField(m_text, text); }

float Label::PreferredWidth() const {
    if (!m_cache.preferredWidth) {
        TextSettings settings = Settings();
        // Overflow is set to Show on a copy of the settings, so the measurement is of the whole
        // text and the label itself is unchanged.
        settings.overflow = TextOverflow::Show;
        m_cache.preferredWidth = TextLayout::Shape(Parsed(), settings, {0, 0, kUnlimited, 0}).size.x;
    }
    return *m_cache.preferredWidth;
}

// Keeps the height for one width only: after a result for 200, a rectangle of 150 shapes the text
// again and replaces it.
float Label::PreferredHeight() const {
    const float width = GetRectTransform()->Width();
    if (!m_cache.wrappedSize || m_cache.wrappedSize->x != width) {
        TextSettings settings = Settings();
        settings.overflow = TextOverflow::Show;
        m_cache.wrappedSize = Vector2(width, TextLayout::Shape(Parsed(), settings, {0, 0, width, 0}).size.y);
    }
    return m_cache.wrappedSize->y;
}

// The reference holds until the text changes or a later call finds another rectangle.
const TextLayout& Label::Shaped() const {
    const Rect box = GetRectTransform()->LocalRect();
    if (!m_cache.shaped || m_cache.shapedIn != box) {
        // The last argument is the smallest size allowed. With the default sizes, auto-sizing may
        // go from 36 down to 18; without it both ends are 36 and nothing shrinks.
        m_cache.shaped = TextLayout::ShapeToFit(Parsed(), Settings(), box, m_autoSize ? m_minFontSize : m_fontSize);
        m_cache.shapedIn = box;
    }
    return *m_cache.shaped;
}

std::optional<std::string> Label::LinkAt(Vector2 screenPoint) const {
    const std::optional<Vector2> point = GetRectTransform()->ScreenToLocal(screenPoint, CanvasCamera());
    if (!point) return std::nullopt;
    const TextLayout& layout = Shaped();
    for (int index = 0; index < std::ssize(layout.characters); ++index) {
        // Relies on the layout keeping one entry per parsed character, in the same order.
        const int link = Parsed().characters[index].style.link;
        if (link != TextStyle::kNone && layout.CharacterBox(index).Contains(*point)) return Parsed().links[link];
    }
    return std::nullopt;
}

// The height depends on the rectangle's present width, so the width has to be settled before the
// vertical axis is measured.
LayoutSizes Label::Measure(Axis axis) const {
    return {.preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

void Label::OnFieldsRead() {
    Graphic::OnFieldsRead();
    m_cache = {};
}

void Label::BuildMesh(GraphicMesh& mesh) {
    TextLook look{.color = GetColor().WithAlpha(1),
                  .faceColor = m_faceColor,
                  .outlineColor = m_outlineColor,
                  .outlineWidth = m_outlineWidth,
                  .shadowColor = m_shadowColor,
                  .shadowOffset = m_shadowOffset,
                  .bold = m_bold,
                  .footColor = m_gradient ? m_gradientColor : Color::kWhite};
    // The material has the last word: if it has the outline keyword but that is off, the label's
    // own outline colour is replaced by clear and no outline shows.
    if (const Ref<Material>& material = GetMaterial()) {
        look.outlineColor = ColorFrom(*material, "OUTLINE_ON", "_OutlineColor", look.outlineColor);
        look.shadowColor = ColorFrom(*material, "UNDERLAY_ON", "_UnderlayColor", look.shadowColor);
    }
    AddText(mesh, Parsed(), Shaped(), look);
}

void Label::ListGlyphs(std::vector<Glyph>& glyphs) const {
    for (const PlacedCharacter& placed : Shaped().characters) {
        // Characters without a face have no glyph to be made.
        if (placed.glyph.face) glyphs.push_back(placed.glyph);
    }
}

// Parses the given text apart from the cache, so the label's own text and measurements stay
// untouched.
void Label::ListGlyphsFor(std::string_view text, std::vector<Glyph>& glyphs) const {
    TextLayout::ListGlyphs(m_richText ? RichText::Parse(text) : RichText::Plain(text), Settings(), glyphs);
}

const RichText& Label::Parsed() const {
    if (!m_cache.parsed) m_cache.parsed = m_richText ? RichText::Parse(m_text) : RichText::Plain(m_text);
    return *m_cache.parsed;
}

// Filled by position, so the order must follow the fields of TextSettings.
TextSettings Label::Settings() const {
    return {GetFont(), m_fontSize, m_lineSpacing, m_alignment, m_overflow, m_bold, m_wrap};
}

Event<const Handle<Label>&>& Label::TextChanged() {
    static Event<const Handle<Label>&> event;
    return event;
}

void Label::SetTextDirty() {
    // Emptied before the event is raised, so a listener that measures the label gets the new
    // text's sizes.
    m_cache = {};
    SetMeshDirty();
    SetLayoutDirty();
    if (TextChanged()) TextChanged()(Handle<Label>(this));
}

}  // namespace engine
