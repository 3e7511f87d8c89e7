/*
 * Turns whole-number coordinates and a seed into repeatable values, which Dice draws one after
 * another by counting its throws and Noise blends between the corners of a grid cell.
 */
#include "engine/models/geometry/Noise.h"

#include <cmath>

namespace engine::models {
namespace {

float HashToUnit(int x, int y, uint32_t seed) {
    uint32_t hash =
        static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    hash = (hash ^ (hash >> 16)) * 0x7feb352du + 0x9e3779b9u;
    hash = (hash ^ (hash >> 15)) * 0x846ca68bu;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>((hash ^ (hash >> 16)) >> 8) / (1 << 24);
}

float Ease(float share) { return share * share * (3 - 2 * share); }

}  // namespace

float Dice::Unit() { return HashToUnit(++m_throws, 1, m_seed); }

float Noise(const Vector2& point, uint32_t seed) {
    const Vector2 cell = glm::floor(point);
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
    auto row = [&](int at) {
        return glm::mix(HashToUnit(x, at, seed), HashToUnit(x + 1, at, seed), Ease(point.x - cell.x));
    };
    return glm::mix(row(y), row(y + 1), Ease(point.y - cell.y)) * 2 - 1;
}

float Noise(const Vector3& point, uint32_t seed) {
    const float slice = std::floor(point.z);
    // The slice above uses this seed plus 1, so both sides of a whole z blend towards the same
    // plane and no seam shows.
    const uint32_t sliceSeed = seed * 977 + static_cast<uint32_t>(static_cast<int>(slice));
    return glm::mix(Noise(Vector2(point), sliceSeed), Noise(Vector2(point), sliceSeed + 1), Ease(point.z - slice));
}

}  // namespace engine::models
