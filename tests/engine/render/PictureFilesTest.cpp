/*
 * Provides SVG text under resource paths, loads it as sprites or textures by the same path without
 * its ending, and checks the pixels that ReadBack returns. Loading settles a picture's size, while
 * painting can wait until the pixels are needed, so several checks depend on being made before the
 * first ReadBack. Provided content and the WorkCache folder are set through static calls, so each
 * test uses paths of its own and the cache tests set the folder first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/models/Model.h"
#include "engine/platform/WorkCache.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "support/Testing.h"

using namespace engine;

TEST(PictureFiles, AnSvgGivesASpriteWithItsBorderAndItsTopRowLast) {
    Content::Provide("resources/Test/Flag.svg", R"(<svg width="8" height="4" data-border="1 0 2 0.5" data-scale="2">
        <rect width="8" height="2" fill="#ff0000"/></svg>)");
    const Ref<Sprite> sprite = Resources::Load<Sprite>("Test/Flag");
    // The scale divides the drawing's size, 8 by 4 over 2, but leaves the border's numbers as
    // written.
    EXPECT_EQ(sprite->Size(), Vector2(4, 2));
    EXPECT_EQ(sprite->border, Vector4(1, 0, 2, 0.5f));
    EXPECT_EQ(sprite->texture, Resources::Load<Texture>("Test/Flag"));
    // Row 0 is the bottom of the picture: the rectangle fills the drawing's upper two rows, so row
    // 3 is red and row 0 clear.
    EXPECT_EQ(sprite->texture->ReadBack().Pixel(3, 3), Color::kRed);
    EXPECT_EQ(sprite->texture->ReadBack().Pixel(3, 0).a, 0);
}

TEST(PictureFiles, AMissingPictureIsNothingAndAFaultyOneAnError) {
    EXPECT_FALSE(Resources::Load<Sprite>("Test/Absent"));
    int number = 0;
    // In turn: text that is no SVG, a border with two numbers instead of four, a scale that is no
    // number, and a width of 9000.
    for (const char* faulty :
         {"no picture", R"(<svg width="4" height="4" data-border="1 2"></svg>)",
          R"(<svg width="4" height="4" data-scale="big"></svg>)", R"(<svg width="9000" height="1"></svg>)"}) {
        const std::string path = fmt::format("Test/Faulty{}", ++number);
        Content::Provide("resources/" + path + ".svg", faulty);
        EXPECT_THROW(Resources::Load<Sprite>(path), ContentError) << faulty;
    }
}

// Pictures small and large are painted when first needed, and kept packed.
TEST(PictureFiles, APictureIsKeptPackedAndComesBackWhole) {
    for (const int width : {16, 1024}) {
        SCOPED_TRACE(width);
        const std::string path = fmt::format("Test/Wide{}", width);
        Content::Provide("resources/" + path + ".svg",
                         fmt::format(R"(<svg width="{}" height="8"><rect width="{}" height="8" fill="#ff0000"/></svg>)",
                                     width, width / 2));
        const Ref<Texture> texture = Resources::Load<Texture>(path);
        EXPECT_EQ(texture->Width(), width);
        // Loading leaves no plain pixels in the texture; ReadBack below still has to give them
        // all.
        EXPECT_TRUE(texture->Pixels().bytes.empty());
        // The colour changes exactly at half the width, so for 16 pixel 7 is red and pixel 8
        // clear, and for 1024 the same holds at 511 and 512.
        EXPECT_EQ(texture->ReadBack().Pixel(width / 2 - 1, 7), Color::kRed);
        EXPECT_EQ(texture->ReadBack().Pixel(width / 2, 7).a, 0);
    }
}

// A drawing that an earlier process painted is read back as it was painted, and a damaged copy is painted again.
TEST(PictureFiles, ADrawingPaintedByAnEarlierProcessIsReadBackAsItWasPainted) {
    namespace fs = std::filesystem;
    constexpr const char* kDrawing = R"svg(<svg width="64" height="48"><defs><linearGradient id="g">
        <stop offset="0" stop-color="#ff8000"/><stop offset="1" stop-color="#0040ff" stop-opacity="0.5"/>
        </linearGradient></defs><circle cx="30" cy="20" r="18" fill="url(#g)"/></svg>)svg";
    int copies = 0;
    // Each call gives the same drawing a new path, so a texture loaded earlier can't answer for it
    // and the pixels must come from painting or from the work cache.
    const auto painted = [&] {
        const std::string path = fmt::format("Test/Kept{}", ++copies);
        Content::Provide("resources/" + path + ".svg", kDrawing);
        return Resources::Load<Texture>(path)->ReadBack().bytes;
    };
    WorkCache::SetFolder({});
    // The pixels to compare with are taken before this test's cache folder is set, so they owe
    // nothing to a kept copy.
    const std::vector<uint8_t> anew = painted();
    ASSERT_EQ(anew.size(), 64u * 48 * 4);

    const fs::path folder = TestFolder() / "work-cache";
    WorkCache::SetFolder(folder);
    EXPECT_EQ(painted(), anew);
    ASSERT_EQ(std::distance(fs::directory_iterator(WorkCache::Folder()), fs::directory_iterator()), 1);
    const fs::path kept = fs::directory_iterator(WorkCache::Folder())->path();
    // Equal pixels alone can't tell reading from repainting, so the file's write time is compared
    // as well.
    const auto written = fs::last_write_time(kept);
    const auto size = fs::file_size(kept);
    EXPECT_EQ(painted(), anew);
    EXPECT_EQ(fs::last_write_time(kept), written) << "read back, not painted and written again";

    // Cutting three bytes off the end damages the copy. The pixels must still be right, and the
    // file must be back at its full size, which shows that it was replaced.
    fs::resize_file(kept, size - 3);
    EXPECT_EQ(painted(), anew);
    EXPECT_EQ(fs::file_size(kept), size);
}

// A template's pictures cost nothing as it loads: a small drawing is painted, and kept by the work cache, only once
// something needs its pixels.
TEST(PictureFiles, ASmallDrawingIsPaintedOnlyWhenFirstNeeded) {
    namespace fs = std::filesystem;
    const fs::path folder = TestFolder() / "work-cache";
    WorkCache::SetFolder(folder);
    // With an error code the iterator becomes the end iterator if the folder doesn't exist yet, so
    // the count is 0 instead of an exception.
    const auto kept = [&] {
        std::error_code error;
        return std::distance(fs::directory_iterator(WorkCache::Folder(), error), fs::directory_iterator());
    };
    Content::Provide("resources/Test/Icon.svg",
                     R"(<svg width="12" height="12"><rect width="6" height="12" fill="#ff0000"/></svg>)");
    const Ref<Texture> icon = Resources::Load<Texture>("Test/Icon");
    EXPECT_EQ(icon->Width(), 12);
    // This must come before ReadBack, which paints the drawing and adds the one file counted
    // below.
    EXPECT_EQ(kept(), 0);
    EXPECT_EQ(icon->ReadBack().Pixel(2, 6), Color::kRed);
    EXPECT_EQ(kept(), 1);
}

// A picture painted of a model reads its geometry once: a mesh that waits compressed stays so, and paints the same.
TEST(PictureFiles, APictureOfAModelLeavesItsMeshCompressed) {
    // The same model goes under two names, so that one can be prepared ahead and the other met
    // first by the picture that needs it.
    constexpr const char* kFish = "parts: {body: {shape: ball, size: [2, 1, 1], color: '#ff8000'}}";
    Content::Provide("models/pictured/ahead.yaml", kFish);
    Content::Provide("models/pictured/spot.yaml", kFish);
    Model::PrepareAhead({"pictured/ahead"});
    const Ref<Model> ahead = Model::Load("pictured/ahead");
    // If the mesh weren't compressed here, finding it compressed after painting would prove
    // nothing.
    ASSERT_TRUE(ahead->mesh->IsCompressed());
    std::vector<Bitmap> pictures;
    for (const char* model : {"ahead", "spot"}) {
        Content::Provide(fmt::format("resources/Test/Of{}.svg", model),
                         fmt::format(R"(<svg width="24" height="16" data-model="pictured/{}"/>)", model));
        pictures.push_back(Resources::Load<Texture>(fmt::format("Test/Of{}", model))->ReadBack());
    }
    EXPECT_TRUE(ahead->mesh->IsCompressed());
    EXPECT_EQ(pictures[0].bytes, pictures[1].bytes);
    // Two empty pictures would be equal too, so the middle of the 24 by 16 picture must show
    // something of the model.
    EXPECT_GT(pictures[0].Pixel(12, 8).a, 0);
}
