#pragma once

#include "engine/audio/synth/Recipe.h"
#include "engine/resources/Data.h"

/// Checked readers for the values in a sound recipe. Each throws a `ContentError` that points at the line.
namespace engine::synth {

struct Limits {
    float lowest, highest;
};

inline constexpr float kLongestSound = 180;  // seconds
inline constexpr Limits kTimeLimits{0, kLongestSound};
inline constexpr Limits kDurationLimits{0.0001f, kLongestSound};
inline constexpr Limits kFactorLimits{0.05f, 20};
inline constexpr Limits kFrequencyLimits{1, kSampleRate / 2};
inline constexpr Limits kAmountLimits{0, 100};

/// `fallback` when the value is absent.
float Number(const Data& data, float fallback, Limits limits);
std::vector<std::string> Words(const Data& data);
std::vector<Vowel> ReadVowels(const Data& data);

/// The keys of a layer that describe its voice.
extern const std::vector<std::string_view> kVoiceKeys;
Voice ReadVoice(const Data& data);

}  // namespace engine::synth
