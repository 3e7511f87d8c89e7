/*
 * Builds particle systems, lines and trails in code and checks their counts, positions, bounds and
 * drawn vertices. Advance steps one system by an exact time, while RunFrames and RunSeconds let
 * the engine update everything, as in play. Drawn submits a renderer to a draw list and hands back
 * the vertices.
 */
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "support/Testing.h"

namespace {

using namespace engine;

Handle<ParticleSystem> NewSystem(const Handle<Transform>& parent = nullptr) {
    return GameObject::Create("Effect", parent)->AddComponent<ParticleSystem>();
}

// The vertices are copied because the list dies with this call. A failed EXPECT does not stop the
// function, but at(0) throws if nothing was drawn.
std::vector<FlatVertex> Drawn(Renderer& renderer) {
    DrawList list({.orthographic = true});
    renderer.Submit(list);
    EXPECT_EQ(list.Calls().size(), 1u);
    return {list.Calls().at(0).vertices.begin(), list.Calls().at(0).vertices.end()};
}

TEST(Particles, EmitsAtItsRatePausesAndLetsLiveParticlesFinishWhenStopped) {
    const auto system = NewSystem();
    system->emissionRate = 8;
    system->startLifetime = 2;
    // Four steps of 0.25 make 1 second, and at 8 a second each step adds 2 particles. 0.25 is
    // exact in binary, so no rounding shifts the count.
    for (int i = 0; i < 4; ++i) system->Advance(0.25f);
    EXPECT_EQ(system->ParticleCount(), 8);

    system->Pause();
    // Longer than the lifetime of 2, so any ageing during the pause would end all the particles.
    system->Advance(5);
    system->Play();
    system->emissionEnabled = false;
    system->Advance(0.25f);
    EXPECT_EQ(system->ParticleCount(), 8);
    EXPECT_FLOAT_EQ(system->PlaybackTime(), 0.25f);

    system->emissionEnabled = true;
    system->Stop();
    system->Advance(1);
    EXPECT_FALSE(system->IsPlaying());
    // 2.25 unpaused seconds have passed since the start. The 2 particles of the first quarter
    // second have reached their lifetime of 2, which leaves 8 - 2 = 6; one more second ends the
    // rest.
    EXPECT_EQ(system->ParticleCount(), 6);
    system->Advance(1);
    EXPECT_FALSE(system->IsAlive());
}

TEST(Particles, ASystemStoppedInTheFrameOfItsStartStillGetsAPlaybackTime) {
    const auto system = NewSystem();
    system->Stop();
    RunFrames();
    EXPECT_GT(system->PlaybackTime(), 0);
}

TEST(Particles, AOneShotBurstsWhereverItWasPlayedAndStopsByItself) {
    const auto system = NewSystem();
    system->looping = false;
    system->duration = 0.1f;
    system->burst = 1;
    // Each Play adds one particle at the position of that moment, although no frame runs until all
    // three calls are made.
    for (float x : {3.0f, 5.0f, 7.0f}) {
        system->GetTransform()->SetPosition({x, 0, 0});
        system->Play();
    }
    RunFrames();
    std::vector<float> places;
    for (const Particle& particle : system->Particles()) places.push_back(particle.position.x);
    EXPECT_EQ(places, (std::vector<float>{3, 5, 7}));
    RunSeconds(0.9);
    // The duration is only 0.1, yet the system plays on at about 0.9 seconds and has stopped by
    // about 1.1, so the end of the duration alone does not stop it.
    EXPECT_TRUE(system->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(system->IsPlaying());
}

TEST(Particles, FollowTheObjectOnlyInLocalSpaceAndItsScaleInBoth) {
    for (const auto& [localSpace, x] : {std::pair{false, 1.0f}, {true, 11.0f}}) {
        const auto system = NewSystem();
        system->localSpace = localSpace;
        system->shape = ParticleShape::Cone;
        system->startSpeed = 3;
        system->GetTransform()->SetPosition({1, 0, 0});
        system->GetTransform()->SetLocalScale({2, 2, 2});
        system->Emit(1);
        system->GetTransform()->SetPosition({11, 0, 0});
        system->Advance(0.5f);
        // The height is speed 3 times 0.5 seconds times scale 2, which is 3 in both spaces. In
        // world space x stays at 1, where the particle was emitted; in local space it follows the
        // object to 11.
        EXPECT_EQ(system->WorldPositionOf(system->Particles()[0]), Vector3(x, 3, 0));
        const Handle<Renderer> renderer = system->GetComponent<Renderer>();
        // This corner lies 1 to the right of the centre and 1 above it, and the bounds must reach
        // it too.
        EXPECT_EQ(Drawn(*renderer).at(2).position, Vector3(x + 1, 4, 0));
        EXPECT_TRUE(renderer->WorldBounds().Contains({x + 1, 4, 0}));
    }
}

TEST(Particles, CommandsReachChildrenAndDeactivationClears) {
    const auto parent = NewSystem();
    const auto child = NewSystem(parent->GetTransform());
    child->maxParticles = 5;
    child->Emit(20);
    EXPECT_EQ(child->ParticleCount(), 5);
    parent->Stop(ParticleChildren::Exclude);
    EXPECT_TRUE(child->IsPlaying());
    parent->Stop();
    EXPECT_FALSE(child->IsPlaying());
    // The parent is stopped and was never advanced, but it counts as alive while its child still
    // holds particles.
    EXPECT_TRUE(parent->IsAlive());
    parent->GetGameObject()->SetActive(false);
    EXPECT_EQ(child->ParticleCount(), 0);
}

TEST(Particles, BubblesEndAtTheSurface) {
    const auto bubbles = Instantiate(Resources::Load<ParticleSystem>("Effects/Base/Bubbles"), {0, -1, 0}, kIdentity);
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        for (const Particle& bubble : bubbles->Particles()) ASSERT_LE(bubble.position.y, 0);
    }
    // Without this the loop above would also pass if no bubble had ever been emitted.
    EXPECT_GT(bubbles->ParticleCount(), 0);
}

TEST(Ribbons, ALineTapersAlongItsPointsInItsObjectsSpace) {
    const auto line = GameObject::Create("Rope")->AddComponent<LineRenderer>();
    line->GetTransform()->SetPosition({0, 10, 0});
    line->useWorldSpace = false;
    // The width falls from 4 to 0 over a length of 4, so at x = 1 it is 3 and the corners lie 1.5
    // either side of y = 10. The repeated point adds no length and no quad of its own: the eight
    // corners are two quads.
    line->positions = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {4, 0, 0}};
    line->startWidth = 4;
    line->endWidth = 0;
    std::vector<Vector2> corners;
    for (const FlatVertex& vertex : Drawn(*line)) corners.push_back(ToVector2(vertex.position));
    EXPECT_EQ(corners,
              (std::vector<Vector2>{{0, 8}, {0, 12}, {1, 11.5f}, {1, 8.5f}, {1, 8.5f}, {1, 11.5f}, {4, 10}, {4, 10}}));
    // Four points have the indices 0 to 3, so 4 is the first one out of range.
    EXPECT_THROW(line->SetPosition(4, kZero3), RangeError);
}

TEST(Ribbons, ATrailKeepsOnlyTheLatestOfItsWay) {
    const auto trail = GameObject::Create("Comet")->AddComponent<TrailRenderer>();
    // With no width the bounds are those of the points themselves.
    trail->startWidth = trail->endWidth = 0;
    // At 60 frames a second, 30 frames take 0.5 seconds and 31 about 0.517. 0.51 lies between
    // them, so the point at x = 30 is kept and the one at 29 dropped, whatever the rounding.
    trail->time = 0.51f;
    for (int x = 1; x <= 60; ++x) {
        trail->GetTransform()->SetPosition({x, 0, 0});
        RunFrames();
    }
    EXPECT_FLOAT_EQ(trail->WorldBounds().Min().x, 30);
    EXPECT_FLOAT_EQ(trail->WorldBounds().Max().x, 60);
    trail->SetEnabled(false);
    EXPECT_EQ(trail->PositionCount(), 0);
}

}  // namespace
