#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/draw/AtlasPictures.h"
#include "engine/ui/text/FontFace.h"

namespace engine {

class Sprite;
struct Glyph;

/// A part of a texture.
struct AtlasRegion {
    Ref<Texture> texture;
    Rect uv;
    /// Where filtering reads only wholly opaque pixels, in the texture's coordinates; empty where that is not known.
    Rect opaqueUv;
};

/// A sprite's region without the clear margin round its picture, which would cost blending and show nothing.
struct TrimmedRegion {
    AtlasRegion region;
    Rect part{0, 0, 1, 1};  // of the sprite's rectangle that the region shows, in shares of its width and height
};

/// Packs the sprites and glyphs that are on screen into one texture, so that a whole screen is a few draw calls. A
/// sprite is stored at about the size it is shown, which stands in for mipmaps. Each picture goes as low on the page as
/// it fits, on top of those already there, on the first page with room for it, so that the glyphs fill the room beside
/// a tall sprite. What no page has room for goes on a new page, only as high as it needs, a quarter of the first at the
/// least: an overflow costs the frame only its own pictures. Once the pages together are higher than a square one, or
/// the driver has lost a page, everything is dropped and packed again as it is asked for. Pages that fill up long
/// after they were packed are full of the pictures of screens gone since, and the new one is as high as the first was;
/// pages that fill up within a couple of seconds are too small for the screens on show, and the new one is half as
/// high again, up to a square one. The software driver keeps each page in main memory, and a run's screens, with the
/// glyphs of their hidden labels, fit in half a square one. Each glyph's distance field is kept, its alpha
/// alone and packed, for as long as the atlas lives: packing again pastes the glyphs anew rather than rendering them
/// again, which cost the frame that packs them a hundred milliseconds or more of the workers' time.
class UIAtlas {
public:
    struct GlyphImage {
        AtlasRegion region;
        Rect box;  // in ems from the pen; empty for a glyph that draws nothing
    };

    static UIAtlas& Shared();

    /// `shrink` is how many of the sprite's pixels fall on one of the screen. A very large one keeps its own texture.
    AtlasRegion SpriteRegion(const Sprite& sprite, float shrink);
    /// The same without the margin in which every pixel is clear, all but the one pixel beside the visible ones that
    /// filtering reads: drawn over the matching part of the sprite's rectangle, it looks the same.
    TrimmedRegion TrimmedSpriteRegion(const Sprite& sprite, float shrink);
    const GlyphImage& GlyphRegion(const Glyph& glyph);
    /// Makes ready on the workers, all at once, the pictures of the sprites that `asking` asks for and that the atlas
    /// lacks, as a screen that first shows many of them needs them together: each is cut from its texture, halved and
    /// given its neighbours' colours there. Each still goes onto a page only when it is asked for again, where and in
    /// the order it would have gone, so that the pages come out the same. While `asking` runs, the atlas places
    /// nothing: what it gives back only stands in for a region. A sprite whose texture still waits for its painting
    /// is left to be made ready when it is asked for. What is not asked for again goes at ForgetPrepared.
    void PrepareSprites(const std::function<void()>& asking);
    void ForgetPrepared();
    /// Makes the glyphs that the atlas lacks, all at once on the worker threads.
    void PrepareGlyphs(const std::vector<Glyph>& glyphs);
    /// Renders ahead, on the worker threads, the distance fields of the glyphs that the atlas lacks, for a screen to
    /// come, but puts none on a page: each goes there when a screen first needs it, where it would have gone had it
    /// been rendered then, so that what the screens show is the same.
    void RenderGlyphsAhead(const std::vector<Glyph>& glyphs);
    /// Whether the glyph is made, so that a text that shows it makes nothing.
    bool HasGlyph(const Glyph& glyph) const;
    const AtlasRegion& White();

    /// Changes whenever the regions given out so far cease to be valid.
    int Generation() const { return m_generation; }
    /// Call once a frame, before anything is drawn.
    void Compact();
    /// For when the screens that filled the pages have gone: every page goes at the next Compact, and what is asked for
    /// from then on is packed on a page of the first height. Pages that the screens gone had needed would otherwise
    /// stay, full of pictures that nothing shows, and the next screens' pictures would go on pages of their own.
    void PackAnew() { m_packAnew = true; }

private:
    /// A stretch of the last page's width, filled from the top down to `bottom`.
    struct Span {
        int x = 0;
        int width = 0;
        int bottom = 0;
    };
    using SpriteKey = std::tuple<uint64_t, int, int, int, int, int>;  // texture, rectangle, halvings
    using GlyphKey = std::pair<const void*, uint32_t>;                // face, index

    /// A rendered distance field, white but for its alpha, which alone is kept, packed: each row goes as its difference
    /// from the one below, which in a field that changes smoothly is small and much the same along the row, and packs
    /// into some half the bytes.
    struct Field {
        int width = 0;
        int height = 0;
        std::string packed;  // empty for a glyph that draws nothing
        Rect box;
    };

    /// A sprite's picture made ready for a page: its clear pixels given the colours of their neighbours, and where it
    /// is opaque, for a region of the whole picture; for one without its clear margin, the part kept.
    struct ReadyPicture {
        Bitmap picture;
        std::optional<AtlasPictures::PixelBox> opaque;  // of a whole one
        std::optional<AtlasPictures::PixelBox> kept;    // of a trimmed one, in the whole; none for all of it
        Vector2Int wholeSize{0, 0};
    };
    /// A sprite asked for while the atlas gathers what to prepare.
    using ReadyKey = std::pair<SpriteKey, bool>;  // trimmed or whole
    struct Ask {
        ReadyKey key;
        Ref<Texture> texture;
        Rect rect;
        int halvings = 0;
    };

    /// The sprite's picture at so many halvings, or nothing when the atlas does not keep it.
    static std::optional<Bitmap> PackablePicture(const Texture& texture, const Rect& rect, int halvings);
    static ReadyPicture ReadyWhole(Bitmap picture);
    /// Nothing when every pixel is clear or none of its margin is, which leaves the whole picture's region.
    static std::optional<ReadyPicture> ReadyTrimmed(const Bitmap& picture);
    /// Whether the atlas only notes what is asked of it, and the placeholder that it gives back meanwhile.
    bool Gathers(const Sprite& sprite, int halvings, bool trimmed);
    /// The picture made ready ahead for this key, taken out of those waiting, or made ready now.
    std::optional<ReadyPicture> TakeReady(const ReadyKey& key, const Sprite& sprite, int halvings);
    AtlasRegion AddSprite(const ReadyPicture& ready);
    static int Halvings(float shrink);
    static SpriteKey KeyOf(const Texture& texture, const Rect& rect, int halvings);
    static Field Pack(Bitmap&& alpha, const Rect& box);
    static std::vector<Field> PackAll(std::vector<FontFace::DistanceField>& fields);
    /// Faces in the order of their files, not of where they lie in memory, which changes from run to run.
    struct FaceOrder {
        bool operator()(const FontFace* a, const FontFace* b) const { return a->Path() < b->Path(); }
    };
    using GlyphsByFace = std::map<const FontFace*, std::vector<uint32_t>, FaceOrder>;

    /// The indices of those glyphs that `wanted` says yes to, by face, each once and in order.
    static GlyphsByFace ByFace(const std::vector<Glyph>& glyphs, const std::function<bool(const GlyphKey&)>& wanted);
    /// Adds the glyph to the page, from its field's alpha.
    void Paste(GlyphImage& entry, const Bitmap& alpha, const Rect& box);
    void Paste(GlyphImage& entry, const Field& field);
    /// A glyph's picture as its page holds it, from its field's alpha: white, its edges extruded; empty for a space.
    static Bitmap OnAPage(const Bitmap& alpha);
    /// A kept field's alpha.
    static Bitmap Unpacked(const Field& field);
    AtlasRegion Add(const Bitmap& picture);
    /// Puts a picture whose edges are extruded onto a page.
    AtlasRegion Place(const Bitmap& padded);
    /// The page and the corner.
    std::pair<size_t, Vector2Int> Allocate(Vector2Int size);
    int RowsOfPages() const;

    std::vector<Ref<Texture>> m_pages;
    std::vector<std::vector<Span>> m_skylines;  // of each page, left to right, across its whole width
    std::map<SpriteKey, AtlasRegion> m_sprites;
    std::map<SpriteKey, TrimmedRegion> m_trimmedSprites;
    std::map<GlyphKey, GlyphImage> m_glyphs;
    std::map<GlyphKey, Field> m_fields;       // outlives a packing again
    std::map<GlyphKey, Field> m_fieldsAhead;  // rendered ahead, on no page yet; outlives a packing again
    std::map<ReadyKey, std::optional<ReadyPicture>> m_ready;  // made ready ahead; none for one not packable
    std::vector<Ask>* m_asks = nullptr;                       // while PrepareSprites gathers
    AtlasRegion m_white;
    int m_generation = 0;
    static constexpr int kFirstPageHeight = 1024;  // pixels; a page is 2048 wide
    int m_pageHeight = kFirstPageHeight;
    bool m_packAnew = false;
    int m_framesSincePacked = 0;  // calls of Compact since the pages were last packed anew
};

}  // namespace engine
