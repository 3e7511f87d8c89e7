/*
 * Sends the ghost shark through a wall and checks what is locked meanwhile, then checks a glow
 * through the values of its material. The crossing test instantiates a provided prefab under the
 * shark's transform and drives it by SetAbility, with waits bounded in seconds. The glow test
 * needs no sea and builds a tree of its own.
 */
#include <fmt/format.h>

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "run/abilities/CrossWallsAbility.h"
#include "run/abilities/GhostSharkGlowing.h"
#include "sharks/abilities/Luminiscence.h"
#include "support/OpenWater.h"

// The ghost shark's way through rock, in a real run.
namespace {

Tarvo::Player& Shark() { return OpenWater::Shark(); }

void Wall(Vector3 place) {
    const Vector3 at = OpenWater::kHome + place;
    Tree(fmt::format("position: [{}, {}, {}]\nBoxCollider: {{size: [1, 20, 4]}}", at.x, at.y, at.z));
}

Handle<Tarvo::CrossWallsAbility> WearGhostPower() {
    // Provide takes the full path with its ending, while Load names the same resource without
    // resources/ and .yaml, and so has to come after it.
    Content::Provide("resources/Tests/Ghost.yaml", "CrossWallsAbility: {}");
    return Instantiate(Resources::Load<GameObject>("Tests/Ghost"), Shark().GetTransform())
        ->GetComponent<Tarvo::CrossWallsAbility>();
}

TEST(CrossWalls, GlidesThroughAWallAheadAndCannotBeStoppedMidway) {
    OpenWater sea;
    Shark().GetGameObject()->AddComponent<InvulnerableTimer>();
    const auto ghost = WearGhostPower();
    RunFrames(1);
    Wall({3, 0, 0});
    ASSERT_TRUE(ghost->SetAbility(true));
    EXPECT_FALSE(ghost->SetAbility(true)) << "already on";
    ASSERT_TRUE(RunUntil([&] { return ghost->IsCrossing; }, 0.5));
    EXPECT_FALSE(ghost->SetAbility(false)) << "a glide cannot be switched off";
    EXPECT_FALSE(Shark().Enabled());
    ASSERT_TRUE(RunUntil([&] { return !ghost->IsCrossing; }, 1.5));
    // The wall is centred 3 ahead and is 1 thick, so its far face is at 3.5.
    EXPECT_GT(Shark().position().x, OpenWater::kHome.x + 3.5f) << "beyond the wall's far face";
    EXPECT_TRUE(Shark().Enabled());
    EXPECT_TRUE(Shark().IsGodMode) << "briefly invulnerable after the crossing";
    // Accepted now, which shows that the earlier refusal belonged to the glide.
    EXPECT_TRUE(ghost->SetAbility(false));
}

}  // namespace

namespace {

TEST(GhostSharkGlowing, LightsTheRimWhileEnabledAndPutsItOutWhenDisabled) {
    const auto glow = Tree("GhostSharkGlowing: {m_renderer: [Model]}\nchildren: {Model: {model: sharks/ghost}}")
                          .Get<Tarvo::GhostSharkGlowing>();
    RunFrames(3);
    const auto skin = glow->m_renderer.front()->OwnMaterial();
    EXPECT_EQ(skin->GetInt("_EnableFresnel"), 1);
    EXPECT_TRUE(skin->IsKeywordEnabled("FRESNEL_ON"));
    EXPECT_GE(skin->GetFloat("_FresnelIntensity"), glow->m_minIntensity);
    // No frame runs between this and the checks, so disabling has to reset the material at once.
    glow->SetEnabled(false);
    EXPECT_EQ(skin->GetInt("_EnableFresnel"), 0);
    EXPECT_FALSE(skin->IsKeywordEnabled("FRESNEL_ON"));
}

}  // namespace
