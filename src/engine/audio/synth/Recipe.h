#pragma once

#include "engine/audio/synth/Signal.h"

#include <string>
#include <vector>

namespace engine::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Crackle };

inline bool IsNoise(Wave wave) { return wave == Wave::Noise || wave == Wave::Crackle; }

/// Values spread evenly over a note, from its start to its end. Empty means "not used".
using Sweep = std::vector<float>;

/// A vowel, as the frequencies of the mouth's two lowest resonances.
struct Vowel {
    float first = 0;
    float second = 0;
};

struct Wobble {
    float rate = 0;  // hertz
    float depth = 0;
};

/// How one note sounds: a wave, shaped by filters and an envelope.
struct Voice {
    Wave wave = Wave::Sine;
    Sweep pitch{440};  // hertz; for crackle, clicks a second
    float attack = 0.004f;
    float decay = 0;  // the level falls by e^-decay over the note
    float release = 0.02f;
    Sweep lowPass, bandPass, highPass;  // hertz
    float resonance = 0.8f;
    std::vector<Vowel> vowels;
    Wobble vibrato;  // depth in semitones
    Wobble tremolo;  // depth from 0 to 1
    float modulationRatio = 0;
    float modulationDepth = 0;  // frequency modulation: bells and metal; it fades with the note
    float detune = 0;           // semitones between two copies of the wave
    float breath = 0;           // noise mixed into a tone
    float drive = 0;
};

struct Note {
    float start = 0;   // seconds
    float length = 0;  // seconds, release included
    float pitchFactor = 1;
    float gain = 1;
};

/// A voice and the notes that it plays.
struct Layer {
    Voice voice;
    std::vector<Note> notes;
    bool isDrone = false;  // its one note lasts as long as the loop
};

/// All that is needed to make one sound, be it a click or a tune. Plain data, so another thread may render it.
struct Recipe {
    std::vector<Layer> layers;
    float length = 0;  // seconds
    bool loop = false;
    bool everywhere = false;  // heard alike wherever its source is
    float level = 1;          // loudness, relative to that of an ordinary effect
    float muffle = 6500;      // hertz above which the whole is softened
    float echoDelay = 0;
    float echoFeedback = 0;
    float reverb = 0;
    std::uint32_t seed = 1;
};

/// No finished sample is larger than this.
inline constexpr float kHighestPeak = 0.85f;

/// Exactly SampleCount(recipe.length) samples, the same on every call.
Samples Render(const Recipe& recipe);

/// One note, its peak scaled to 1 so that gains mean the same for every wave and filter.
Samples RenderNote(const Voice& voice, float length, float pitchFactor, std::uint32_t seed);

}  // namespace engine::synth
