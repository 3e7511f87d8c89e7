/*
 * Renders sound recipes to samples and measures the result instead of comparing it with stored
 * audio. Short recipes are parsed from text and checked for length, pitch, silence and smooth
 * looping, and faulty ones for the message and line of their error. The last test renders the
 * clips listed by AudioClip and holds them to common limits for level and treble.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/RecipeBook.h"
#include "engine/resources/Resources.h"
#include "support/Testing.h"

namespace {

using namespace engine;
using namespace engine::synth;

Recipe ReadSound(const std::string& yaml) {
    RecipeBook book;
    book.Add(Data::Parse("tone: {layers: [{wave: sine, pitch: 400, length: 0.5}]}\nsound: " + yaml, "test.yaml"));
    return book.Read("sound");
}

/// Rises through zero a second, between two times.
float PitchOf(const Samples& samples, float from, float to) {
    int rises = 0;
    for (int i = SampleCount(from); i < SampleCount(to); ++i) rises += samples[i] < 0 && samples[i + 1] >= 0;
    return rises / (to - from);
}

float LargestStep(const Samples& samples) {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(Synth, AMemberChangesThePitchAndLengthOfItsFamily) {
    const Recipe recipe = ReadSound("{layers: [{family: tone, at: 0.5, pitch: 1.5, stretch: 2}]}");
    // The family's 0.5 s stretched by 2 makes 1 s, and it starts at 0.5. Its pitch becomes 400 *
    // 1.5 = 600.
    EXPECT_FLOAT_EQ(recipe.length, 1.5f);
    const Samples samples = Render(recipe);
    EXPECT_LT(Peak({samples.begin(), samples.begin() + SampleCount(0.49f)}), 1e-6f);
    EXPECT_NEAR(PitchOf(samples, 0.6f, 1.4f), 600, 2);
}

TEST(Synth, ATuneHoldsRestsAndFollowsItsChords) {
    const Recipe recipe =
        ReadSound("{loop: true, tempo: 60, chords: C Dm, layers: [{wave: sine, octave: 4, notes: A4 - . 3}]}");
    EXPECT_FLOAT_EQ(recipe.length, 8);
    const Samples samples = Render(recipe);
    EXPECT_NEAR(PitchOf(samples, 0.1f, 0.9f), 440, 2);
    EXPECT_LT(std::abs(samples[SampleCount(1.25f)]), 0.001f);
    EXPECT_NEAR(PitchOf(samples, 3.55f, 3.95f), 329.6f, 3);  // E, the third of C
    EXPECT_NEAR(PitchOf(samples, 5.55f, 5.95f), 349.2f, 3);  // F, the third of D minor
}

TEST(Synth, ADroneLoopsWithoutAClick) {
    // 100.3 cycles do not fit evenly into one second, so a plain cut would jump at the seam.
    // Doubling the samples puts that seam inside the measured range.
    Samples twice = Render(ReadSound("{loop: 1, layers: [{wave: sine, pitch: 100.3}]}"));
    // A copy is needed because a vector must not be given its own range to insert.
    const Samples once = twice;
    twice.insert(twice.end(), once.begin(), once.end());
    // A sine changes fastest at zero, by its peak times 2 pi times the frequency, divided by the
    // sample rate.
    const float stepOfTheTone = Peak(once) * 2 * kPi * 100 / kSampleRate;
    EXPECT_LT(LargestStep(twice), stepOfTheTone * 1.1f);
}

TEST(Synth, AFaultyRecipeIsAnErrorAtItsLine) {
    for (const auto& [yaml, problem] : {std::pair{"{family: tune}", "tone"},
                                        {"{family: sound}", "builds on itself"},
                                        {"{family: tone, pich: 2}", "pitch"},
                                        {"{family: tone, stretch: 0}", "not between"},
                                        {"{family: tone, notes: C4}", "no layer"},
                                        {"{layers: []}", "no notes"},
                                        {"{layers: [{wave: sin, length: 1}]}", "sine"},
                                        {"{layers: [{wave: sine}]}", "needs 'length'"},
                                        {"{layers: [{wave: sine, length: 100, repeat: 9}]}", "too long"},
                                        {"{layers: [{wave: sine, notes: H4}]}", "neither a note"},
                                        {"{layers: [{wave: sine, notes: C4 D4 | E4}]}", "8 steps"},
                                        {"{chords: C, layers: [{wave: sine, notes: x, bars: [1, 2]}]}", "no such bars"},
                                        {"{family: tone}\nTone: {}", "also at"}}) {
        try {
            ReadSound(yaml);
            ADD_FAILURE() << yaml;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(),
                        testing::AllOf(testing::ContainsRegex("^test.yaml:[23]"), testing::HasSubstr(problem)));
        }
    }
}

TEST(Sounds, NoneClipsIsSilentOrIsShrill) {
    constexpr float kShrill = 4000;  // hertz
    const std::vector<std::string> paths = AudioClip::AllPaths();
    // Keeps the loop below from passing on a missing or shortened list.
    EXPECT_GT(paths.size(), 383u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Ref<AudioClip> clip = Resources::Load<AudioClip>(path);
        const Samples samples = Render(*clip->GetRecipe());
        EXPECT_EQ(static_cast<int>(samples.size()), SampleCount(clip->Length()));
        EXPECT_LT(Peak(samples), 0.9f);
        EXPECT_GT(Loudness(samples), 0.03f);

        // The filter carries its state from sample to sample, so it has to be a new one for each
        // clip.
        Filter filter;
        filter.Tune(kShrill, 0.707f);
        Samples treble = samples;
        for (float& sample : treble) sample = filter.Process(sample + 1e-12f).high;
        EXPECT_LT(Loudness(treble), 0.06f);
    }
}

}  // namespace
