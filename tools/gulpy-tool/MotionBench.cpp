/*
 * Times one frame's work of the animation, particle and sound systems, each without a running
 * game. Animation and particles are advanced by hand in steps of a sixtieth of a second, on
 * objects that are set up before the timing starts. Sounds are timed once for loading and once for
 * synthesis.
 */
#include "Tool.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Recipe.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;
constexpr int kCreatures = 200;
constexpr int kBones = 10;
constexpr int kKeys = 16;

std::string BoneName(int index) { return "Bone" + std::to_string(index); }

Ref<AnimationClip> WaveClip(std::string name, float degrees) {
    const auto clip = New<AnimationClip>();
    clip->SetName(std::move(name));
    clip->wrapMode = WrapMode::Loop;
    for (int bone = 0; bone < kBones; ++bone) {
        AnimationTrack& track = clip->AddTrack(BoneName(bone), AnimatedProperty::Rotation, true);
        // Runs to 16 inclusive, which makes 17 keys. The last, at time 1, has the same angle as
        // the first, so the loop closes without a jump.
        for (int key = 0; key <= kKeys; ++key) {
            const float time = static_cast<float>(key) / kKeys;
            // Adding the bone's index shifts the wave along the chain, so that the bones do not
            // all turn alike.
            track.AddKey(time, Euler(0, degrees * std::sin(2 * kPi * time + bone), 0));
        }
        track.ForgetEvenTimes();  // as a model's sampled clips do
    }
    return clip;
}

}  // namespace

BENCH("animation") {
    const Ref<AnimationClip> swim = WaveClip("swim", 10);
    const Ref<AnimationClip> dash = WaveClip("dash", 25);
    std::vector<Handle<Animation>> players;
    for (int i = 0; i < kCreatures; ++i) {
        const Handle<GameObject> creature = GameObject::Create("Creature");
        Handle<Transform> bone = creature->GetTransform();
        // Each bone becomes the child of the one before, a chain of ten. The names must match
        // those of the clip's tracks.
        for (int index = 0; index < kBones; ++index) bone = GameObject::Create(BoneName(index), bone)->GetTransform();
        const Handle<Animation> player = players.emplace_back(creature->AddComponent<Animation>());
        player->AddClip(swim);
        player->AddClip(dash);
        player->Play("swim");
        // Spreads the creatures over the clip: number 50 of 200 starts at 0.25.
        player->State("swim")->time = static_cast<float>(i) / kCreatures;
    }
    const auto advance = [&] {
        for (const Handle<Animation>& player : players) player->Advance(kFrame);
    };
    bench.Report("200 creatures of 10 bones", tool::SecondsPerCall(advance) * 1e3, "ms");
    // The fade is far longer than the steps of 1/60, so that it is still going on while the next
    // two figures are taken.
    for (const Handle<Animation>& player : players) player->CrossFade("dash", 1000);
    bench.Report("the same, all cross-fading", tool::SecondsPerCall(advance) * 1e3, "ms");
    bench.Report("allocations a frame", tool::AllocationsIn(advance), "");
}

BENCH("particles") {
    const Handle<ParticleSystem> bubbles =
        Instantiate(Resources::Load<ParticleSystem>("Effects/Base/Bubbles"), {0, -100, 0}, kIdentity);
    // The limit and the rate are both 1000, set before the first advance.
    bubbles->maxParticles = 1000;
    bubbles->emissionRate = 1000;
    bubbles->prewarm = true;
    bench.Report("1,000 particles", tool::SecondsPerCall([&] { bubbles->Advance(kFrame); }) * 1e3, "ms");
}

BENCH("sounds") {
    const auto loadAll = [] {
        for (const std::string& path : AudioClip::AllPaths()) Resources::Load<AudioClip>(path);
    };
    bench.Report("load every recipe", tool::SecondsPerCall(loadAll, 1, 1) * 1e3, "ms");
    for (const std::string name : {"sfx_Bite1", "sfx_explosion", "sfx_Music"}) {
        // The recipe is fetched outside the timed call, so that only the synthesis is measured.
        const auto recipe = Resources::Load<AudioClip>("Sounds/" + name)->GetRecipe();
        bench.Report("synthesise " + name, tool::SecondsPerCall([&] { synth::Render(*recipe); }, 1, 3) * 1e3, "ms");
    }
}
