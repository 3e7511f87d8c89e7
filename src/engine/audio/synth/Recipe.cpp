/*
 * Mixes the notes of a recipe's layers into one buffer, applies echo, reverb and muffling to the
 * whole, then brings it to its length. The level is set last, because the steps before it change
 * the loudness.
 */
#include "engine/audio/synth/Recipe.h"

#include <algorithm>
#include <map>
#include <utility>

namespace engine::synth {
namespace {

constexpr float kOrdinaryLoudness = 0.17f;
constexpr float kLoopTailSeconds = 1.5f;

/// A tune repeats a few notes many times, so each distinct one is rendered once.
void MixLayer(Samples& mix, const Layer& layer, std::uint32_t seed) {
    std::map<std::pair<int, float>, Samples> rendered;
    for (const Note& note : layer.notes) {
        auto [entry, isNew] = rendered.try_emplace({SampleCount(note.length), note.pitchFactor});
        if (isNew) {
            // The map has already grown, so the first note gets seed + 1; layers lie 1000 seeds
            // apart to keep their noise distinct.
            entry->second = RenderNote(layer.voice, note.length, note.pitchFactor, seed + rendered.size());
        }
        MixInto(mix, entry->second, SampleCount(note.start), note.gain);
    }
}

void SetLevel(Samples& samples, float level) {
    const float peak = Peak(samples);
    if (peak > 0) {
        // The smaller factor wins: at level 1, a loudness of 0.1 asks for 1.7, but a peak of 0.6
        // allows only about 1.42.
        Amplify(samples, std::min(level * kOrdinaryLoudness / Loudness(samples), kHighestPeak / peak));
    }
}

}  // namespace

Samples Render(const Recipe& recipe) {
    constexpr std::uint32_t kSeedsPerLayer = 1000;
    // The extra time lets a loop's notes and echoes ring past its end before WrapAround brings it
    // back to length.
    Samples mix(SampleCount(recipe.length + (recipe.loop ? kLoopTailSeconds : 0)));
    std::uint32_t seed = recipe.seed;
    for (const Layer& layer : recipe.layers) {
        MixLayer(mix, layer, seed += kSeedsPerLayer);
    }
    if (recipe.echoDelay > 0) {
        AddEcho(mix, recipe.echoDelay, recipe.echoFeedback);
    }
    if (recipe.reverb > 0) {
        AddReverb(mix, recipe.reverb);
    }
    LimitBand(mix, recipe.muffle);
    if (recipe.loop) {
        WrapAround(mix, SampleCount(recipe.length));
    } else {
        FadeOut(mix, SampleCount(recipe.length));
    }
    SetLevel(mix, recipe.level);
    return mix;
}

}  // namespace engine::synth
