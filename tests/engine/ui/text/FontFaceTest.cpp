#include "engine/ui/text/FontFace.h"

#include "engine/ui/text/Font.h"
#include "support/Testing.h"

using namespace engine;

// Many glyphs are made on the worker threads at once, each with a face of its own; they must come out as one thread
// makes them, each in its own place.
TEST(FontFace, GlyphsMadeTogetherMatchThoseMadeOneByOne) {
    const Ref<Font> font = Font::Default();
    std::vector<uint32_t> indices;
    const FontFace* face = nullptr;
    for (const char32_t character : std::u32string(U"鲨鱼吃小鱼海浪鲨")) {
        const Glyph glyph = font->GlyphFor(character);
        if (!face) face = glyph.face;
        ASSERT_EQ(glyph.face, face);
        indices.push_back(glyph.index);
    }
    const std::vector<FontFace::DistanceField> together = face->RenderAll(indices);
    ASSERT_EQ(together.size(), indices.size());
    for (size_t i = 0; i < indices.size(); ++i) {
        SCOPED_TRACE(i);
        const FontFace::DistanceField alone = face->Render(indices[i]);
        EXPECT_EQ(together[i].picture.width, alone.picture.width);
        EXPECT_EQ(together[i].picture.height, alone.picture.height);
        EXPECT_TRUE(together[i].picture.bytes == alone.picture.bytes);
        EXPECT_EQ(together[i].box.Min(), alone.box.Min());
    }
    EXPECT_FALSE(together[0].picture.bytes.empty());
    EXPECT_TRUE(together[0].picture.bytes == together[7].picture.bytes);
}
