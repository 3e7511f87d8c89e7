#pragma once

#include "engine/audio/synth/Recipe.h"
#include "engine/resources/Data.h"

namespace engine::synth {

/// What all parts of a tune share. A step is half a beat, and a bar has eight.
struct Score {
    struct Chord {
        int root = 0;  // semitones above C
        int third = 4;
    };

    /// From a recipe's `tempo` and `chords`.
    static Score Read(const Data& recipe);

    float Length() const;

    float stepSeconds = 0;
    std::vector<Chord> chords;  // one a bar; none in a jingle, whose parts play once
};

/// Turns the `notes`, `octave` and `bars` of one part into notes, whose pitch factors are relative to `basePitch`. With
/// chords, the pattern repeats until its bars are full.
std::vector<Note> Sequence(const Data& part, const Score& score, float basePitch);

}  // namespace engine::synth
