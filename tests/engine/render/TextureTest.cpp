#include "engine/render/Texture.h"

#include "support/Testing.h"

using namespace engine;

namespace {

/// Left half red, right half blue.
Bitmap RedAndBlue(Vector2Int size) {
    Bitmap picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.SetPixel(x, y, x < size.x / 2 ? Color::kRed : Color::kBlue);
    }
    return picture;
}

}  // namespace

// A copy at a lower density goes by steps, four to a doubling, and keeps at least as many pixels as it is asked for;
// it is made once for each step, and averaged from the whole. A small picture, a density of 1 or more and a picture
// that is not packed give the picture itself.
TEST(Texture, ACopyAtALowerDensityKeepsAtLeastThePixelsAskedFor) {
    const Ref<Texture> picture = Texture::CreatePacked(RedAndBlue({1024, 768}));
    struct Case {
        float density;
        int width, height;
    };
    for (auto [density, width, height] : {Case{0.5f, 512, 384},
                                          {0.6f, 725, 544},
                                          {0.7072f, 725, 544},
                                          {0.71f, 862, 646},
                                          {0.9f, 1024, 768},
                                          {2, 1024, 768},
                                          {0.001f, 128, 96}}) {
        SCOPED_TRACE(density);
        const Ref<Texture> copy = picture->AtDensity(density);
        EXPECT_EQ(copy->Width(), width);
        EXPECT_EQ(copy->Height(), height);
        EXPECT_EQ(copy == picture, width == 1024);
        EXPECT_EQ(picture->AtDensity(density), copy);
    }
    const Bitmap half = picture->AtDensity(0.5f)->ReadBack();
    EXPECT_EQ(half.Pixel(255, 100), Color::kRed);
    EXPECT_EQ(half.Pixel(256, 100), Color::kBlue);

    const Ref<Texture> small = Texture::CreatePacked(RedAndBlue({256, 256}));
    EXPECT_EQ(small->AtDensity(0.5f), small);
    const Ref<Texture> plain = New<Texture>(RedAndBlue({1024, 768}));
    EXPECT_EQ(plain->AtDensity(0.5f), plain);
}
