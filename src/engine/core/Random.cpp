/*
 * Produces repeatable pseudo-random numbers and builds ranges, points, rotations and identifiers
 * from them. Every result comes from `operator()`, which moves the 64-bit state on by one step, so
 * both the order and the number of draws decide what later calls return. The functions in `Random`
 * use one shared generator, seeded from `std::random_device` at first use until `Seed` replaces
 * its state.
 */
#include "engine/core/Random.h"

#include <bit>
#include <random>

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
constexpr float kLargest24Bits = (1 << 24) - 1;

// Draws points in the enclosing cube until one falls in the ball, which favours no direction.
// Points near the centre are redrawn too, because normalizing them would divide by almost nothing.
template <class Vector>
Vector InsideUnitBall(RandomGenerator& generator) {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = generator.Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1 || glm::length(point) < 1e-4f);
    return point;
}

}  // namespace

RandomGenerator::RandomGenerator() : RandomGenerator(Random::Shared()()) {}

void RandomGenerator::Seed(uint64_t seed) { m_state = (seed + kIncrement) * kMultiplier + kIncrement; }

uint32_t RandomGenerator::operator()() {
    uint64_t state = m_state;
    m_state = state * kMultiplier + kIncrement;
    // Mixes the state from before the step; its top five bits choose the rotation, 0 to 31.
    return std::rotr(static_cast<uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

// 24 bits fit a `float` exactly, and dividing by the largest such number makes 1 reachable.
float RandomGenerator::Value() { return static_cast<float>((*this)() >> 8) / kLargest24Bits; }
double RandomGenerator::NextDouble() { return (*this)() * 0x1p-32; }

float RandomGenerator::Range(float min, float max) {
    return static_cast<float>(std::lerp(double{min}, double{max}, double{Value()}));
}

int RandomGenerator::Range(int min, int max) {
    // Widened first, as `max - min` can overflow an `int`. For limits 1 and 7 the span is 6, and a
    // draw of 0.99 gives 1 + 5 = 6.
    int64_t span = int64_t{max} - min;
    return static_cast<int>(min + static_cast<int64_t>(NextDouble() * static_cast<double>(span)));
}

Vector2 RandomGenerator::InsideUnitCircle() { return InsideUnitBall<Vector2>(*this); }
Vector3 RandomGenerator::InsideUnitSphere() { return InsideUnitBall<Vector3>(*this); }
Vector3 RandomGenerator::OnUnitSphere() { return Normalized(InsideUnitSphere()); }

Quaternion RandomGenerator::Rotation() {
    auto point = InsideUnitBall<Vector4>(*this);
    return Normalized(Quaternion(point.w, point.x, point.y, point.z));
}

namespace Random {

RandomGenerator& Shared() {
    static RandomGenerator generator = [] {
        std::random_device device;
        // Must pass a seed, as the default constructor would call `Shared` again.
        return RandomGenerator(uint64_t{device()} << 32 | device());
    }();
    return generator;
}

void Seed(uint64_t seed) { Shared().Seed(seed); }
float Value() { return Shared().Value(); }
float Range(float min, float max) { return Shared().Range(min, max); }
int Range(int min, int max) { return Shared().Range(min, max); }
Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
Vector3 OnUnitSphere() { return Shared().OnUnitSphere(); }
Quaternion Rotation() { return Shared().Rotation(); }

std::string NewGuid() {
    // Takes 31 draws from the shared sequence, so the same seed gives the same identifiers.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') place = "0123456789abcdef"[Range(0, 16)];
        if (place == 'y') place = "89ab"[Range(0, 4)];
    }
    return guid;
}

}  // namespace Random
}  // namespace engine
