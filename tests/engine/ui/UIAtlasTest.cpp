#include "engine/ui/draw/UIAtlas.h"

#include <ranges>
#include <thread>

#include "engine/render/Sprite.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "support/Testing.h"
#include "support/Trees.h"

using namespace engine;

namespace {

/// The pixels of a region.
Bitmap PixelsOf(const AtlasRegion& region) {
    const Texture& page = *region.texture;
    const Bitmap pixels = page.ReadBack();
    const Vector2 pageSize(float(page.Width()), float(page.Height()));
    const Vector2Int corner(glm::round(region.uv.Min() * pageSize));
    const Vector2Int size(glm::round(region.uv.Size() * pageSize));
    Bitmap cut(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) cut.SetPixel(x, y, pixels.Pixel(corner.x + x, corner.y + y));
    }
    return cut;
}

struct PackedPicture {
    AtlasRegion region;
    Vector2Int size;
    Color color;
};

/// A picture of one colour of its own, packed.
PackedPicture PackPictureOfOneColor(UIAtlas& atlas, Vector2Int size, int number) {
    const Color color = Color::FromBytes(uint8_t(number * 37), uint8_t(number * 11 + 40), uint8_t(255 - number), 255);
    Bitmap picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.SetPixel(x, y, color);
    }
    return {atlas.SpriteRegion(Sprite(New<Texture>(std::move(picture))), 1), size, color};
}

}  // namespace

// What a run's first screens ask of the atlas: a few tall pictures of different heights, and many glyphs, together
// some two thirds of a page. Shelves as high as each tall picture overflowed the page; packed low, they share one.
TEST(UIAtlas, FillsTheRoomBesideTallPicturesAndKeepsEveryPictureWhole) {
    UIAtlas atlas;
    std::vector<PackedPicture> packed;
    int number = 0;
    packed.push_back(PackPictureOfOneColor(atlas, {1, 1}, number++));
    for (const Vector2Int& size : {Vector2Int(130, 134), {160, 166}, {560, 38}, {190, 198}, {600, 600}, {16, 22}})
        packed.push_back(PackPictureOfOneColor(atlas, size, number++));
    for (int glyph = 0; glyph < 240; ++glyph)
        packed.push_back(PackPictureOfOneColor(atlas, {40 + glyph % 29, 50 + glyph % 19}, number++));

    const Ref<Texture> page = packed.front().region.texture;
    const Bitmap pixels = page->ReadBack();
    for (const PackedPicture& picture : packed) {
        SCOPED_TRACE(testing::Message() << picture.size.x << " x " << picture.size.y);
        ASSERT_EQ(picture.region.texture, page);
        const Vector2 corner = picture.region.uv.Min() * Vector2(float(page->Width()), float(page->Height()));
        EXPECT_NEAR(picture.region.uv.width * float(page->Width()), float(picture.size.x), 1e-3f);
        EXPECT_NEAR(picture.region.uv.height * float(page->Height()), float(picture.size.y), 1e-3f);
        // With the border that filtering reads, the picture is all there and nothing else has been drawn over it.
        int wrong = 0;
        for (int y = -1; y <= picture.size.y; ++y) {
            for (int x = -1; x <= picture.size.x; ++x)
                wrong += pixels.Pixel(RoundToInt(corner.x) + x, RoundToInt(corner.y) + y) != picture.color;
        }
        EXPECT_EQ(wrong, 0);
    }
    const int generation = atlas.Generation();
    atlas.Compact();
    EXPECT_EQ(atlas.Generation(), generation);
}

// A page that overflows keeps what it holds, and what the screens ask for next goes on a new page only where no page
// has room: an overflow packs nothing again.
TEST(UIAtlas, AnOverflowBeginsAPageAndKeepsThoseBefore) {
    UIAtlas atlas;
    int number = 0;
    // Three of these fill the bottom of a page of 2048 x 1024, and leave too few rows above them for a fourth.
    std::vector<PackedPicture> packed;
    for (; number < 3; ++number) packed.push_back(PackPictureOfOneColor(atlas, {590, 590}, number));
    const Ref<Texture> first = packed.front().region.texture;
    const PackedPicture overflow = PackPictureOfOneColor(atlas, {590, 590}, number++);
    const PackedPicture small = PackPictureOfOneColor(atlas, {200, 300}, number++);
    const int generation = atlas.Generation();
    for (int frame = 0; frame < 3; ++frame) atlas.Compact();
    EXPECT_EQ(atlas.Generation(), generation);

    ASSERT_NE(overflow.region.texture, first);
    EXPECT_EQ(overflow.region.texture->Height(), 592);
    EXPECT_EQ(small.region.texture, first);  // in the room left above the first three
    packed.push_back(overflow);
    packed.push_back(small);
    for (const PackedPicture& picture : packed) {
        SCOPED_TRACE(picture.color.r);
        const Bitmap pixels = PixelsOf(picture.region);
        EXPECT_EQ(pixels.Pixel(0, 0), picture.color);
        EXPECT_EQ(pixels.Pixel(picture.size.x - 1, picture.size.y - 1), picture.color);
    }
}

// Once the pages together are as high as a square one, everything is packed again as it is next asked for, and what
// still holds the old pages (a hidden screen's meshes, say) keeps none of their pixels alive: the pages of the new
// generation are made beside them.
TEST(UIAtlas, PagesLeftBehindByPackingAgainHoldNoPixels) {
    UIAtlas atlas;
    std::vector<Ref<Texture>> pages;
    int rows = 0;
    for (int number = 0; rows <= 2048; ++number) {
        const Ref<Texture> page = PackPictureOfOneColor(atlas, {590, 590}, number).region.texture;
        if (std::ranges::find(pages, page) == pages.end()) {
            pages.push_back(page);
            rows += page->Height();
        }
    }
    ASSERT_EQ(pages.size(), 3);
    const int generation = atlas.Generation();
    atlas.Compact();
    ASSERT_GT(atlas.Generation(), generation);
    for (const Ref<Texture>& page : pages) {
        EXPECT_TRUE(page->Pixels().bytes.empty());
        EXPECT_TRUE(page->IsLost());
    }
    const PackedPicture again = PackPictureOfOneColor(atlas, {590, 590}, 1);
    EXPECT_EQ(std::ranges::find(pages, again.region.texture), pages.end());
    EXPECT_EQ(again.region.texture->ReadBack().Pixel(300, 300), again.color);
}

// What overflows the pages holds the few pictures that the next screens add, and needs no page as high as the first.
TEST(UIAtlas, APageBegunByAnOverflowIsOnlyAsHighAsItsPictureNeeds) {
    for (const auto [pictureHeight, pageHeight] : {std::pair(40, 256), {254, 256}, {300, 302}, {590, 592}}) {
        SCOPED_TRACE(pictureHeight);
        UIAtlas atlas;
        int number = 0;
        // Eight of these, with their borders, fill a page of 2048 x 1024.
        const Ref<Texture> first = PackPictureOfOneColor(atlas, {510, 510}, number++).region.texture;
        for (; number < 8; ++number) ASSERT_EQ(PackPictureOfOneColor(atlas, {510, 510}, number).region.texture, first);
        ASSERT_EQ(first->Height(), 1024);
        const PackedPicture overflow = PackPictureOfOneColor(atlas, {600, pictureHeight}, number);
        ASSERT_NE(overflow.region.texture, first);
        EXPECT_EQ(overflow.region.texture->Height(), pageHeight);
        EXPECT_EQ(PixelsOf(overflow.region).Pixel(599, pictureHeight - 1), overflow.color);
    }
}

// Pages that fill up long after they were packed hold mostly the pictures of screens gone since, so everything is
// packed again on a page of the same height; pages that fill up soon after packing are too small for the screens on
// show, and the next pages are half as high again as the first, up to square ones.
TEST(UIAtlas, PagesGrowOnlyWhenTheyFillUpSoonAfterPacking) {
    UIAtlas atlas;
    int number = 0;
    // Three of these fill a page of 2048 x 1024, and seven the rows of a square one in three pages.
    const auto overflow = [&] {
        for (const int generation = atlas.Generation(); atlas.Generation() == generation; atlas.Compact()) {
            for (int picture = 0; picture < 4; ++picture) PackPictureOfOneColor(atlas, {590, 590}, number++);
        }
        return PackPictureOfOneColor(atlas, {590, 590}, number++).region.texture->Height();
    };
    // Frames shown before the pages fill up, and the height of the pages packed after.
    const std::pair<int, int> overflows[] = {{3600, 1024}, {3600, 1024}, {10, 1536},  {3600, 1536},
                                             {10, 2048},   {10, 2048},   {3600, 2048}};
    for (const auto& [frames, height] : overflows) {
        for (int frame = 0; frame < frames; ++frame) atlas.Compact();
        EXPECT_EQ(overflow(), height);
    }
}

// Once the screens that filled or grew the pages have gone, what is still asked for is packed again on a page as high
// as the first, rather than beside their pictures or on pages as tall as theirs.
TEST(UIAtlas, PacksAnewOnAPageOfTheFirstHeightOnceTheScreensHaveGone) {
    UIAtlas atlas;
    int number = 0;
    // Three of these fill a page of 2048 x 1024. Once their screens have gone, the next screens have the whole of a
    // page: theirs fit without an overflow.
    const PackedPicture gone = PackPictureOfOneColor(atlas, {590, 590}, number++);
    for (int picture = 0; picture < 2; ++picture) PackPictureOfOneColor(atlas, {590, 590}, number++);
    atlas.PackAnew();
    atlas.Compact();
    ASSERT_TRUE(gone.region.texture->IsLost());
    const int packed = atlas.Generation();
    for (int picture = 0; picture < 3; ++picture) PackPictureOfOneColor(atlas, {590, 590}, number++);
    atlas.Compact();
    ASSERT_EQ(atlas.Generation(), packed);
    // Pages that fill up soon after packing make the next ones taller.
    for (const int generation = atlas.Generation(); atlas.Generation() == generation; atlas.Compact()) {
        for (int picture = 0; picture < 4; ++picture) PackPictureOfOneColor(atlas, {590, 590}, number++);
    }
    const PackedPicture shown = PackPictureOfOneColor(atlas, {590, 590}, number++);
    ASSERT_EQ(shown.region.texture->Height(), 1536);
    atlas.Compact();
    const int generation = atlas.Generation();
    atlas.PackAnew();
    EXPECT_EQ(atlas.Generation(), generation);  // its regions hold for the rest of the frame
    atlas.Compact();
    EXPECT_GT(atlas.Generation(), generation);
    EXPECT_TRUE(shown.region.texture->IsLost());
    const PackedPicture again = PackPictureOfOneColor(atlas, {590, 590}, number++);
    EXPECT_EQ(again.region.texture->Height(), 1024);
    EXPECT_EQ(PixelsOf(again.region).Pixel(0, 589), again.color);
}

// Screens that needed a page and an overflow page leave both behind them: once they have gone, what is still asked
// for goes on one page of the first height.
TEST(UIAtlas, PacksAnewOnOnePageOnceTheScreensThatNeededTwoHaveGone) {
    UIAtlas atlas;
    int number = 0;
    // Three of these fill a page of 2048 x 1024, and a fourth begins an overflow page.
    for (int picture = 0; picture < 3; ++picture) PackPictureOfOneColor(atlas, {590, 590}, number++);
    const PackedPicture overflowed = PackPictureOfOneColor(atlas, {590, 590}, number++);
    atlas.Compact();
    const int generation = atlas.Generation();
    ASSERT_FALSE(overflowed.region.texture->IsLost());
    ASSERT_EQ(overflowed.region.texture->Height(), 592);  // the overflow page, as high as the first picture on it

    atlas.PackAnew();
    atlas.Compact();
    EXPECT_GT(atlas.Generation(), generation);
    EXPECT_TRUE(overflowed.region.texture->IsLost());
    const PackedPicture again = PackPictureOfOneColor(atlas, {590, 590}, number++);
    EXPECT_EQ(again.region.texture->Height(), 1024);
    EXPECT_EQ(PixelsOf(again.region).Pixel(0, 589), again.color);
}

// Packing everything again once the pages have filled up keeps each glyph's distance field, packed, rather than
// rendering it again: the glyphs come back on the new pages as the font renders them, in their boxes, whichever way
// they were asked for (the last only ever one by one).
TEST(UIAtlas, GlyphsPackedAgainAreAsTheFontRendersThem) {
    UIAtlas atlas;
    const Ref<Font> font = Font::Default();
    const std::vector<Glyph> glyphs{font->GlyphFor(U'鲨'), font->GlyphFor(U'g'), font->GlyphFor(U' '),
                                    font->GlyphFor(U'8'),  font->GlyphFor(U'|'), font->GlyphFor(U'鱼')};
    const auto expectAsRendered = [&](const char* when) {
        for (size_t i = 0; i < glyphs.size(); ++i) {
            SCOPED_TRACE(testing::Message() << when << ", glyph " << i);
            const FontFace::DistanceField rendered = glyphs[i].face->Render(glyphs[i].index);
            const UIAtlas::GlyphImage& packed = atlas.GlyphRegion(glyphs[i]);
            ASSERT_EQ(!packed.region.texture, rendered.picture.bytes.empty());
            if (!packed.region.texture) continue;  // a space draws nothing
            EXPECT_EQ(packed.box, rendered.box);
            const Bitmap pixels = PixelsOf(packed.region);
            EXPECT_EQ(pixels.width, rendered.picture.width);
            EXPECT_EQ(pixels.height, rendered.picture.height);
            // White, with the field's alpha.
            std::vector<uint8_t> white;
            for (const uint8_t alpha : rendered.picture.bytes) white.insert(white.end(), {255, 255, 255, alpha});
            EXPECT_EQ(pixels.bytes, white);
        }
    };
    atlas.PrepareGlyphs({glyphs.begin(), glyphs.end() - 1});
    expectAsRendered("first");
    const Ref<Texture> firstPage = atlas.GlyphRegion(glyphs[0]).region.texture;

    for (int number = 0; atlas.Generation() == 0; ++number) {
        PackPictureOfOneColor(atlas, {590, 590}, number);
        atlas.Compact();
    }
    atlas.PrepareGlyphs({glyphs[0], glyphs[2]});
    EXPECT_NE(atlas.GlyphRegion(glyphs[0]).region.texture, firstPage);
    expectAsRendered("packed again");
}

// Glyphs rendered ahead for a screen to come go on no page until a screen needs them, and then where they would have
// gone had they been rendered then, whether asked for together or one by one: the pages come out the same to the byte.
TEST(UIAtlas, GlyphsRenderedAheadGoOnThePagesWhereTheyWouldHaveGone) {
    const Ref<Font> font = Font::Default();
    const auto glyphsOf = [&](std::u32string_view text) {
        std::vector<Glyph> glyphs;
        for (const char32_t character : text) glyphs.push_back(font->GlyphFor(character));
        return glyphs;
    };
    const std::vector<Glyph> earlier = glyphsOf(U"鲨鱼");   // on a page before, as a screen before would leave them
    const std::vector<Glyph> ahead = glyphsOf(U"海g8|鲸");  // rendered ahead, the last never asked for
    const std::vector<Glyph> asked = glyphsOf(U"8鱼豚g 海");
    const Glyph alone = font->GlyphFor(U'|');
    const auto fill = [&](UIAtlas& atlas, bool renderAhead) {
        PackPictureOfOneColor(atlas, {30, 50}, 1);
        atlas.PrepareGlyphs(earlier);
        if (renderAhead) {
            atlas.RenderGlyphsAhead(ahead);
            for (const Glyph& glyph : ahead) EXPECT_FALSE(atlas.HasGlyph(glyph));
        }
        PackPictureOfOneColor(atlas, {20, 10}, 2);
        atlas.PrepareGlyphs(asked);
        atlas.GlyphRegion(alone);
    };
    UIAtlas now;
    UIAtlas before;
    fill(now, false);
    fill(before, true);
    for (const Glyph& glyph : ahead) EXPECT_EQ(before.HasGlyph(glyph), glyph.index != font->GlyphFor(U'鲸').index);
    std::vector<Glyph> shown = asked;
    shown.push_back(alone);
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        const UIAtlas::GlyphImage& rendered = now.GlyphRegion(shown[i]);
        const UIAtlas::GlyphImage& renderedAhead = before.GlyphRegion(shown[i]);
        EXPECT_EQ(renderedAhead.box, rendered.box);
        EXPECT_EQ(renderedAhead.region.uv, rendered.region.uv);
        ASSERT_EQ(!renderedAhead.region.texture, !rendered.region.texture);
        if (rendered.region.texture) {
            EXPECT_EQ(renderedAhead.region.texture->ReadBack().bytes, rendered.region.texture->ReadBack().bytes);
        }
    }
}

// Glyphs of several faces asked for together go onto the pages face by face in the order of the faces' files, whichever
// face was opened first and wherever it lies in memory: in that order, the pages and every screen drawn from them come
// out the same in every run.
TEST(UIAtlas, GlyphsOfSeveralFacesGoOnThePagesInTheOrderOfTheFacesFiles) {
    const FontFace& later = FontFace::Open("wqy/wqy-microhei.ttc");
    const FontFace& earlier = FontFace::Open("comfortaa/Comfortaa-Bold.ttf");
    ASSERT_LT(earlier.Path(), later.Path());
    const Glyph fish{&later, later.IndexOf(U'鱼')};
    const Glyph eight{&earlier, earlier.IndexOf(U'8')};
    ASSERT_NE(fish.index, 0u);
    ASSERT_NE(eight.index, 0u);
    UIAtlas atlas;
    atlas.PrepareGlyphs({fish, eight});
    const AtlasRegion first = atlas.GlyphRegion(eight).region;
    const AtlasRegion second = atlas.GlyphRegion(fish).region;
    ASSERT_EQ(first.texture, second.texture);
    EXPECT_EQ(first.uv.Min().y, second.uv.Min().y);
    EXPECT_LT(first.uv.Min().x, second.uv.Min().x);
}

// A sprite is packed without the clear margin round its picture, but for the one pixel beside it that filtering
// reads, and says which part of its rectangle that is; a picture with no such margin is packed whole.
TEST(UIAtlas, TrimsTheClearMarginOfASpriteButThePixelThatFilteringReads) {
    struct Case {
        const char* name;
        Vector2Int inkLow, inkHigh;  // the corners of the visible pixels, both inside; none for a clear picture
        Vector2Int keptLow, keptSize;
    };
    const Vector2Int size(40, 20);
    const Case cases[] = {
        {"margin all round", {10, 4}, {19, 9}, {9, 3}, {12, 8}},
        {"against the left and lower edges", {0, 0}, {5, 6}, {0, 0}, {7, 8}},
        {"wholly visible", {0, 0}, {39, 19}, {0, 0}, {40, 20}},
        {"one pixel short of the edges", {1, 1}, {38, 18}, {0, 0}, {40, 20}},
        {"wholly clear", {1, 1}, {0, 0}, {0, 0}, {40, 20}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        UIAtlas atlas;
        Bitmap picture(size.x, size.y);
        for (int y = test.inkLow.y; y <= test.inkHigh.y; ++y) {
            for (int x = test.inkLow.x; x <= test.inkHigh.x; ++x) {
                picture.SetPixel(x, y, Color::FromBytes(uint8_t(x * 6), uint8_t(y * 12), 90, uint8_t(100 + x)));
            }
        }
        const Bitmap source = picture;
        const TrimmedRegion trimmed = atlas.TrimmedSpriteRegion(Sprite(New<Texture>(std::move(picture))), 1);
        const Vector2 whole(size);
        EXPECT_EQ(trimmed.part, Rect(Vector2(test.keptLow) / whole, Vector2(test.keptSize) / whole));

        const Ref<Texture>& page = trimmed.region.texture;
        const Vector2 pagePixels(float(page->Width()), float(page->Height()));
        EXPECT_NEAR(trimmed.region.uv.width * pagePixels.x, float(test.keptSize.x), 1e-3f);
        EXPECT_NEAR(trimmed.region.uv.height * pagePixels.y, float(test.keptSize.y), 1e-3f);
        const Vector2Int corner(glm::round(trimmed.region.uv.Min() * pagePixels));
        const Bitmap pixels = page->ReadBack();
        int wrong = 0;
        for (int y = 0; y < test.keptSize.y; ++y) {
            for (int x = 0; x < test.keptSize.x; ++x) {
                const Color shown = pixels.Pixel(corner.x + x, corner.y + y);
                const Color expected = source.Pixel(test.keptLow.x + x, test.keptLow.y + y);
                // Clear pixels take a visible neighbour's colour; only their clearness counts.
                wrong += expected.a == 0 ? shown.a != 0 : shown != expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A sprite's region says where filtering reads only wholly opaque pixels: a pixel in from the box about its centre that
// holds no clear or faded pixel, narrowed alike on every side from the centre's row and column. A picture whose centre
// is not opaque says nothing.
TEST(UIAtlas, KnowsWhereASpriteIsWhollyOpaqueAboutItsCentre) {
    struct Case {
        const char* name;
        int cornerCut;         // pixels faded at each corner, along both edges
        int centreAlpha;       // of the centre pixel
        Vector2Int low, size;  // of the opaque pixels that filtering alone reads, none for a size of 0
    };
    const Vector2Int size(40, 20);
    const Case cases[] = {
        {"wholly opaque", 0, 255, {1, 1}, {38, 18}},
        {"round corners", 3, 255, {3, 3}, {34, 14}},
        {"faded centre", 0, 254, {0, 0}, {0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        UIAtlas atlas;
        Bitmap picture(size.x, size.y);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const int fromCorner = std::min(x, size.x - 1 - x) + std::min(y, size.y - 1 - y);
                picture.SetPixel(x, y, Color::FromBytes(20, 60, 90, uint8_t(fromCorner < test.cornerCut ? 128 : 255)));
            }
        }
        picture.SetPixel(size.x / 2, size.y / 2, Color::FromBytes(20, 60, 90, uint8_t(test.centreAlpha)));
        const AtlasRegion region = atlas.SpriteRegion(Sprite(New<Texture>(std::move(picture))), 1);
        const Vector2 uvPerPixel = region.uv.Size() / Vector2(size);
        const Rect pixels = region.opaqueUv.width > 0 ? Rect((region.opaqueUv.Min() - region.uv.Min()) / uvPerPixel,
                                                             region.opaqueUv.Size() / uvPerPixel)
                                                      : Rect();
        EXPECT_TRUE(Near(pixels, Rect(Vector2(test.low), Vector2(test.size))));
    }
}

// Sprites made ready together on the workers go onto the pages where and in the order they would have gone had each
// been made ready as it was asked for, to the byte: whole or without their margin, halved, cut from a part of a
// picture, packed, asked for twice, or too large to pack. While they are gathered, nothing goes on a page, and a
// picture still to be painted is left to be painted where its painting allows, when it is asked for.
TEST(UIAtlas, SpritesPreparedTogetherGoOnThePagesAsTheyWouldHaveGone) {
    const auto picture = [](Vector2Int size, int margin, int seed) {
        Bitmap pixels(size.x, size.y);
        for (int y = margin; y < size.y - margin; ++y) {
            for (int x = margin; x < size.x - margin; ++x) {
                const int edge = std::min({x - margin, y - margin, size.x - 1 - margin - x, size.y - 1 - margin - y});
                pixels.SetPixel(x, y,
                                Color::FromBytes(uint8_t(x * 7 + seed), uint8_t(y * 5), uint8_t(seed * 3),
                                                 uint8_t(edge < 2 ? 90 : 255)));
            }
        }
        return pixels;
    };
    struct Ask {
        Ref<Sprite> sprite;
        float shrink;
        bool trimmed;
    };
    struct Asks {
        std::vector<Ask> list;
        Ref<Texture> unpainted;
        std::thread::id paintedOn;
    };
    const auto makeAsks = [&](Asks& asks) {
        const auto whole = [](const Ref<Texture>& texture) { return New<Sprite>(texture); };
        const Ref<Texture> sheet = New<Texture>(picture({120, 80}, 0, 1));
        asks.unpainted = Texture::CreatePacked(
            {40, 40},
            [&] {
                asks.paintedOn = std::this_thread::get_id();
                return picture({40, 40}, 6, 9);
            },
            /*ahead=*/false);
        asks.list = {
            {whole(New<Texture>(picture({64, 48}, 0, 2))), 1, false},
            {whole(New<Texture>(picture({64, 48}, 10, 3))), 1, true},
            {whole(New<Texture>(picture({64, 48}, 0, 4))), 1, true},
            {whole(Texture::CreatePacked(picture({200, 150}, 12, 5))), 2.5f, true},
            {whole(Texture::CreatePacked(picture({90, 90}, 0, 6))), 4, false},
            {New<Sprite>(sheet, Rect(30, 20, 50, 40)), 1, false},
            {New<Sprite>(sheet, Rect(30, 20, 50, 40)), 1, true},
            {whole(New<Texture>(picture({1300, 10}, 0, 7))), 1, false},
            {whole(asks.unpainted), 1, true},
        };
    };
    const auto askAll = [](UIAtlas& atlas, const std::vector<Ask>& asks) {
        std::vector<TrimmedRegion> regions;
        for (const Ask& ask : asks) {
            regions.push_back(ask.trimmed ? atlas.TrimmedSpriteRegion(*ask.sprite, ask.shrink)
                                          : TrimmedRegion{atlas.SpriteRegion(*ask.sprite, ask.shrink)});
        }
        regions.push_back({atlas.White()});
        return regions;
    };
    Asks one;
    makeAsks(one);
    UIAtlas asked;
    const std::vector<TrimmedRegion> expected = askAll(asked, one.list);

    Asks other;
    makeAsks(other);
    UIAtlas prepared;
    prepared.PrepareSprites([&] {
        for (const Ask& ask : std::views::reverse(other.list)) {
            ask.trimmed ? (void)prepared.TrimmedSpriteRegion(*ask.sprite, ask.shrink)
                        : (void)prepared.SpriteRegion(*ask.sprite, ask.shrink);
        }
        prepared.SpriteRegion(*other.list.front().sprite, 1);
        prepared.White();
    });
    EXPECT_TRUE(other.unpainted->IsUnpainted());
    const std::vector<TrimmedRegion> shown = askAll(prepared, other.list);
    EXPECT_EQ(other.paintedOn, std::this_thread::get_id());
    const Ref<Texture>& page = expected.back().region.texture;
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].part, expected[i].part);
        EXPECT_EQ(shown[i].region.uv, expected[i].region.uv);
        EXPECT_EQ(shown[i].region.opaqueUv, expected[i].region.opaqueUv);
        EXPECT_EQ(shown[i].region.texture == shown.back().region.texture, expected[i].region.texture == page);
    }
    EXPECT_EQ(shown.back().region.texture->ReadBack().bytes, page->ReadBack().bytes);
}
