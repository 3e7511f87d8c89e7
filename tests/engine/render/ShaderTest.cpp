#include "engine/render/Shader.h"
#include "support/Testing.h"

namespace {

using namespace engine;

// The driver makes other vertex code for posed vertices, which the warm-ups make only for shaders whose draws come
// posed: those with variants, the effects of skinned creatures, and those that say so, such as the background shoals'.
TEST(Shader, SaysWhetherItsDrawsComePosed) {
    struct Case {
        const char* name;
        bool posed;
    };
    for (auto [name, posed] : {Case{"Standard", true},
                               {"Standard/Outline", true},
                               {"ZQE/BackgroundFish", true},
                               {"Plant", false},
                               {"Terrain", false}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Shader::Find(name));
        EXPECT_EQ(Shader::Find(name)->posed, posed);
    }
}

}  // namespace
