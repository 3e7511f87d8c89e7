/*
 * Turns laid-out rich text into coloured quads, laid down as up to three coats over the whole
 * text. AddText picks the coats from the look, and TextPainter walks every placed character once
 * per coat, adding an underline, then a glyph or an inline sprite. All coats append to one mesh,
 * so the order of the Apply calls decides what lies on top. Sizes in ems become mesh units through
 * the character's size, and pixels through the mesh's pixelsPerUnit.
 */
#include "engine/ui/text/TextMesh.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Insets.h"
#include "engine/ui/draw/GraphicMesh.h"
#include "engine/ui/draw/UIAtlas.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/LineBreaks.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

namespace {

// In ems. Every stroke is thickened a little, since the Chinese face is too light for a cartoon.
constexpr float kWeight = 0.012f;
constexpr float kBoldWeight = 0.026f;
constexpr float kSimpleLetterWeight = 0.014f;  // on top, for letters and figures, which have room for it
// Stays a fifth of the spread short of the full distance, so kSpread - growth in AddGlyph remains
// above zero.
constexpr float kMostGrowth = FontFace::kSpread * 0.8f;
constexpr float kItalicSlant = 0.2f;
constexpr float kUnderlineDepth = 0.2f;
constexpr float kUnderlineThickness = 0.07f;
constexpr float kSpriteSize = 1.15f;

/// One coat of paint over the whole text.
struct Coat {
    std::optional<Color> color;  // absent for the letters themselves
    // In ems like the offset, so both scale with each character's size.
    float growth = 0;
    Vector2 offset{0, 0};
};

/// Writes the coats of one text into a mesh.
class TextPainter {
public:
    // Only references are kept, so all four arguments must outlive the painter.
    TextPainter(GraphicMesh& mesh, const RichText& text, const TextLayout& layout, const TextLook& look)
        : m_mesh(mesh), m_text(text), m_layout(layout), m_look(look) {}

    void Apply(const Coat& coat) {
        for (size_t index = 0; index < m_layout.characters.size(); ++index) {
            const PlacedCharacter& placed = m_layout.characters[index];
            // The same index is used in both lists, so the text needs at least as many characters
            // as the layout.
            const StyledCharacter& styled = m_text.characters[index];
            // A coat's own colour replaces everything; otherwise the character's colour, or
            // failing that the label's, is multiplied by faceColor.
            const Color color = coat.color.value_or(styled.style.color.value_or(m_look.color) * m_look.faceColor);
            if (styled.style.underline) AddUnderline(placed, coat, color);
            if (placed.glyph.face) {
                AddGlyph(placed, styled.style, coat, color);
            } else if (styled.sprite != TextStyle::kNone && !coat.color) {
                // Sprites are drawn only with the letters, so they get neither shadow nor outline.
                AddSprite(placed, m_text.sprites[styled.sprite], color);
            }
        }
    }

private:
    void AddGlyph(const PlacedCharacter& placed, const TextStyle& style, const Coat& coat, Color color) {
        const UIAtlas::GlyphImage& image = UIAtlas::Shared().GlyphRegion(placed.glyph);
        if (!image.region.texture) return;
        const float weight = (m_look.bold || style.bold ? kBoldWeight : kWeight) +
                             (IsIdeographic(placed.code) ? 0 : kSimpleLetterWeight);
        // A plain letter under a 0.05 outline grows by 0.05 + 0.012 + 0.014 = 0.076 em, unless the
        // cap is lower.
        const float growth = std::min(coat.growth + weight, kMostGrowth);
        const float pixelsPerEm = placed.size * m_mesh.pixelsPerUnit;
        // The cap at 0 takes effect once (kSpread - growth) * pixelsPerEm drops below 0.5, as it
        // can in small text.
        const Paint paint{color, 2 * FontFace::kSpread * pixelsPerEm,
                          std::min((growth - FontFace::kSpread) * pixelsPerEm + 0.5f, 0.0f)};

        const Vector2 pen = placed.pen + coat.offset * placed.size;
        const Rect area(pen + image.box.Min() * placed.size, image.box.Size() * placed.size);
        // The margin this coat cannot reach, less one pixel kept for the soft edge, is cropped
        // from all four sides.
        const float unused = std::max(FontFace::kSpread - growth - 1 / pixelsPerEm, 0.0f) * placed.size;
        const size_t first = m_mesh.vertices.size();
        m_mesh.AddCroppedQuad(image.region.texture, area, image.region.uv, paint,
                              Insets{unused, unused, unused, unused}.Shrink(area));
        if (!coat.color) {
            for (FlatVertex& vertex : std::span(m_mesh.vertices).subspan(first)) {
                // Only the lower vertices are tinted, so the colour blends up the letter.
                if (vertex.position.y < area.Center().y) vertex.color = vertex.color * m_look.footColor;
            }
        }
        if (!style.italic) return;
        for (FlatVertex& vertex : std::span(m_mesh.vertices).subspan(first)) {
            // Height above the pen sets the shift: a vertex 10 units up moves 2 to the right, one
            // on the baseline stays.
            vertex.position.x += (vertex.position.y - pen.y) * kItalicSlant;
        }
    }

    void AddUnderline(const PlacedCharacter& placed, const Coat& coat, Color color) {
        // A character whose middle lies past the line's box gets no underline: pen 100, advance 10
        // and right edge 104 give 105 > 104.
        const bool hangs = placed.pen.x + placed.advance / 2 > m_layout.lines[placed.line].box.XMax();
        if (hangs) return;
        const float growth = coat.growth * placed.size;
        // At size 50 the bar starts 10 units below the pen and is 3.5 thick.
        const Rect line(placed.pen + (coat.offset - Vector2(0, kUnderlineDepth)) * placed.size,
                        {placed.advance, kUnderlineThickness * placed.size});
        const AtlasRegion& white = UIAtlas::Shared().White();
        // Negative insets enlarge the bar by the coat's growth.
        m_mesh.AddQuad(white.texture, Insets{0, 0, -growth, -growth}.Shrink(line), white.uv, {color});
    }

    void AddSprite(const PlacedCharacter& placed, const InlineSprite& tag, Color color) {
        const Ref<Sprite> sprite = Resources::Load<Sprite>(tag.Path());
        if (!sprite) return;
        // The longer side becomes 1.15 ems and the shape is kept: 200 by 100 at size 40 gives 46
        // by 23.
        const Vector2 size = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y) * kSpriteSize * placed.size;
        const Vector2 center =
            placed.pen + Vector2(placed.advance / 2, (Font::kAscent - Font::kLineHeight / 2) * placed.size);
        // The last argument is the sprite's source width per pixel drawn: 200 over 46 units at 2
        // pixels each is about 2.17.
        const AtlasRegion region =
            UIAtlas::Shared().SpriteRegion(*sprite, sprite->rect.width / (size.x * m_mesh.pixelsPerUnit));
        m_mesh.AddQuad(region.texture, {center - size * 0.5f, size}, region.uv, {tag.tinted ? color : Color::kWhite});
    }

    GraphicMesh& m_mesh;
    const RichText& m_text;
    const TextLayout& m_layout;
    const TextLook& m_look;
};

}  // namespace

void AddText(GraphicMesh& mesh, const RichText& text, const TextLayout& layout, const TextLook& look) {
    TextPainter painter(mesh, text, layout, look);
    // A transparent outline counts as no width, so it neither adds a coat nor widens the shadow.
    const float outline = look.outlineColor.a > 0 ? look.outlineWidth : 0;
    if (look.shadowColor.a > 0) painter.Apply({look.shadowColor, outline, look.shadowOffset});
    if (outline > 0) painter.Apply({look.outlineColor, outline});
    painter.Apply({});
}

}  // namespace engine
