/*
 * Checks how MemDump sizes textures, draws its panel and counts what is loaded. Sizes come from
 * the format, the dimension, the sides and the mip count. The tally of textures follows what
 * Resources still keeps, and a second MemDump gives way to the first.
 */
#include "debug/devpanel/MemDump.h"

#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ImmediateGui.h"

namespace {

using Format = MemDump::TextureFormat;

TEST(MemDump, CountsEachMipLevelAndEachCubeFaceByItsFormat) {
    struct Case {
        Format format;
        MemDump::TextureDimension dimension;
        int side, mips, bytes;
    };
    using enum MemDump::TextureDimension;
    // 64 * 64 pixels at 4 bytes make 16384, and each mip level is a quarter of the last. No mips
    // means 0 bytes, and R8 and the Other dimension also count 0. The cube counts its first level
    // once for each of six faces, though five mips are given.
    for (const Case& c : {Case{Format::RGBA32, Tex2D, 64, 7, 16384 + 4096 + 1024 + 256 + 64 + 16 + 4},
                          Case{Format::ETC2_RGBA8, Tex2D, 64, 7, 4096 + 1024 + 256 + 64 + 16 + 4 + 1},
                          Case{Format::RGBA32, Tex2D, 64, 0, 0}, Case{Format::R8, Tex2D, 64, 1, 0},
                          Case{Format::RGB565, Cube, 16, 5, 16 * 16 * 2 * 6}, Case{Format::RGBA32, Other, 16, 1, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.format));
        EXPECT_EQ(MemDump::CalculateTextureSizeBytes({"t", c.dimension, c.format, c.side, c.side, c.mips}), c.bytes);
    }
    EXPECT_EQ(MemDump::GetBitsPerPixel(Format::PVRTC_RGBA2), 2);
    EXPECT_EQ(MemDump::GetBitsPerPixel(Format::BGRA32), 32);
}

TEST(MemDump, AnEngineTextureCountsAsItsFormatAndMips) {
    engine::Texture texture(engine::Bitmap(8, 4));
    texture.filter = engine::TextureFilter::Mipmapped;
    const MemDump::TextureFacts facts = MemDump::FactsOf(texture);
    EXPECT_EQ(facts.format, Format::RGBA32);
    // Halving rounds down, so the last level is 1x0 and adds no bytes; the others have 32, 8 and 2
    // pixels at 4 bytes each.
    EXPECT_EQ(facts.mipmapCount, 4);  // 8x4, 4x2, 2x1, 1x0
    EXPECT_EQ(MemDump::CalculateTextureSizeBytes(facts), 128 + 32 + 8);
}

TEST(MemDump, ASecondOneRemovesItselfAndTheFirstKeepsDrawing) {
    const auto first = engine::GameObject::Create("First")->AddComponent<MemDump>();
    const auto second = engine::GameObject::Create("Second")->AddComponent<MemDump>();
    engine::RunFrame();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(MemDump::instance, first.Get());
    EXPECT_TRUE(engine::ImmediateGui::FindInLastPass("Unload Unused Assets"));
    EXPECT_TRUE(engine::ImmediateGui::FindInLastPass("Count all Textures... "));
}

TEST(MemDump, UnloadingLetsGoOfTexturesThatNobodyHolds) {
    const std::vector<std::string> paths = engine::Resources::List("Textures/ShopIcons");
    ASSERT_GE(paths.size(), 2u);
    engine::Ref<engine::Texture> held = engine::Resources::Load<engine::Texture>(paths[0]);
    // The returned reference is dropped at once, yet the texture stays loaded and counted until
    // unused assets are unloaded.
    static_cast<void>(engine::Resources::Load<engine::Texture>(paths[1]));
    EXPECT_EQ(MemDump::CountAllTextures().substr(0, 10), "2 textures");
    EXPECT_GE(engine::Resources::UnloadUnusedAssets(), 1);
    EXPECT_EQ(MemDump::CountAllTextures().substr(0, 10), "1 textures");
    EXPECT_EQ(engine::Resources::Load<engine::Texture>(paths[0]).Get(), held.Get());
}

}  // namespace
