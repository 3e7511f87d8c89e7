/*
 * Follows the three fades of ChangeSkin through the shader values they write: a change of texture,
 * a cloak and a glow. Each test starts a fade, looks halfway to see that it is linear, then runs
 * just past the end to check the final value and, for the first two, whether the shader feature is
 * left on or off.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "sharks/abilities/ChangeSkin.h"
#include "support/Testing.h"
#include "support/Trees.h"

namespace {

class ChangeSkinTest : public testing::Test {
protected:
    float Value(std::string_view property) const { return Material().GetFloat(property); }
    const engine::Material& Material() const { return *skin.Get<Renderer>()->OwnMaterial(); }

    // The two durations differ on purpose for the checks: texture and glow blends take 1 second,
    // the cloak takes 0.5.
    testing::Tree skin{
        "{MeshRenderer: {materials: [{shader: Standard}]}, ChangeSkin: {m_renderer: ., m_materialInterpolationDuration: 1,"
        " m_alphaInterpolationDuration: 0.5}}"};
    // Taken from the tree above, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    Handle<ChangeSkin> changer = skin.Get<ChangeSkin>();
};

TEST_F(ChangeSkinTest, CrossFadesToTheNewSkinAndThenWearsIt) {
    const auto from = Resources::Load<Texture>("World/Pictures/Breakable");
    const auto to = Resources::Load<Texture>("World/Pictures/Unbreakable");
    changer->StartMaterialInterpolation(from, to);
    EXPECT_TRUE(Material().IsKeywordEnabled("BLEND_TEXTURES"));
    EXPECT_EQ(Material().GetTexture(ChangeSkin::BlendedTex), to);
    RunSeconds(0.5);
    EXPECT_NEAR(Value("_BlendValue"), 0.5f, 0.05f);
    RunSeconds(0.6);
    EXPECT_EQ(Material().MainTexture(), to);
    // Back to 0 and not left at 1, because the new skin is now the main texture and no longer the
    // blended one.
    EXPECT_EQ(Value("_BlendValue"), 0);
    EXPECT_FALSE(Material().IsKeywordEnabled("BLEND_TEXTURES"));
    EXPECT_EQ(Value("_EnableBlending"), 0);
}

TEST_F(ChangeSkinTest, ACloakThatFadesOutSwitchesTheFeatureOffAndOneThatFadesInKeepsIt) {
    changer->StartAlphaInterpolation(0, 1);
    RunSeconds(0.25);
    // A quarter of a second out of 0.5 is halfway. At 0.55 the fade is over and the value is
    // exactly 1.
    EXPECT_NEAR(Value("_CloakingIntensity"), 0.5f, 0.05f);
    RunSeconds(0.3);
    EXPECT_EQ(Value("_CloakingIntensity"), 1);
    EXPECT_TRUE(Material().IsKeywordEnabled("CLOAKING_ON"));
    EXPECT_EQ(Value("_EnableCloaking"), 1);

    changer->StartAlphaInterpolation(1, 0);
    RunSeconds(0.6);
    EXPECT_EQ(Value("_CloakingIntensity"), 0);
    EXPECT_FALSE(Material().IsKeywordEnabled("CLOAKING_ON"));
    EXPECT_EQ(Value("_EnableCloaking"), 0);
}

TEST_F(ChangeSkinTest, TheGlowBlendEndsAtTheFactorOfItsDirection) {
    // Before any blend has started, the changer counts as finished.
    EXPECT_TRUE(changer->BlendTextureFinished());
    changer->StartBlendTextures(false);
    EXPECT_FALSE(changer->BlendTextureFinished());
    RunSeconds(0.5);
    EXPECT_NEAR(Value("_BlendValue"), 0.5f, 0.05f);
    RunSeconds(0.6);
    // The argument names the end that is asked about: false blends towards 1 and true back towards
    // 0, so a blend that finished at 1 is not finished for 0.
    EXPECT_TRUE(changer->BlendTextureFinished(1));
    EXPECT_FALSE(changer->BlendTextureFinished(0));
    EXPECT_EQ(Value("_BlendValue"), 1);

    changer->StartBlendTextures(true);
    RunSeconds(0.25);
    // Going down from 1, a quarter of the second leaves 0.75.
    EXPECT_NEAR(Value("_BlendValue"), 0.75f, 0.05f);
    RunSeconds(0.8);
    EXPECT_TRUE(changer->BlendTextureFinished(0));
    EXPECT_EQ(Value("_BlendValue"), 0);
}

}  // namespace
