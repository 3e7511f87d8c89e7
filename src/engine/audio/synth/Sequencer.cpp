/*
 * Turns the text of a tune into timed notes. `Score::Read` comes first, because `Sequence` takes
 * the step length and the chords from it for each part. `Sequence` then splits the pattern into
 * steps, finds the span of steps to fill, and walks that span while repeating the pattern. Pitches
 * are counted in semitones above C0 until the last moment, when they become factors of the base
 * pitch.
 */
#include "engine/audio/synth/Sequencer.h"

#include <cmath>
#include <sstream>

#include "engine/audio/synth/RecipeValues.h"

namespace engine::synth {
namespace {

constexpr int kStepsPerBar = 8;
constexpr int kOctave = 12;
// A4 in semitones above C0: four octaves and the nine from C to A, 57 in all.
constexpr int kConcertA = 4 * kOctave + 9;
constexpr float kConcertPitch = 440;
constexpr float kSoftHit = 0.5f;
constexpr float kOffBeatGain = 0.85f;

/// Takes a note letter and its accidental off the front of `text`.
std::optional<int> TakePitchClass(std::string_view& text) {
    // A letter's index is its distance from C in semitones, and the dots hold the places of the
    // black keys. F is at 5, so "F#" gives 6.
    constexpr std::string_view kLetters = "C.D.EF.G.A.B";
    const size_t letter = text.empty() || text[0] == '.' ? kLetters.npos : kLetters.find(text[0]);
    if (letter == kLetters.npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(std::abs(accidental));
    // The result may leave the range 0 to 11: "Cb" gives -1, so that "Cb4" becomes 47, the same as
    // "B3".
    return static_cast<int>(letter) + accidental;
}

/// The steps of a pattern, with its bar lines checked and dropped.
std::vector<std::string> ReadSteps(const Data& notes) {
    std::vector<std::string> steps;
    for (std::string& word : Words(notes)) {
        // Bar lines are optional, but one may stand only after a multiple of eight steps. With 9
        // steps before it the error names bar 2, though bar 1 may be the one that is too long,
        // hence the wording.
        if (word != "|") {
            steps.push_back(std::move(word));
        } else if (steps.size() % kStepsPerBar != 0) {
            notes.Fail("bar " + std::to_string(steps.size() / kStepsPerBar + 1) +
                       " or the one before does not have 8 steps");
        }
    }
    // `Sequence` takes a remainder by the number of steps, which must therefore not be zero.
    if (steps.empty()) notes.Fail("there are no notes");
    return steps;
}

/// Semitones above C0, for a note such as "F#4" or a degree of the chord such as "5".
int SemitoneOf(std::string_view tone, const Score::Chord* chord, int octave, const Data& where) {
    // Works on a copy, since the degrees and the error below need the whole tone.
    std::string_view rest = tone;
    const std::optional<int> pitchClass = TakePitchClass(rest);
    // A note needs exactly one octave digit: "F#4" gives 6 + 48 = 54. A degree starts with a
    // digit, so it has no pitch class and falls through.
    if (pitchClass && rest.size() == 1 && std::isdigit(static_cast<unsigned char>(rest[0]))) {
        return *pitchClass + (rest[0] - '0') * kOctave;
    }
    if (chord) {
        const std::pair<std::string_view, int> degrees[] = {
            {"1", 0}, {"3", chord->third}, {"5", 7}, {"8", kOctave}, {"10", kOctave + chord->third}};
        for (const auto& [name, interval] : degrees) {
            // In octave 4 over "Am", whose root is -3 and third is 3, the degree "3" gives 48 - 3
            // + 3 = 48, which is C4.
            if (tone == name) return octave * kOctave + chord->root + interval;
        }
    }
    where.Fail("'" + std::string(tone) + "' is neither a note such as F#4 nor a degree (1 3 5 8 10) of a chord");
}

std::pair<int, int> StepRange(const Data& part, const Score& score, int patternSteps) {
    const int bars = static_cast<int>(score.chords.size());
    // Without `bars` a part fills the whole tune, or plays its pattern once if there are no
    // chords.
    if (!part["bars"]) return {0, bars > 0 ? bars * kStepsPerBar : patternSteps};
    const int first = part["bars"].Items(2)[0].Int();
    const int last = part["bars"].Items(2)[1].Int();
    if (first < 1 || first > last || last > bars) part["bars"].Fail("the tune has no such bars");
    // Bars count from 1 and the last is included, while the end step is not: bars 2 to 3 give
    // steps 8 to 24.
    return {(first - 1) * kStepsPerBar, last * kStepsPerBar};
}

}  // namespace

Score Score::Read(const Data& recipe) {
    Score score;
    // A step is half a beat, so 30 rather than 60 is divided by the tempo: 120 gives 0.25 seconds.
    score.stepSeconds = 30 / Number(recipe["tempo"], 120, {20, 2000});
    for (const std::string& word : Words(recipe["chords"])) {
        std::string_view quality = word;
        const std::optional<int> root = TakePitchClass(quality);
        if (!root || !(quality.empty() || quality == "m"))
            recipe["chords"].Fail("'" + word + "' is not a chord such as Bb or F#m");
        // Roots from G up sound an octave lower, so that the accompaniment stays in one register.
        score.chords.push_back({*root >= 7 ? *root - kOctave : *root, quality.empty() ? 4 : 3});
    }
    return score;
}

float Score::Length() const { return static_cast<float>(chords.size() * kStepsPerBar) * stepSeconds; }

std::vector<Note> Sequence(const Data& part, const Score& score, float basePitch) {
    const std::vector<std::string> steps = ReadSteps(part["notes"]);
    const auto [first, end] = StepRange(part, score, static_cast<int>(steps.size()));
    const int octave = static_cast<int>(Number(part["octave"], 4, {0, 8}));

    std::vector<Note> notes;
    size_t sounding = 0;  // the first of the notes that a "-" would hold on
    for (int step = first; step < end; ++step) {
        // The pattern starts at the part's first bar, not at the start of the tune.
        const std::string& word = steps[(step - first) % steps.size()];
        if (word == "-") {
            for (size_t i = sounding; i < notes.size(); ++i) notes[i].length += score.stepSeconds;
            continue;
        }
        // Set before any note is added, so a "-" extends every tone of the latest step, while
        // after a rest it finds nothing to extend.
        sounding = notes.size();
        // `StepRange` ends no later than the last chord's bar, which keeps this index valid.
        const Score::Chord* chord = score.chords.empty() ? nullptr : &score.chords[step / kStepsPerBar];
        Note note{step * score.stepSeconds, score.stepSeconds, 1, chord && step % 2 != 0 ? kOffBeatGain : 1};
        if (word == "x" || word == "o") {
            // The gains multiply: a soft hit on an off beat comes to 0.85 * 0.5 = 0.425.
            note.gain *= word == "o" ? kSoftHit : 1;
            notes.push_back(note);
        } else if (word != ".") {
            std::istringstream tones(word);
            for (std::string tone; std::getline(tones, tone, '+');) {
                const int semitone = SemitoneOf(tone, chord, octave, part["notes"]);
                // With a base pitch of 220, A4 gives a factor of 2.
                note.pitchFactor = kConcertPitch * Semitones(static_cast<float>(semitone - kConcertA)) / basePitch;
                notes.push_back(note);
            }
        }
    }
    return notes;
}

}  // namespace engine::synth
