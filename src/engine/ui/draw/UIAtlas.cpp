#include "engine/ui/draw/UIAtlas.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/Timeline.h"
#include "engine/core/Workers.h"
#include "engine/platform/Compression.h"
#include "engine/render/Sprite.h"
#include "engine/ui/draw/AtlasPictures.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"

namespace engine {

namespace {

constexpr int kPageWidth = 2048;
constexpr int kLargestSide = 600;
constexpr int kMostHalvings = 4;
constexpr int kPageGrowth = kPageWidth / 4;  // rows, half the first page's height
/// Pages that fill up within so many frames of packing everything again hold the screens on show, which need taller
/// pages.
constexpr int kFramesOfACrowdedPage = 120;
/// Rows of a page begun when the others have no room, unless a taller picture needs more: it holds the few pictures
/// that the screens that come next add to full pages.
constexpr int kOverflowPageHeight = 256;
/// Rows of all the pages together, those of one square page, beyond which everything is packed again.
constexpr int kMostRowsOfPages = kPageWidth;
constexpr float kLongPart = 0.5f;  // milliseconds: a picture or glyph that the frame timeline names on its own

}  // namespace

UIAtlas& UIAtlas::Shared() {
    static UIAtlas& atlas = *new UIAtlas;  // never destroyed: its textures must not outlive the driver's shutdown
    return atlas;
}

int UIAtlas::Halvings(float shrink) {
    int halvings = 0;
    for (; shrink >= 2 && halvings < kMostHalvings; shrink /= 2) ++halvings;
    return halvings;
}

UIAtlas::SpriteKey UIAtlas::KeyOf(const Texture& texture, const Rect& rect, int halvings) {
    const Vector2Int corner(rect.Min());
    const Vector2Int size(rect.Size());
    return {texture.InstanceId(), corner.x, corner.y, size.x, size.y, halvings};
}

std::optional<Bitmap> UIAtlas::PackablePicture(const Texture& texture, const Rect& rect, int halvings) {
    const Vector2Int corner(rect.Min());
    const Vector2Int size(rect.Size());
    const bool packable = !texture.IsRenderTarget() && texture.Width() > 0 &&
                          texture.Pixels().format == PixelFormat::Rgba && size.x > 0 && size.y > 0;
    if (!packable || (std::max(size.x, size.y) >> halvings) > kLargestSide) return std::nullopt;
    Bitmap picture = texture.ReadBack();
    if (corner != Vector2Int(0) || size != Vector2Int(picture.width, picture.height)) {
        picture = AtlasPictures::Crop(picture, corner, size);
    }
    for (int step = 0; step < halvings; ++step) picture = AtlasPictures::Halve(picture);
    return picture;
}

UIAtlas::ReadyPicture UIAtlas::ReadyWhole(Bitmap picture) {
    AtlasPictures::BleedColors(picture);
    ReadyPicture ready{.wholeSize = {picture.width, picture.height}};
    ready.opaque = AtlasPictures::OpaqueCenter(picture);
    ready.picture = std::move(picture);
    return ready;
}

std::optional<UIAtlas::ReadyPicture> UIAtlas::ReadyTrimmed(const Bitmap& picture) {
    const std::optional<AtlasPictures::PixelBox> kept = AtlasPictures::VisibleBounds(picture, 1);
    if (!kept || kept->size == Vector2Int(picture.width, picture.height)) return std::nullopt;
    ReadyPicture ready{.picture = AtlasPictures::Crop(picture, kept->corner, kept->size),
                       .kept = kept,
                       .wholeSize = {picture.width, picture.height}};
    AtlasPictures::BleedColors(ready.picture);
    return ready;
}

bool UIAtlas::Gathers(const Sprite& sprite, int halvings, bool trimmed) {
    if (!m_asks) return false;
    const ReadyKey key(KeyOf(*sprite.texture, sprite.rect, halvings), trimmed);
    const bool asked = std::ranges::any_of(*m_asks, [&](const Ask& ask) { return ask.key == key; });
    // One still to be painted may only be painted where its painting allows, when it is asked for again.
    if (!asked && !m_ready.contains(key) && !sprite.texture->IsUnpainted()) {
        m_asks->push_back({key, sprite.texture, sprite.rect, halvings});
    }
    return true;
}

void UIAtlas::PrepareSprites(const std::function<void()>& asking) {
    std::vector<Ask> asks;
    m_asks = &asks;
    try {
        asking();
    } catch (...) {
        m_asks = nullptr;
        throw;
    }
    m_asks = nullptr;
    if (asks.empty()) return;
    const Timeline::Span timed(Timeline::Kind::Layout, "pictures made ready", kLongPart);
    std::vector<std::optional<ReadyPicture>> ready(asks.size());
    std::vector<bool> failed(asks.size());
    Workers::ForEach(asks.size(), [&](size_t i) {
        const Ask& ask = asks[i];
        try {
            const std::optional<Bitmap> picture = PackablePicture(*ask.texture, ask.rect, ask.halvings);
            if (!picture) return;
            if (ask.key.second) {
                ready[i] = ReadyTrimmed(*picture);
                if (ready[i]) return;
            }
            ready[i] = ReadyWhole(*picture);
        } catch (...) {
            failed[i] = true;  // met again when it is asked for
        }
    });
    for (size_t i = 0; i < asks.size(); ++i) {
        if (!failed[i]) m_ready[asks[i].key] = std::move(ready[i]);
    }
}

void UIAtlas::ForgetPrepared() { m_ready.clear(); }

std::optional<UIAtlas::ReadyPicture> UIAtlas::TakeReady(const ReadyKey& key, const Sprite& sprite, int halvings) {
    if (const auto ahead = m_ready.find(key); ahead != m_ready.end()) {
        std::optional<ReadyPicture> ready = std::move(ahead->second);
        m_ready.erase(ahead);
        return ready;
    }
    const std::optional<Bitmap> picture = PackablePicture(*sprite.texture, sprite.rect, halvings);
    if (!picture) return std::nullopt;
    if (key.second) {
        if (std::optional<ReadyPicture> trimmed = ReadyTrimmed(*picture)) return trimmed;
    }
    return ReadyWhole(*picture);
}

AtlasRegion UIAtlas::SpriteRegion(const Sprite& sprite, float shrink) {
    if (!sprite.texture) return White();
    const int halvings = Halvings(shrink);
    const SpriteKey key = KeyOf(*sprite.texture, sprite.rect, halvings);
    if (const auto known = m_sprites.find(key); known != m_sprites.end()) return known->second;
    if (Gathers(sprite, halvings, /*trimmed=*/false)) return {sprite.texture, sprite.UvRect()};
    const Timeline::Span timed(Timeline::Kind::Layout, "a picture packed", kLongPart);
    const std::optional<ReadyPicture> ready = TakeReady({key, false}, sprite, halvings);
    if (!ready) return {sprite.texture->AtDensity(1 / shrink), sprite.UvRect()};
    return m_sprites[key] = AddSprite(*ready);
}

AtlasRegion UIAtlas::AddSprite(const ReadyPicture& ready) {
    AtlasRegion region = Add(ready.picture);
    // A pixel in from its edges, which filtering blends with the pixels beyond them.
    if (const auto& opaque = ready.opaque; opaque && glm::all(glm::greaterThan(opaque->size, Vector2Int(2)))) {
        const Vector2 uvPerPixel = region.uv.Size() / Vector2(ready.picture.width, ready.picture.height);
        region.opaqueUv =
            Rect(region.uv.Min() + Vector2(opaque->corner + 1) * uvPerPixel, Vector2(opaque->size - 2) * uvPerPixel);
    }
    return region;
}

TrimmedRegion UIAtlas::TrimmedSpriteRegion(const Sprite& sprite, float shrink) {
    if (!sprite.texture) return {White()};
    const int halvings = Halvings(shrink);
    const SpriteKey key = KeyOf(*sprite.texture, sprite.rect, halvings);
    if (const auto known = m_trimmedSprites.find(key); known != m_trimmedSprites.end()) return known->second;
    if (Gathers(sprite, halvings, /*trimmed=*/true)) return {{sprite.texture, sprite.UvRect()}};
    const Timeline::Span timed(Timeline::Kind::Layout, "a picture packed", kLongPart);
    const std::optional<ReadyPicture> ready = TakeReady({key, true}, sprite, halvings);
    if (!ready) return {{sprite.texture->AtDensity(1 / shrink), sprite.UvRect()}};
    if (!ready->kept) {
        const auto whole = m_sprites.find(key);
        const AtlasRegion region = whole != m_sprites.end() ? whole->second : (m_sprites[key] = AddSprite(*ready));
        return m_trimmedSprites[key] = {region};
    }
    const Vector2 whole(ready->wholeSize);
    return m_trimmedSprites[key] = {Add(ready->picture),
                                    Rect(Vector2(ready->kept->corner) / whole, Vector2(ready->kept->size) / whole)};
}

const UIAtlas::GlyphImage& UIAtlas::GlyphRegion(const Glyph& glyph) {
    const GlyphKey key(glyph.face, glyph.index);
    if (m_asks && !m_glyphs.contains(key)) {
        static const GlyphImage standIn;  // placed when it is asked for outside a gathering
        return standIn;
    }
    const auto [entry, isNew] = m_glyphs.try_emplace(key);
    if (!isNew) return entry->second;
    const Timeline::Span timed(Timeline::Kind::Layout, "a glyph packed", kLongPart);
    if (const auto kept = m_fields.find(key); kept != m_fields.end()) {
        Paste(entry->second, kept->second);
    } else if (const auto ahead = m_fieldsAhead.find(key); ahead != m_fieldsAhead.end()) {
        Paste(entry->second, ahead->second);
        m_fields[key] = std::move(ahead->second);
        m_fieldsAhead.erase(ahead);
    } else {
        FontFace::DistanceField field = glyph.face->Render(glyph.index);
        Paste(entry->second, field.picture, field.box);
        m_fields[key] = Pack(std::move(field.picture), field.box);
    }
    return entry->second;
}

UIAtlas::GlyphsByFace UIAtlas::ByFace(const std::vector<Glyph>& glyphs,
                                      const std::function<bool(const GlyphKey&)>& wanted) {
    GlyphsByFace byFace;
    for (const Glyph& glyph : glyphs) {
        if (wanted(GlyphKey(glyph.face, glyph.index))) byFace[glyph.face].push_back(glyph.index);
    }
    for (auto& [face, indices] : byFace) {
        std::ranges::sort(indices);
        indices.erase(std::ranges::unique(indices).begin(), indices.end());
    }
    return byFace;
}

std::vector<UIAtlas::Field> UIAtlas::PackAll(std::vector<FontFace::DistanceField>& fields) {
    std::vector<Field> packed(fields.size());
    Workers::ForEach(fields.size(), [&](size_t i) { packed[i] = Pack(std::move(fields[i].picture), fields[i].box); });
    return packed;
}

// A glyph's picture is made ready for its page on the workers, and goes onto the page here, each in its turn: first
// those whose fields are kept, as they are listed, then the others by face and index, those rendered ahead among those
// rendered now, so that the pages come out the same whichever way a field came.
void UIAtlas::PrepareGlyphs(const std::vector<Glyph>& glyphs) {
    const Timeline::Span timed(Timeline::Kind::Layout, "glyphs made ahead", kLongPart);
    struct Pasting {
        GlyphKey key;
        const Field* field = nullptr;                       // kept or rendered ahead
        const FontFace::DistanceField* rendered = nullptr;  // or rendered now
        Bitmap onThePage;                                   // empty for a glyph that draws nothing
    };
    std::vector<Pasting> pastings;
    std::set<GlyphKey> listed;
    std::vector<Glyph> fresh;
    for (const Glyph& glyph : glyphs) {
        const GlyphKey key(glyph.face, glyph.index);
        if (m_glyphs.contains(key) || listed.contains(key)) continue;
        if (const auto kept = m_fields.find(key); kept != m_fields.end()) {
            pastings.push_back({key, &kept->second});
            listed.insert(key);
        } else {
            fresh.push_back(glyph);
        }
    }
    const GlyphsByFace byFace = ByFace(fresh, [](const GlyphKey&) { return true; });
    std::vector<std::vector<uint32_t>> unrendered(byFace.size());
    std::vector<std::vector<FontFace::DistanceField>> fields(byFace.size());
    for (size_t faceNumber = 0; const auto& [face, indices] : byFace) {
        for (const uint32_t index : indices) {
            if (!m_fieldsAhead.contains(GlyphKey(face, index))) unrendered[faceNumber].push_back(index);
        }
        fields[faceNumber] = face->RenderAll(unrendered[faceNumber]);
        for (size_t i = 0, rendered = 0; i < indices.size(); ++i) {
            const GlyphKey key(face, indices[i]);
            const auto ahead = m_fieldsAhead.find(key);
            if (ahead != m_fieldsAhead.end()) {
                pastings.push_back({key, &ahead->second});
            } else {
                pastings.push_back({key, nullptr, &fields[faceNumber][rendered++]});
            }
        }
        ++faceNumber;
    }
    Workers::ForEach(pastings.size(), [&](size_t i) {
        Pasting& pasting = pastings[i];
        pasting.onThePage = OnAPage(pasting.field ? Unpacked(*pasting.field) : pasting.rendered->picture);
    });
    for (const Pasting& pasting : pastings) {
        GlyphImage& entry = m_glyphs[pasting.key];
        if (pasting.onThePage.bytes.empty()) continue;  // a space
        entry = {Place(pasting.onThePage), pasting.field ? pasting.field->box : pasting.rendered->box};
    }
    for (size_t faceNumber = 0; const auto& [face, indices] : byFace) {
        for (const uint32_t index : indices) {
            if (const auto ahead = m_fieldsAhead.find(GlyphKey(face, index)); ahead != m_fieldsAhead.end()) {
                m_fields[ahead->first] = std::move(ahead->second);
                m_fieldsAhead.erase(ahead);
            }
        }
        std::vector<Field> packed = PackAll(fields[faceNumber]);
        for (size_t i = 0; i < packed.size(); ++i) {
            m_fields[GlyphKey(face, unrendered[faceNumber][i])] = std::move(packed[i]);
        }
        ++faceNumber;
    }
}

void UIAtlas::RenderGlyphsAhead(const std::vector<Glyph>& glyphs) {
    const auto wanted = [this](const GlyphKey& key) {
        return !m_glyphs.contains(key) && !m_fields.contains(key) && !m_fieldsAhead.contains(key);
    };
    for (const auto& [face, indices] : ByFace(glyphs, wanted)) {
        std::vector<FontFace::DistanceField> fields = face->RenderAll(indices);
        std::vector<Field> packed = PackAll(fields);
        for (size_t i = 0; i < indices.size(); ++i) m_fieldsAhead[GlyphKey(face, indices[i])] = std::move(packed[i]);
    }
}

bool UIAtlas::HasGlyph(const Glyph& glyph) const { return m_glyphs.contains(GlyphKey(glyph.face, glyph.index)); }

UIAtlas::Field UIAtlas::Pack(Bitmap&& alpha, const Rect& box) {
    Field field{.width = alpha.width, .height = alpha.height, .box = box};
    std::vector<uint8_t>& rows = alpha.bytes;
    if (rows.empty()) return field;
    const size_t width = static_cast<size_t>(alpha.width);
    for (size_t at = rows.size() - 1; at >= width; --at) rows[at] -= rows[at - width];
    const Bytes packed = Compression::LzfCompress(BytesView(reinterpret_cast<const char*>(rows.data()), rows.size()));
    field.packed = packed;  // a copy of its own size: the packer leaves room to spare
    return field;
}

Bitmap UIAtlas::OnAPage(const Bitmap& alpha) {
    if (alpha.bytes.empty()) return {};  // a space: it draws nothing
    Bitmap picture(alpha.width, alpha.height);
    for (size_t pixel = 0; pixel < alpha.bytes.size(); ++pixel) {
        std::fill_n(picture.bytes.begin() + static_cast<std::ptrdiff_t>(pixel * 4), 3, UINT8_MAX);
        picture.bytes[pixel * 4 + 3] = alpha.bytes[pixel];
    }
    return AtlasPictures::Extrude(picture);
}

Bitmap UIAtlas::Unpacked(const Field& field) {
    if (field.packed.empty()) return {};
    Bitmap alpha(field.width, field.height, PixelFormat::Gray);
    Compression::LzfDecompressInto(field.packed, alpha.bytes);
    const size_t width = static_cast<size_t>(field.width);
    for (size_t at = width; at < alpha.bytes.size(); ++at) alpha.bytes[at] += alpha.bytes[at - width];
    return alpha;
}

void UIAtlas::Paste(GlyphImage& entry, const Bitmap& alpha, const Rect& box) {
    if (alpha.bytes.empty()) return;  // a space: it draws nothing
    entry = {Place(OnAPage(alpha)), box};
}

void UIAtlas::Paste(GlyphImage& entry, const Field& field) { Paste(entry, Unpacked(field), field.box); }

const AtlasRegion& UIAtlas::White() {
    if (!m_white.texture && m_asks) {
        // Placed only once asked for outside a gathering, where it would have gone.
        static const AtlasRegion standIn{Texture::White(), Rect(0, 0, 1, 1)};
        return standIn;
    }
    if (!m_white.texture) {
        Bitmap pixel(1, 1);
        pixel.SetPixel(0, 0, Color::kWhite);
        m_white = Add(pixel);
    }
    return m_white;
}

int UIAtlas::RowsOfPages() const {
    int rows = 0;
    for (const Ref<Texture>& page : m_pages) rows += page->Height();
    return rows;
}

void UIAtlas::Compact() {
    ++m_framesSincePacked;
    const bool isLost = std::ranges::any_of(m_pages, [](const Ref<Texture>& page) { return page->IsLost(); });
    const bool anew = std::exchange(m_packAnew, false);
    const bool overfull = RowsOfPages() > kMostRowsOfPages;
    if (!overfull && !isLost && !anew) return;
    const Timeline::Span timed(Timeline::Kind::Layout, "the atlas packed anew");
    const int generation = m_generation + 1;
    // Pages that fill up long after the last packing hold the pictures of screens gone since, which packing again
    // drops.
    const bool crowded = overfull && m_framesSincePacked < kFramesOfACrowdedPage;
    const int pageHeight = anew      ? kFirstPageHeight
                           : crowded ? std::min(m_pageHeight + kPageGrowth, kPageWidth)
                                     : m_pageHeight;
    // Meshes not yet built again, such as those of hidden screens, still hold the old pages, but none draws from them:
    // each is built again for the new generation before it is drawn. Their pixels go now, before the new pages come.
    for (const Ref<Texture>& page : m_pages) page->LetGoOfCanvas();
    std::map<GlyphKey, Field> fields = std::move(m_fields);
    std::map<GlyphKey, Field> fieldsAhead = std::move(m_fieldsAhead);
    *this = UIAtlas();
    m_fields = std::move(fields);
    m_fieldsAhead = std::move(fieldsAhead);
    m_generation = generation;
    m_pageHeight = pageHeight;
}

AtlasRegion UIAtlas::Add(const Bitmap& picture) { return Place(AtlasPictures::Extrude(picture)); }

AtlasRegion UIAtlas::Place(const Bitmap& padded) {
    const auto [page, corner] = Allocate({padded.width, padded.height});
    m_pages[page]->Paste(padded, corner.x, corner.y);
    const Vector2 pixel = 1.0f / Vector2(kPageWidth, m_pages[page]->Height());
    return {m_pages[page], Rect(Vector2(corner + 1) * pixel, Vector2(padded.width - 2, padded.height - 2) * pixel)};
}

/// Finds the lowest room on the first page that has room, after starting a new one if none has.
std::pair<size_t, Vector2Int> UIAtlas::Allocate(Vector2Int size) {
    const auto lowest = [&](size_t page) -> std::optional<std::pair<size_t, int>> {
        const std::vector<Span>& skyline = m_skylines[page];
        std::optional<std::pair<size_t, int>> best;  // first span and top of the room
        for (size_t first = 0; first < skyline.size() && skyline[first].x + size.x <= kPageWidth; ++first) {
            int top = 0;
            for (size_t span = first; span < skyline.size() && skyline[span].x < skyline[first].x + size.x; ++span) {
                top = std::max(top, skyline[span].bottom);
            }
            if (top + size.y <= m_pages[page]->Height() && (!best || top < best->second)) best = {first, top};
        }
        return best;
    };
    size_t page = 0;
    std::optional<std::pair<size_t, int>> room;
    for (; page < m_pages.size() && !room; ++page) room = lowest(page);
    if (room) {
        --page;
    } else {
        const int height = m_pages.empty() ? m_pageHeight : std::clamp(size.y, kOverflowPageHeight, m_pageHeight);
        m_pages.push_back(Texture::CreateCanvas({kPageWidth, height}));
        m_skylines.push_back({{0, kPageWidth, 0}});
        room = lowest(page);
        if (!room) throw ArgumentError("A picture larger than a page of the atlas");
    }
    std::vector<Span>& skyline = m_skylines[page];
    const auto [first, top] = *room;
    const int left = skyline[first].x;
    const int right = left + size.x;
    // The new span covers those it lies on; the last of them may stick out on the right.
    size_t last = first;
    while (last < skyline.size() && skyline[last].x + skyline[last].width <= right) ++last;
    if (last < skyline.size() && skyline[last].x < right) {
        Span& rest = skyline[last];
        rest.width -= right - rest.x;
        rest.x = right;
    }
    skyline.erase(skyline.begin() + static_cast<ptrdiff_t>(first), skyline.begin() + static_cast<ptrdiff_t>(last));
    skyline.insert(skyline.begin() + static_cast<ptrdiff_t>(first), {left, size.x, top + size.y});
    // Neighbours at one height are one span.
    for (size_t span = 1; span < skyline.size();) {
        if (skyline[span - 1].bottom == skyline[span].bottom) {
            skyline[span - 1].width += skyline[span].width;
            skyline.erase(skyline.begin() + static_cast<ptrdiff_t>(span));
        } else {
            ++span;
        }
    }
    return {page, {left, top}};
}

}  // namespace engine
