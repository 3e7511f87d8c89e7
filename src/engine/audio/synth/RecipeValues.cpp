/*
 * Turns recipe data into numbers, sweeps, word lists and whole voices. `ReadVoice` passes each key
 * through the smaller readers, which mostly reduce to `Number` for range checks or `LookUp` for
 * names. A faulty value is reported through the `Data` node it came from. Nothing is kept between
 * calls.
 */
#include "engine/audio/synth/RecipeValues.h"

#include <fmt/format.h>

#include <iterator>
#include <sstream>

namespace engine::synth {
namespace {

constexpr std::pair<std::string_view, Wave> kWaves[] = {{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                                        {"square", Wave::Square}, {"saw", Wave::Saw},
                                                        {"noise", Wave::Noise},   {"crackle", Wave::Crackle}};

constexpr std::pair<std::string_view, Vowel> kVowels[] = {
    {"a", {800, 1250}}, {"e", {540, 1850}}, {"i", {320, 2300}}, {"o", {520, 880}}, {"u", {340, 750}}};

// Matches the exact spelling, case included. The names passed over are collected for the error, so
// `FailUnknown` receives the full table. It must not return, as no value follows it.
template <class T, size_t N>
T LookUp(const std::pair<std::string_view, T> (&table)[N], std::string_view name, std::string_view kind,
         const Data& where) {
    std::vector<std::string_view> names;
    for (const auto& [known, value] : table) {
        if (known == name) return value;
        names.push_back(known);
    }
    where.FailUnknown(kind, name, names);
}

Sweep ReadSweep(const Data& data) {
    Sweep sweep;
    // A single value becomes a sweep of one point, which stays constant over the note.
    for (const Data& point : data.IsScalar() ? std::vector{data} : data.Items())
        sweep.push_back(Number(point, 1, kFrequencyLimits));
    return sweep;
}

Wobble ReadPair(const Data& data) {
    if (!data) return {};
    return {Number(data.Items(2)[0], 0, kAmountLimits), Number(data.Items(2)[1], 0, kAmountLimits)};
}

}  // namespace

// `ReadVoice` reads all of these but `length` and `ring`.
const std::vector<std::string_view> kVoiceKeys{"wave",       "pitch",    "attack",    "decay",  "release", "lowPass",
                                               "bandPass",   "highPass", "resonance", "vowels", "vibrato", "tremolo",
                                               "modulation", "detune",   "breath",    "drive",  "length",  "ring"};

float Number(const Data& data, float fallback, Limits limits) {
    // The fallback is returned as it stands, without a check against the limits.
    if (!data) return fallback;
    const float value = data.Float();
    // Written as a negated test so that NaN, which fails both comparisons, is rejected too.
    if (!(value >= limits.lowest && value <= limits.highest)) {
        data.Fail(fmt::format("{} is not between {} and {}", data.Text(), limits.lowest, limits.highest));
    }
    return value;
}

std::vector<std::string> Words(const Data& data) {
    // An absent value gives no words, and a run of spaces never gives an empty one.
    std::istringstream text(data ? data.Text() : "");
    return {std::istream_iterator<std::string>(text), {}};
}

std::vector<Vowel> ReadVowels(const Data& data) {
    std::vector<Vowel> vowels;
    for (const std::string& word : Words(data)) vowels.push_back(LookUp(kVowels, word, "vowel", data));
    return vowels;
}

Voice ReadVoice(const Data& data) {
    Voice voice;
    voice.wave = LookUp(kWaves, data.Required("wave").Text(), "wave", data["wave"]);
    // Only a sweep with points may replace the default pitch: the renderer skips an empty filter
    // sweep but reads the pitch unconditionally.
    if (Sweep pitch = ReadSweep(data["pitch"]); !pitch.empty()) voice.pitch = std::move(pitch);
    // The envelope divides by attack and release, hence limits that start above zero.
    voice.attack = Number(data["attack"], voice.attack, kDurationLimits);
    voice.decay = Number(data["decay"], voice.decay, {0, 20});
    voice.release = Number(data["release"], voice.release, kDurationLimits);
    voice.lowPass = ReadSweep(data["lowPass"]);
    voice.bandPass = ReadSweep(data["bandPass"]);
    voice.highPass = ReadSweep(data["highPass"]);
    // `Filter::Tune` divides by the resonance, so zero has to stay out of range.
    voice.resonance = Number(data["resonance"], voice.resonance, {0.1f, 30});
    voice.vowels = ReadVowels(data["vowels"]);
    voice.vibrato = ReadPair(data["vibrato"]);
    voice.tremolo = ReadPair(data["tremolo"]);
    // The pair is a frequency ratio and then a depth: 2 and 5 give a modulator at twice the note's
    // frequency with a depth of 5.
    const auto [ratio, depth] = ReadPair(data["modulation"]);
    voice.modulationRatio = ratio;
    voice.modulationDepth = depth;
    voice.detune = Number(data["detune"], 0, {0, 12});
    voice.breath = Number(data["breath"], 0, kAmountLimits);
    voice.drive = Number(data["drive"], 0, kAmountLimits);
    return voice;
}

}  // namespace engine::synth
