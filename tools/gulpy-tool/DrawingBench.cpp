/*
 * Measures drawing alone: it builds a crowded scene, runs one frame to bring it up to date, and
 * then draws the same picture again and again into an offscreen display. The display must be open
 * before the scene is drawn and stay open until its statistics are read. Besides the time, it
 * reports triangles, draw calls and allocations.
 */
#include "Tool.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

constexpr int kFish = 150;
constexpr int kParticles = 1000;
constexpr Vector3 kEye{0, -4, -30};
constexpr Vector3 kCrowd{13, 3, 4};  // half the box that the fish and the particles fill
constexpr int kFramesPerBatch = 10;

/// The lagoon with its surface and its sky in view, crowded with fish and bubbles.
void BuildCrowdedLagoon() {
    const Handle<GameObject> root = GameObject::Create("Lagoon");
    BuildChild(*root, "Sea", Data::Parse("extends: Sea/Sea", "bench"));
    BuildChild(*root, "Ground", Data::Parse("terrain: lagoon", "bench"));
    BuildChild(*root, "Shark", Data::Parse("{model: sharks/reef, position: [0, -4, 0]}", "bench"));

    // The crowd is centred straight ahead of the eye and reaches from z 0 to 8, which is 30 to 38
    // units away.
    const Vector3 middle(kEye.x, kEye.y, kCrowd.z);
    const Handle<GameObject> fish = BuildChild(*root, "Fish", Data::Parse("model: fish/sardine", "bench"));
    // Counts from 1 because the fish built above is the first of the 150; the loop adds 149
    // copies.
    for (int count = 1; count < kFish; ++count) {
        const Vector3 offset(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        Instantiate(fish, middle + offset * kCrowd, kIdentity);
    }

    const Handle<ParticleSystem> bubbles = GameObject::Create("Bubbles")->AddComponent<ParticleSystem>();
    bubbles->GetTransform()->SetPosition(middle);
    bubbles->shape = ParticleShape::Box;
    // kCrowd is half the box, so the full size is 26 by 6 by 8.
    bubbles->boxSize = kCrowd * 2.0f;
    bubbles->maxParticles = kParticles;
    bubbles->startSize = 0.25f;
    // The long lifetime keeps particles from expiring during the bench, so each picture has the
    // same load.
    bubbles->startLifetime = 1000.0f;
    bubbles->Emit(kParticles);

    const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetGameObject()->SetTag("MainCamera");
    camera->GetTransform()->SetPosition(kEye);
    camera->fieldOfView = 30;
}

}  // namespace

BENCH("drawing") {
    Clock::UseVirtual();
    Display::Open({.width = 1280, .height = 720, .offscreen = true});
    // Frames must not draw by themselves, so that pictures are made only by the calls measured
    // below.
    Display::SetDrawsEveryFrame(false);
    BuildCrowdedLagoon();
    RunFrame();

    const double seconds = tool::SecondsPerCall(Display::Draw, kFramesPerBatch);
    bench.Report("lagoon, 150 fish, 1,000 particles at 1280 x 720", seconds * 1e3, "ms");
    bench.Report("triangles", Display::Stats().triangles, "");
    bench.Report("draw calls", Display::Stats().drawCalls, "");
    bench.Report("allocations in a picture", tool::AllocationsIn(Display::Draw), "");
    Display::Close();
}
