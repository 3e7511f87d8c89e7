#include "engine/ui/text/FontFace.h"

#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "engine/platform/WorkCache.h"
#include "engine/ui/text/Font.h"
#include "support/Testing.h"

using namespace engine;

// Many glyphs are made on the worker threads at once, each with a face of its own; they must come out as one thread
// makes them, each in its own place.
TEST(FontFace, GlyphsMadeTogetherMatchThoseMadeOneByOne) {
    WorkCache::SetFolder({});  // each is made here, none read back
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
    ASSERT_FALSE(together[0].picture.bytes.empty());
    EXPECT_EQ(together[0].picture.format, PixelFormat::Gray);  // the alpha alone
    EXPECT_EQ(together[0].picture.bytes.size(),
              static_cast<size_t>(together[0].picture.width) * together[0].picture.height);
    EXPECT_TRUE(together[0].picture.bytes == together[7].picture.bytes);
}

// What an earlier process kept is read back as it was made: a glyph with its field, and one with none, such as a space.
TEST(FontFace, GlyphsKeptByAnEarlierProcessAreReadBackAsTheyWereMade) {
    namespace fs = std::filesystem;
    const Ref<Font> font = Font::Default();
    std::vector<Glyph> glyphs;
    for (const char32_t character : std::u32string(U"鲨 g")) glyphs.push_back(font->GlyphFor(character));
    WorkCache::SetFolder({});
    std::vector<FontFace::DistanceField> made;
    for (const Glyph& glyph : glyphs) made.push_back(glyph.face->Render(glyph.index));
    ASSERT_FALSE(made[0].picture.bytes.empty());
    ASSERT_TRUE(made[1].picture.bytes.empty());

    const fs::path folder = TestFolder() / "work-cache";
    WorkCache::SetFolder(folder);
    // Each file that is read back is left as it was, not written anew.
    auto files = [&] {
        std::set<std::pair<std::string, ino_t>> found;
        for (const auto& entry : fs::directory_iterator(WorkCache::Folder())) {
            struct stat status{};
            stat(entry.path().c_str(), &status);
            found.emplace(entry.path().filename().string(), status.st_ino);
        }
        return found;
    };
    std::set<std::pair<std::string, ino_t>> written;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < glyphs.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << ", glyph " << i);
            const FontFace::DistanceField again = glyphs[i].face->Render(glyphs[i].index);
            EXPECT_EQ(again.picture.width, made[i].picture.width);
            EXPECT_EQ(again.picture.height, made[i].picture.height);
            EXPECT_TRUE(again.picture.bytes == made[i].picture.bytes);
            EXPECT_EQ(again.box.Min(), made[i].box.Min());
            EXPECT_EQ(again.box.Size(), made[i].box.Size());
        }
        EXPECT_EQ(files().size(), 3u);
        if (pass == 0) written = files();
    }
    EXPECT_EQ(files(), written);
}
