/*
 * Renders one note of a voice into samples. `RenderNote` calls `Steer` at the start of each block,
 * which works out pitch, filter tuning and level from the time, and then `Next` for each sample,
 * which takes a raw sample from `Source`, passes it through `Shape` and applies the level. `Steer`
 * must come first, as the step, the level slope and the filters are unset until then. The finished
 * note is scaled to a peak of 1.
 */
#include "engine/audio/synth/Recipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kBlock = 16;  // samples between two updates of the slow controls
// Steps are in cycles per sample, so this caps tones at 14400 Hz, below half the sample rate.
constexpr float kHighestStep = 0.45f;
constexpr float kVowelResonance = 5;
constexpr float kSecondFormantGain = 0.6f;
constexpr float kChestGain = 0.12f;
constexpr float kClickDecay = 0.985f;

/// Frequencies are heard by ratio, so they are interpolated by ratio.
template <class T, class Get>
float FrequencyAt(const std::vector<T>& points, float progress, Get frequencyOf) {
    // Needs at least one point and a progress from 0 to 1. With points 100, 200 and 800, a
    // progress of 0.75 gives position 1.5, halfway from 200 to 800 by ratio, which is 400.
    const float position = progress * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const float from = frequencyOf(points[index]);
    // At the end of the note the index is already the last point, so the next one is held there.
    const float to = frequencyOf(points[std::min(index + 1, points.size() - 1)]);
    return from == to ? from : from * std::pow(to / from, position - static_cast<float>(index));
}

float FrequencyAt(const Sweep& sweep, float progress) {
    return FrequencyAt(sweep, progress, [](float frequency) { return frequency; });
}

/// The phase of a periodic wave, from 0 to 1.
class Oscillator {
public:
    float Next(Wave wave, float step, float phaseOffset = 0) {
        m_phase += step;
        // One subtraction is enough to wrap because the step stays below 1.
        m_phase -= m_phase >= 1 ? 1 : 0;
        // Only the sine uses `phaseOffset`, so modulation leaves the other waves as they are.
        switch (wave) {
            // The quarter-turn shift makes the triangle start at 0 and rise, as the sine does.
            case Wave::Triangle: return 1 - 4 * std::abs(Shifted(0.25f) - 0.5f);
            case Wave::Saw: return Saw(m_phase, step);
            // The slopes of two saws half a turn apart cancel, which leaves a flat -1 and then 1
            // with both jumps rounded.
            case Wave::Square: return Saw(m_phase, step) - Saw(Shifted(0.5f), step);
            default: return std::sin(kTurn * m_phase + phaseOffset);
        }
    }

private:
    float Shifted(float offset) const { return m_phase + offset - (m_phase + offset >= 1 ? 1 : 0); }

    /// The jump is rounded off over two samples; a bare one would alias into a harsh whine.
    static float Saw(float phase, float step) {
        float value = 2 * phase - 1;
        // With a step of 0.1, phase 0.95 gives 0.9 - 0.25 = 0.65 and phase 0.05 gives -0.9 + 0.25
        // = -0.65, and both sides meet at 0 on the jump.
        if (phase < step) {
            const float rest = 1 - phase / step;
            value += rest * rest;
        } else if (phase > 1 - step) {
            const float past = 1 + (phase - 1) / step;
            value -= past * past;
        }
        return value;
    }

    float m_phase = 0;
};

/// Plays one note of a voice, sample by sample.
class NotePlayer {
public:
    // Holds the voice by reference, so the voice must outlive the player. `length` must be above
    // zero, since times are divided by it.
    NotePlayer(const Voice& voice, float length, float pitchFactor, std::uint32_t seed)
        : m_voice(voice),
          m_length(length),
          m_pitchFactor(pitchFactor),
          m_detune(Semitones(voice.detune)),
          m_noise(seed) {}

    /// Sets the controls for the block of samples that starts at `time`.
    void Steer(float time) {
        const float progress = std::min(time / m_length, 1.0f);
        const float vibrato = Semitones(m_voice.vibrato.depth * std::sin(kTurn * m_voice.vibrato.rate * time));
        m_step = std::min(FrequencyAt(m_voice.pitch, progress) * m_pitchFactor * vibrato * kSamplePeriod, kHighestStep);
        // The modulation fades at the same rate as the level, so the overtones it adds thin out as
        // the note dies.
        m_modulation = m_voice.modulationDepth * std::exp(-m_voice.decay * progress);
        // Aims at the level due when the block ends and moves there evenly, since jumps between
        // blocks would be heard. It also stretches any attack shorter than a block to 16 samples,
        // half a millisecond.
        m_levelStep = (LevelAt(time + kBlock * kSamplePeriod) - m_level) / kBlock;
        Tune(m_lowPass, m_voice.lowPass, progress);
        Tune(m_bandPass, m_voice.bandPass, progress);
        Tune(m_highPass, m_voice.highPass, progress);
        if (!m_voice.vowels.empty()) {
            m_first.Tune(FrequencyAt(m_voice.vowels, progress, [](Vowel vowel) { return vowel.first; }),
                         kVowelResonance);
            m_second.Tune(FrequencyAt(m_voice.vowels, progress, [](Vowel vowel) { return vowel.second; }),
                          kVowelResonance);
        }
    }

    float Next() {
        m_level += m_levelStep;
        return Shape(Source()) * m_level;
    }

private:
    /// Noise has no pitch but that of its filters, so they follow the note.
    void Tune(Filter& filter, const Sweep& sweep, float progress) const {
        if (!sweep.empty()) {
            filter.Tune(FrequencyAt(sweep, progress) * (IsNoise(m_voice.wave) ? m_pitchFactor : 1), m_voice.resonance);
        }
    }

    /// Rise and fall are quarter sines, so a note that fades in over the fading end of another keeps the power even.
    float LevelAt(float time) const {
        const auto ramp = [](float part) { return std::sin(std::clamp(part, 0.0f, 1.0f) * kTurn / 4); };
        const float dip = m_voice.tremolo.depth * (1 - std::cos(kTurn * m_voice.tremolo.rate * time)) / 2;
        // Decay is relative to the note's length: a value of 3 leaves about 5% at the end of a
        // short or a long note alike.
        return ramp(time / m_voice.attack) * ramp((m_length - time) / m_voice.release) *
               std::exp(-m_voice.decay * time / m_length) * (1 - dip);
    }

    float Source() {
        if (m_voice.wave == Wave::Noise) {
            return m_noise.Next();
        }
        if (m_voice.wave == Wave::Crackle) {
            // The size of the noise is even between 0 and 1, so a click comes with a chance of
            // `m_step` per sample: a pitch of 50 Hz means some 50 clicks a second. A value of 0
            // marks the first sample, which always clicks.
            const bool clicks = std::abs(m_noise.Next()) < m_step || m_click == 0;
            // The lower bound keeps a fading click from reaching 0, which would set off a new one.
            // New clicks vary in strength from 0.3 to 1.
            m_click = clicks ? 0.65f + 0.35f * m_noise.Next() : std::max(m_click * kClickDecay, 1e-6f);
            return m_click * m_noise.Next();
        }
        const float modulatorStep = std::min(m_step * m_voice.modulationRatio, kHighestStep);
        const float bend = m_modulation > 0 ? m_modulation * m_modulator.Next(Wave::Sine, modulatorStep) : 0;
        float sample = m_main.Next(m_voice.wave, m_step, bend);
        if (m_voice.detune > 0) {
            // The second oscillator keeps its own phase, so the two drift against each other and
            // beat.
            sample += 0.6f * m_twin.Next(m_voice.wave, m_step * m_detune, bend);
        }
        return sample + m_voice.breath * m_noise.Next();
    }

    float Shape(float sample) {
        if (m_voice.drive > 0) {
            // Comes before the filters, so that they can soften the overtones it adds.
            sample = std::tanh(sample * (1 + m_voice.drive));
        }
        if (!m_voice.vowels.empty()) {
            const Filter::Output first = m_first.Process(sample);
            // The two vowel filters run side by side on the same sample, and a little of the low
            // output keeps some body below them.
            sample = first.band + kChestGain * first.low + kSecondFormantGain * m_second.Process(sample).band;
        }
        // The remaining filters run one after another. Those with an empty sweep were never tuned
        // and must be skipped.
        sample = m_voice.lowPass.empty() ? sample : m_lowPass.Process(sample).low;
        sample = m_voice.bandPass.empty() ? sample : m_bandPass.Process(sample).band;
        return m_voice.highPass.empty() ? sample : m_highPass.Process(sample).high;
    }

    const Voice& m_voice;
    const float m_length, m_pitchFactor, m_detune;
    Noise m_noise;
    Oscillator m_main, m_twin, m_modulator;
    Filter m_lowPass, m_bandPass, m_highPass, m_first, m_second;
    float m_step = 0, m_modulation = 0, m_click = 0, m_level = 0, m_levelStep = 0;
};

}  // namespace

Samples RenderNote(const Voice& voice, float length, float pitchFactor, std::uint32_t seed) {
    NotePlayer player(voice, length, pitchFactor, seed);
    Samples samples(SampleCount(length));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kBlock == 0) {
            player.Steer(static_cast<float>(i) * kSamplePeriod);
        }
        samples[i] = player.Next();
    }
    // A silent or empty note has no peak to divide by.
    if (const float peak = Peak(samples); peak > 0) {
        Amplify(samples, 1 / peak);
    }
    return samples;
}

}  // namespace engine::synth
