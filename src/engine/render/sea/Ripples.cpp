/*
 * Paints a loop of 32 small tiling pictures on background threads and hands out the one that
 * belongs to a given time. `Prepare` and `At` both go through `Painting`, whose static future
 * starts the work once, whichever comes first. The first `At` waits for the pictures if need be
 * and turns them into textures; later calls only work out an index and a blend.
 */
#include "engine/render/sea/Ripples.h"

#include <future>

#include "engine/render/sea/Scatter.h"

namespace engine::Ripples {
namespace {

constexpr int kSize = 128;
constexpr int kSteps = 32;
constexpr float kLoopSeconds = 6;
constexpr int kCells = 5;
constexpr float kOrbit = 0.3f;  // in cells
constexpr float kBend = 0.14f;  // curves the straight edges between cells
constexpr float kTurn = 2 * kPi;

using Field = std::vector<float>;

Vector2 Uv(int texel) { return Vector2(texel % kSize, texel / kSize) / static_cast<float>(kSize); }

/// Each cell has a point that circles once in a loop; the threads lie halfway between points.
Field Net(float phase) {
    Vector2 points[kCells][kCells];
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            const Vector2 angles = (Vector2(Scatter(x, y, 0), Scatter(x, y, 1)) + phase) * kTurn;
            // With an orbit of 0.3 a point stays inside its own cell: x runs from 0.05 to 0.65 in
            // even rows and from 0.35 to 0.95 in odd ones.
            points[y][x] = Vector2(y % 2 == 0 ? 0.35f : 0.65f, 0.5f) + kOrbit * glm::sin(angles);
        }
    }
    Field field(kSize * kSize);
    for (int texel = 0; texel < kSize * kSize; ++texel) {
        const Vector2 uv = Uv(texel);
        // The factors of `uv` are whole numbers, so the bend repeats at the picture's edges and
        // the tiles still meet.
        const Vector2 bend = glm::sin((Vector2(uv.y * 4 + uv.x, uv.x * 5 - uv.y * 2) + phase) * kTurn);
        // Adding 1 moves everything by five whole cells, which changes no pattern but keeps `at`
        // above 4.8. The casts below then round down, and the remainders are never negative.
        const Vector2 at = (uv + 1.0f) * static_cast<float>(kCells) + kBend * bend;
        float nearest = kInfinity;
        float second = kInfinity;
        for (int y = static_cast<int>(at.y) - 1; y <= static_cast<int>(at.y) + 1; ++y) {
            for (int x = static_cast<int>(at.x) - 1; x <= static_cast<int>(at.x) + 1; ++x) {
                const float squared = SqrMagnitude(Vector2(x, y) + points[y % kCells][x % kCells] - at);
                // This must come before `nearest` changes: with 1 and 4 so far, a new 0.25 makes
                // `second` 1 and then `nearest` 0.25.
                second = std::min(second, std::max(nearest, squared));
                nearest = std::min(nearest, squared);
            }
        }
        field[texel] = 1 - std::sqrt(nearest / second);
    }
    return field;
}

float TilingNoise(Vector2 uv, int cells) {
    const Vector2 at = uv * static_cast<float>(cells);
    const Vector2Int cell(at);
    const Vector2 eased = glm::smoothstep(0.0f, 1.0f, glm::fract(at));
    // The remainder makes the last cell share its corners with the first, so the noise tiles.
    const auto corner = [&](int x, int y) { return Scatter((cell.x + x) % cells, (cell.y + y) % cells, cells); };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), eased.x), Lerp(corner(0, 1), corner(1, 1), eased.x), eased.y);
}

Field Clouds() {
    Field field(kSize * kSize);
    for (int texel = 0; texel < kSize * kSize; ++texel) {
        const Vector2 uv = Uv(texel);
        field[texel] = 0.5f * TilingNoise(uv, 6) + 0.3f * TilingNoise(uv, 14) + 0.2f * TilingNoise(uv, 37);
    }
    return field;
}

/// The pictures of the loop. Each step of the net is worked out on a thread of its own: together they cost a tenth
/// of a second, which the start of the game would otherwise wait for.
std::vector<Bitmap> PaintLoop() {
    std::vector<std::future<Field>> nets;
    // One net more than there are pictures, as each picture holds two. The last has phase 1, a
    // whole turn from phase 0, and so closes the loop.
    for (int step = 0; step <= kSteps; ++step) {
        nets.push_back(std::async(std::launch::async, Net, static_cast<float>(step) / kSteps));
    }
    const Field clouds = Clouds();
    std::vector<Bitmap> loop;
    Field now = nets.front().get();
    for (int step = 1; step <= kSteps; ++step) {
        Field next = nets[step].get();
        Bitmap& pixels = loop.emplace_back(kSize, kSize);
        for (int texel = 0; texel < kSize * kSize; ++texel) {
            pixels.SetPixel(texel % kSize, texel / kSize, {now[texel], next[texel], clouds[texel]});
        }
        // A future gives up its result only once, so the net is carried over to be the next
        // picture's red.
        now = std::move(next);
    }
    return loop;
}

std::future<std::vector<Bitmap>>& Painting() {
    static std::future<std::vector<Bitmap>> painting = std::async(std::launch::async, PaintLoop);
    return painting;
}

std::vector<Ref<Texture>> MakeLoop() {
    std::vector<Ref<Texture>> loop;
    // `get` empties the future, so this may run only once; the static in `At` sees to that.
    for (Bitmap& pixels : Painting().get()) {
        loop.push_back(New<Texture>(std::move(pixels)));
        loop.back()->wrap = TextureWrap::Repeat;
    }
    return loop;
}

}  // namespace

void Prepare() { Painting(); }

Moment At(float seconds) {
    static const std::vector<Ref<Texture>> loop = MakeLoop();
    const float position = glm::fract(seconds / kLoopSeconds) * kSteps;
    // At 7.6 seconds the position is about 8.53: texture 8, blended 0.53 towards the next step.
    // The remainder catches a position that rounds up to 32, as a tiny negative time can give.
    return {loop[FloorToInt(position) % kSteps], glm::fract(position)};
}

}  // namespace engine::Ripples
