#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine::models {

/// A repeatable run of chance that leaves the game's own generator untouched, so that loading a model changes no run.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_seed(seed) {}

    uint32_t Seed() const { return m_seed; }
    float Unit();  // 0 to 1
    float Signed() { return Unit() * 2 - 1; }
    float Between(const Vector2& range) { return range.x + (range.y - range.x) * Unit(); }

private:
    uint32_t m_seed;
    int m_throws = 0;
};

/// Smooth noise from -1 to 1, with features about one unit apart.
float Noise(const Vector2& point, uint32_t seed);
float Noise(const Vector3& point, uint32_t seed);

}  // namespace engine::models
