#include "engine/ui/draw/UIAtlas.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/draw/AtlasPictures.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"

namespace engine {

namespace {

constexpr int kPageWidth = 2048;
constexpr int kLargestSide = 600;
constexpr int kMostHalvings = 4;
constexpr int kShelfStep = 8;

}  // namespace

UIAtlas& UIAtlas::Shared() {
    static UIAtlas& atlas = *new UIAtlas;  // never destroyed: its textures must not outlive the driver's shutdown
    return atlas;
}

AtlasRegion UIAtlas::SpriteRegion(const Sprite& sprite, float shrink) {
    if (!sprite.texture) return White();
    const Texture& texture = *sprite.texture;
    const Vector2Int corner(sprite.rect.Min());
    const Vector2Int size(sprite.rect.Size());
    int halvings = 0;
    for (; shrink >= 2 && halvings < kMostHalvings; shrink /= 2) ++halvings;

    const bool packable = !texture.IsRenderTarget() && texture.Width() > 0 &&
                          texture.Pixels().format == PixelFormat::Rgba && size.x > 0 && size.y > 0;
    if (!packable || (std::max(size.x, size.y) >> halvings) > kLargestSide) return {sprite.texture, sprite.UvRect()};

    AtlasRegion& region = m_sprites[{sprite.texture->InstanceId(), corner.x, corner.y, size.x, size.y, halvings}];
    if (!region.texture) {
        Bitmap picture = AtlasPictures::Crop(texture.ReadBack(), corner, size);
        for (int step = 0; step < halvings; ++step) picture = AtlasPictures::Halve(picture);
        AtlasPictures::BleedColors(picture);
        region = Add(picture);
    }
    return region;
}

const UIAtlas::GlyphImage& UIAtlas::GlyphRegion(const Glyph& glyph) {
    const auto [entry, isNew] = m_glyphs.try_emplace({glyph.face, glyph.index});
    if (isNew) {
        const FontFace::DistanceField field = glyph.face->Render(glyph.index);
        Keep(entry->second, field.picture, field.box);
    }
    return entry->second;
}

void UIAtlas::PrepareGlyphs(const std::vector<Glyph>& glyphs) {
    std::map<const FontFace*, std::vector<uint32_t>> missing;
    for (const Glyph& glyph : glyphs) {
        if (!m_glyphs.contains({glyph.face, glyph.index})) missing[glyph.face].push_back(glyph.index);
    }
    for (auto& [face, indices] : missing) {
        std::ranges::sort(indices);
        indices.erase(std::ranges::unique(indices).begin(), indices.end());
        const std::vector<FontFace::DistanceField> fields = face->RenderAll(indices);
        for (size_t i = 0; i < indices.size(); ++i)
            Keep(m_glyphs[{face, indices[i]}], fields[i].picture, fields[i].box);
    }
}

void UIAtlas::Keep(GlyphImage& entry, const Bitmap& picture, const Rect& box) {
    if (!picture.bytes.empty()) entry = {Add(picture), box};
}

const AtlasRegion& UIAtlas::White() {
    if (!m_white.texture) {
        Bitmap pixel(1, 1);
        pixel.SetPixel(0, 0, Color::kWhite);
        m_white = Add(pixel);
    }
    return m_white;
}

void UIAtlas::Compact() {
    if (std::exchange(m_justCompacted, false)) m_pagesNeeded = std::max<size_t>(1, m_pages.size());
    const bool isLost = std::ranges::any_of(m_pages, [](const Ref<Texture>& page) { return page->IsLost(); });
    if (m_pages.size() <= m_pagesNeeded && !isLost) return;
    const int generation = m_generation + 1;
    const bool overflowed = m_pages.size() > m_pagesNeeded;
    const int pageHeight = overflowed ? std::min(m_pageHeight * 2, kPageWidth) : m_pageHeight;
    *this = UIAtlas();
    m_generation = generation;
    m_pageHeight = pageHeight;
    m_justCompacted = true;
}

AtlasRegion UIAtlas::Add(const Bitmap& picture) {
    const Bitmap padded = AtlasPictures::Extrude(picture);
    const Vector2Int corner = Allocate({padded.width, padded.height});
    m_pages.back()->Paste(padded, corner.x, corner.y);
    const Vector2 pixel = 1.0f / Vector2(kPageWidth, m_pageHeight);
    return {m_pages.back(), Rect(Vector2(corner + 1) * pixel, Vector2(picture.width, picture.height) * pixel)};
}

/// Finds room on the last page, after starting a new one if need be.
Vector2Int UIAtlas::Allocate(Vector2Int size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.used + size.x <= kPageWidth)
            return {std::exchange(shelf.used, shelf.used + size.x), shelf.y};
    }
    int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    if (m_pages.empty() || top + height > m_pageHeight) {
        m_pages.push_back(Texture::CreateCanvas({kPageWidth, m_pageHeight}));
        m_shelves.clear();
        top = 0;
    }
    m_shelves.push_back({top, height, size.x});
    return {0, top};
}

}  // namespace engine
