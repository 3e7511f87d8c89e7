#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::synth {

inline constexpr int kSampleRate = 32000;
inline constexpr float kSamplePeriod = 1.0f / kSampleRate;

/// Mono sound at kSampleRate, within -1 to 1 once it is finished.
using Samples = std::vector<float>;

inline int SampleCount(float seconds) { return static_cast<int>(seconds * kSampleRate + 0.5f); }

/// The factor that raises a frequency by so many semitones.
inline float Semitones(float count) { return std::exp2(count / 12); }

/// The synthesiser's own source of noise. Sounds are made on other threads and must come out the same each time, so
/// they cannot draw on the game's generator.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed * 2654435761u | 1u) {}

    /// Uniform in -1 to 1.
    float Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(static_cast<std::int32_t>(m_state)) / 2147483648.0f;
    }

private:
    std::uint32_t m_state;
};

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float frequency, float resonance);

    Output Process(float input) {
        const float high = (input - (m_damping + m_gain) * m_band - m_low) * m_scale;
        const float band = m_gain * high + m_band;
        const float low = m_gain * band + m_low;
        m_band = band + m_gain * high;
        m_low = low + m_gain * band;
        return {low, band * m_damping, high};
    }

private:
    float m_gain = 0, m_damping = 1, m_scale = 1;
    float m_band = 0, m_low = 0;
};

float Peak(const Samples& samples);

/// The root mean square of the loudest tenth of a second: a fair measure of how loud a sound seems.
float Loudness(const Samples& samples);

void Amplify(Samples& samples, float gain);

/// Adds `source` to `mix` from sample `offset` on, lengthening `mix` as needed.
void MixInto(Samples& mix, const Samples& source, int offset, float gain);

void AddEcho(Samples& samples, float delaySeconds, float feedback);
void AddReverb(Samples& samples, float amount);

/// Removes rumble below hearing, and softens what lies above `highest` hertz.
void LimitBand(Samples& samples, float highest);

/// Cuts to `count` samples and adds what lay beyond to the start, so that tails ring on across a loop's seam.
void WrapAround(Samples& samples, int count);

/// Cuts to `count` samples and fades the last few, so that the end does not click.
void FadeOut(Samples& samples, int count);

}  // namespace engine::synth
