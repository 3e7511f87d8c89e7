#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

/// A small generator (PCG32) whose sequence depends on its seed alone, on every machine. Not for secrets.
/// It is a standard random bit generator, so std::shuffle takes it.
class RandomGenerator {
public:
    using result_type = uint32_t;

    /// Takes its seed from the shared generator, so that runs stay repeatable.
    RandomGenerator();
    explicit RandomGenerator(uint64_t seed) { Seed(seed); }
    void Seed(uint64_t seed);

    /// In [0, 1], both ends included.
    float Value();
    /// In [0, 1).
    double NextDouble();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` is excluded; equal limits give `min`.
    int Range(int min, int max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

    uint32_t operator()();
    static constexpr uint32_t min() { return 0; }
    static constexpr uint32_t max() { return UINT32_MAX; }

private:
    uint64_t m_state = 0;
};

/// The one generator that the game draws from. Main thread only.
namespace Random {
RandomGenerator& Shared();
void Seed(uint64_t seed);
/// In [0, 1], both ends included.
float Value();
/// Both ends included.
float Range(float min, float max);
/// `max` is excluded; equal limits give `min`.
int Range(int min, int max);
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();
/// A version 4 identifier in lower case, such as "0f8fad5b-d9cb-469f-a165-70867728950e".
std::string NewGuid();
}  // namespace Random

}  // namespace engine
