/*
 * Measures, mixes and shapes whole buffers of samples, and sets the coefficients that
 * `Filter::Process` applies to each sample. The effects work in place, with their delay lines and
 * filters as locals, so each call starts from silence. A filter must be tuned before use, because
 * with its initial gain of 0 the low output stays at 0.
 */
#include "engine/audio/synth/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

constexpr float kLowestFrequency = 20;
// 14400 Hz, short of half the sample rate, where the tangent in `Tune` would run off to infinity.
constexpr float kHighestFrequency = kSampleRate * 0.45f;
constexpr float kFlatResonance = 0.707f;

/// A ring of past samples.
class DelayLine {
public:
    // The time must come to at least one sample, as both methods index the ring unchecked.
    explicit DelayLine(float seconds) : m_samples(SampleCount(seconds)) {}

    // The slot to be overwritten next holds the oldest sample, so read this before `Push` to get
    // the full delay.
    float Oldest() const { return m_samples[m_next]; }

    void Push(float sample) {
        m_samples[m_next] = sample;
        if (++m_next == m_samples.size()) {
            m_next = 0;
        }
    }

private:
    Samples m_samples;
    std::size_t m_next = 0;
};

}  // namespace

// Leaves the filter's memory alone, so it can be retuned in the middle of a sound.
void Filter::Tune(float frequency, float resonance) {
    m_gain = std::tan(std::numbers::pi_v<float> * std::clamp(frequency, kLowestFrequency, kHighestFrequency) *
                      kSamplePeriod);
    m_damping = 1 / resonance;
    m_scale = 1 / (1 + m_gain * (m_gain + m_damping));
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Keeps a running sum of squares over 3200 samples, adding the newest and taking off the one that
// leaves.
float Loudness(const Samples& samples) {
    constexpr std::size_t kWindow = kSampleRate / 10;
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= kWindow) {
            energy -= samples[i - kWindow] * samples[i - kWindow];
        }
        loudest = std::max(loudest, energy);
    }
    // Divides by the full window even for shorter sounds: 1600 samples at level 1 measure about
    // 0.71.
    return static_cast<float>(std::sqrt(loudest / kWindow));
}

void Amplify(Samples& samples, float gain) {
    for (float& sample : samples) {
        sample *= gain;
    }
}

void MixInto(Samples& mix, const Samples& source, int offset, float gain) {
    // The mix never shrinks. `offset` must not be negative.
    mix.resize(std::max(mix.size(), offset + source.size()));
    std::transform(source.begin(), source.end(), mix.begin() + offset, mix.begin() + offset,
                   [gain](float added, float present) { return present + added * gain; });
}

void AddEcho(Samples& samples, float delaySeconds, float feedback) {
    const std::size_t delay = SampleCount(delaySeconds);
    for (std::size_t i = delay; i < samples.size(); ++i) {
        // Going forward in place feeds echoes back into later ones, each weaker by `feedback`. The
        // buffer does not grow, so echoes past its end are lost.
        samples[i] += samples[i - delay] * feedback;
    }
}

// Four damped combs in parallel, then two all-pass stages that smear their echoes.
void AddReverb(Samples& samples, float amount) {
    constexpr float kFeedback = 0.78f;
    constexpr float kBrightness = 0.55f;
    constexpr float kDiffusion = 0.6f;
    constexpr float kInaudible = 1e-12f;  // keeps dying tails out of the slow denormal range
    // The unequal lengths keep the echoes from falling together.
    std::array combs{DelayLine(0.0297f), DelayLine(0.0371f), DelayLine(0.0411f), DelayLine(0.0437f)};
    std::array diffusers{DelayLine(0.005f), DelayLine(0.0017f)};
    std::array<float, combs.size()> damped{};
    for (float& sample : samples) {
        float wet = 0;
        for (std::size_t i = 0; i < combs.size(); ++i) {
            // Smoothing inside the loop makes high tones die away sooner than low ones.
            damped[i] += (combs[i].Oldest() - damped[i]) * kBrightness;
            combs[i].Push(sample + kInaudible + damped[i] * kFeedback);
            wet += damped[i] / combs.size();
        }
        for (DelayLine& diffuser : diffusers) {
            const float delayed = diffuser.Oldest();
            const float fed = wet + delayed * kDiffusion;
            diffuser.Push(fed);
            wet = delayed - fed * kDiffusion;
        }
        sample += wet * amount;
    }
}

void LimitBand(Samples& samples, float highest) {
    constexpr float kRumble = 30;
    constexpr float kInaudible = 1e-12f;
    Filter floor;
    Filter ceiling;
    floor.Tune(kRumble, kFlatResonance);
    ceiling.Tune(highest, kFlatResonance);
    for (float& sample : samples) {
        // The high output of `floor` also removes the constant added here.
        sample = floor.Process(ceiling.Process(sample + kInaudible).low).high;
    }
}

void WrapAround(Samples& samples, int count) {
    for (std::size_t i = count; i < samples.size(); ++i) {
        // The remainder folds tails longer than the loop: with a count of 4, sample 9 lands on
        // sample 1.
        samples[i % count] += samples[i];
    }
    samples.resize(count);
}

void FadeOut(Samples& samples, int count) {
    constexpr float kFadeSeconds = 0.02f;
    samples.resize(count);
    // At most 640 samples, and no more than a quarter of the sound. A count below 4 gives no fade,
    // so the division by `fade` is not reached.
    const int fade = std::min(SampleCount(kFadeSeconds), count / 4);
    for (int i = 0; i < fade; ++i) {
        samples[count - 1 - i] *= static_cast<float>(i) / fade;
    }
}

}  // namespace engine::synth
