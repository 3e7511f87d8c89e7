#pragma once

#include "engine/core/Random.h"

namespace Tarvo {

class IRandomGenerator {
public:
    virtual ~IRandomGenerator() = default;
    virtual int NewInt() = 0;
    virtual int NewInt(int minInclusive, int maxExclusive) = 0;
    /// Anywhere in the range of a float.
    virtual float NewFloat() = 0;
    virtual float NewFloat(float minInclusive, float maxInclusive) = 0;
};

/// Draws from the engine's shared generator.
class VantorRandomGenerator : public IRandomGenerator {
public:
    static VantorRandomGenerator Instance;

    int NewInt() override { return NewInt(engine::kIntMin, engine::kIntMax); }
    int NewInt(int minInclusive, int maxExclusive) override {
        return engine::Random::Range(minInclusive, maxExclusive);
    }
    float NewFloat() override { return NewFloat(-engine::kFloatMax, engine::kFloatMax); }
    float NewFloat(float minInclusive, float maxInclusive) override {
        return engine::Random::Range(minInclusive, maxInclusive);
    }
};

inline VantorRandomGenerator VantorRandomGenerator::Instance;

/// Draws from a sequence of its own, which the seed decides.
class SeedRandomGenerator : public IRandomGenerator {
public:
    explicit SeedRandomGenerator(int seed) : _random(static_cast<uint32_t>(seed)) {}

    /// Never negative.
    int NewInt() override { return NewInt(0, engine::kIntMax); }
    int NewInt(int minInclusive, int maxExclusive) override { return _random.Range(minInclusive, maxExclusive); }
    float NewFloat() override { return static_cast<float>((2.0 * NextFraction() - 1) * engine::kFloatMax); }
    float NewFloat(float minInclusive, float maxInclusive) override {
        return (maxInclusive - minInclusive) * NextFraction() + minInclusive;
    }

private:
    float NextFraction() { return static_cast<float>(_random.NextDouble()); }

    engine::RandomGenerator _random;
};

}  // namespace Tarvo
