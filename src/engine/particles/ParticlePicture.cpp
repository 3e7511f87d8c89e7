/*
 * Paints the built-in particle shapes into one texture and tells callers which part of it holds a
 * given picture. A painter turns a point into an Ink, often from a signed distance to the shape's
 * outline, and PaintAtlas runs the painter of the cell that each pixel lies in. PictureFor paints
 * the atlas when a material without a texture first needs it and then keeps it. The enum,
 * kPainters and the cell arithmetic in both functions must agree on one order.
 */
#include "engine/particles/ParticlePicture.h"

#include <algorithm>
#include <array>

#include "engine/render/Display.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

constexpr int kCellPixels = 64;
// Four by four cells hold exactly the 16 pictures, in an atlas 256 pixels wide. One more picture
// needs a larger grid.
constexpr int kCellsAcross = 4;
constexpr int kMarginPixels = 2;  // keeps neighbours out of a cell when it is filtered
constexpr int kPicturePixels = kCellPixels - 2 * kMarginPixels;
// The square from -1 to 1 spans 60 pixels, so this 0.05 is a soft edge of 1.5 pixels. Inside lays
// it within the outline, so shapes do not grow by it.
constexpr float kEdge = 3.0f / kPicturePixels;

// Each painter gives the brightness and opacity at a point of the square from -1 to 1.
struct Ink {
    float brightness, opacity;
};

/// Coverage from a distance that is negative inside the shape.
float Inside(float distance) { return Clamp01(-distance / kEdge); }
float Disc(Vector2 point, Vector2 centre, float radius) { return Distance(point, centre) - radius; }
// Full at distance 0 and gone at `reach`.
float Glow(float distance, float reach) { return SmoothStep(1, 0, distance / reach); }

float Segment(Vector2 point, Vector2 from, Vector2 to) {
    // The dot product gives the nearest place on the line as a share of the way between the ends.
    // They must differ, or this divides by zero.
    return Distance(point, Lerp(from, to, Dot(point - from, to - from) / SqrMagnitude(to - from)));
}

/// A round end at `y` that tapers to a point at `tipY`.
float Teardrop(Vector2 point, float y, float radius, float tipY) {
    const float along = Clamp01((point.y - y) / (tipY - y));
    // The radius shrinks slowly at first and reaches zero at the tip: halfway along, 0.625 of it
    // is left.
    return Distance(point, {0, Lerp(y, tipY, along)}) - radius * (1 - along * along * (2 - along));
}

Ink PaintDot(Vector2 point) { return {1, Glow(Magnitude(point), 1)}; }

Ink PaintDisc(Vector2 point) { return {1, Inside(Magnitude(point) - 1)}; }

Ink PaintBubble(Vector2 point) {
    const float radius = Magnitude(point);
    // The sixth power keeps the middle clear and gathers the film at the rim: opacity is 0.1 in
    // the centre, 0.11 at half the radius and 0.9 at the edge.
    const float film = 0.1f + 0.8f * std::pow(radius, 6.0f);
    const float highlight = Inside(Disc(point, {-0.36f, 0.4f}, 0.22f));
    return {1, Inside(radius - 1) * std::max(film, highlight)};
}

Ink PaintStar(Vector2 point) {
    const float sector = 2 * kPi / 5;
    // Folds the five points of the star onto half of one, so a single straight edge draws all ten.
    // An angle of 100 degrees becomes 28, measured from the middle of its 72 degree sector.
    const float angle = std::abs(Repeat(std::atan2(point.x, point.y) + sector / 2, sector) - sector / 2);
    const Vector2 folded = Vector2(std::sin(angle), std::cos(angle)) * Magnitude(point);
    // The edge alone would put the tips at 1.08; the circle cuts them off at 0.98, within the
    // cell.
    const float distance = std::max(Dot(folded - kUp2 * 1.08f, Vector2(0.885f, 0.466f)), Magnitude(point) - 0.98f);
    return {Lerp(0.82f, 1.0f, -distance * 6), Inside(distance)};
}

Ink PaintSpark(Vector2 point) {
    // The sum of roots stays small only near the axes, which makes four thin rays: it is 0.71 at
    // (0.5, 0), fully lit, and 1.41 at (0.5, 0.5), dark.
    const float rays = std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y));
    return {1, std::max(Clamp01((1.05f - rays) * 5), 0.6f * Glow(Magnitude(point), 0.7f))};
}

Ink PaintRing(Vector2 point) {
    const float radius = Magnitude(point);
    // The outer edge is sharp, while the inner one fades in between the radii 0.68 and 0.92.
    return {1, Inside(radius - 1) * SmoothStep(0, 1, (radius - 0.68f) / 0.24f)};
}

Ink PaintSmoke(Vector2 point) {
    // Each puff is a centre and a radius. The smallest distance to any of them joins them into one
    // cloud with no seams.
    constexpr Vector3 kPuffs[] = {
        {0, 0.35f, 0.55f}, {-0.45f, 0.05f, 0.5f}, {0.48f, 0.1f, 0.47f}, {-0.2f, -0.4f, 0.5f}, {0.3f, -0.38f, 0.48f}};
    float distance = Magnitude(point) - 0.6f;
    for (const Vector3& puff : kPuffs) distance = std::min(distance, Disc(point, Vector2(puff), puff.z));
    return {Clamp01(0.98f + 0.07f * point.y), SmoothStep(0, 1, -distance / 0.18f)};
}

Ink PaintDroplet(Vector2 point) {
    return {Lerp(1.0f, 0.95f, Disc(point, {-0.15f, 0.5f}, 0.15f) * 4), Inside(Teardrop(point, 0.42f, 0.55f, -1))};
}

Ink PaintFlame(Vector2 point) {
    // The sideways bend sets in above -0.4, so the foot of the flame stays put while the tip
    // sways.
    point.x += 0.12f * std::sin(point.y * 4) * Clamp01(point.y + 0.4f);
    return {1, SmoothStep(0, 1, -Teardrop(point, -0.35f, 0.65f, 1) / 0.25f)};
}

Ink PaintShard(Vector2 point) {
    // Height is 0 at the widest place, y = -0.3, and 1 at both tips, so one formula narrows the
    // shard both ways. The two halves differ in brightness like facets.
    const float height = point.y > -0.3f ? (point.y + 0.3f) / 1.3f : (-0.3f - point.y) / 0.7f;
    return {point.x < 0 ? 1 : 0.78f, Inside(std::abs(point.x) - 0.5f * (1 - height))};
}

Ink PaintFeather(Vector2 point) {
    // Moving the sample point along a parabola bends everything drawn after it, quill and barbs
    // alike.
    point.x += 0.2f * point.y * point.y - 0.1f;
    const float quill = Inside(Segment(point, {0, -0.92f}, {0, 0.6f}) - 0.06f);
    // Using |x| slants the stripes the same way on both sides of the quill.
    const float barbs = 0.93f + 0.07f * std::sin((point.y - std::abs(point.x)) * 22);
    return {barbs - 0.15f * quill, std::max(quill, Inside(Teardrop(point, 0.5f, 0.4f, -0.85f)))};
}

Ink PaintConfetti(Vector2 point) {
    // The middle line shifts with y, which curls the strip while its width stays 0.8.
    const float wave = point.x - 0.2f * std::sin(point.y * 3);
    return {0.92f + 0.08f * point.y, Inside(std::max(std::abs(wave) - 0.4f, std::abs(point.y) - 0.85f))};
}

Ink PaintHeart(Vector2 point) {
    // Mirroring x lets one lobe and one set of edges draw both halves. The point at the bottom
    // comes out at y = -0.9.
    const Vector2 half{std::abs(point.x), point.y};
    const float tip = std::max({(half.x - half.y - 0.9f) * 0.707f, (half.x + half.y - 0.72f) * 0.707f, half.y - 0.45f});
    return {1, Inside(std::min(Disc(half, {0.42f, 0.3f}, 0.55f), tip))};
}

Ink PaintBolt(Vector2 point) {
    constexpr Vector2 kCorners[] = {{0.2f, 0.78f}, {-0.25f, 0.2f}, {0.25f, 0.05f}, {-0.15f, -0.35f}, {0.05f, -0.78f}};
    float distance = kFloatMax;
    for (size_t i = 1; i < std::size(kCorners); ++i)
        distance = std::min(distance, Segment(point, kCorners[i - 1], kCorners[i]));
    // A solid core along the zigzag lies over a weaker glow that reaches further out.
    return {1, std::max(Inside(distance - 0.09f), 0.6f * Glow(distance, 0.22f))};
}

Ink PaintBone(Vector2 point) {
    const float distance =
        std::min(Segment(point, {0, -0.6f}, {0, 0.6f}) - 0.18f, Disc(glm::abs(point), {0.19f, 0.68f}, 0.26f));
    return {Lerp(0.8f, 1.0f, -distance * 7), Inside(distance)};
}

Ink PaintSquare(Vector2 point) { return {1, Inside(std::max(std::abs(point.x), std::abs(point.y)) - 1)}; }

/// In the order of ParticlePicture.
constexpr std::array kPainters{PaintDot,   PaintDisc,    PaintBubble, PaintStar,  PaintSpark,   PaintRing,
                               PaintSmoke, PaintDroplet, PaintFlame,  PaintShard, PaintFeather, PaintConfetti,
                               PaintHeart, PaintBolt,    PaintBone,   PaintSquare};
// Stops the build when a picture is added without a painter or the other way round. It compares
// the number and not the order.
static_assert(kPainters.size() == static_cast<size_t>(ParticlePicture::Square) + 1);

Ref<Texture> PaintAtlas() {
    Bitmap atlas(kCellPixels * kCellsAcross, kCellPixels * kCellsAcross);
    for (int y = 0; y < atlas.height; ++y) {
        for (int x = 0; x < atlas.width; ++x) {
            // Measures from the middle of the pixel to the middle of its cell. Pixels 2 to 61 fall
            // between -0.98 and 0.98, and the margin lies beyond 1.
            const Vector2 point =
                (Vector2(x % kCellPixels, y % kCellPixels) + 0.5f - kCellPixels / 2.0f) / (kPicturePixels / 2.0f);
            // Cells count along the rows: pixel (70, 130) is in column 1 of row 2, which is
            // painter 9, the shard.
            const Ink ink = kPainters[y / kCellPixels * kCellsAcross + x / kCellPixels](point);
            atlas.SetPixel(x, y, {ink.brightness, ink.brightness, ink.brightness, ink.opacity});
        }
    }
    return New<Texture>(std::move(atlas));
}

}  // namespace

PictureSource PictureFor(const Material& material, ParticlePicture picture) {
    if (const Ref<Texture> own = material.MainTexture()) return {own.Get(), {0, 0, 1, 1}};
    // The static is initialised once, even if several threads arrive together, so the first such
    // call bears the cost of painting.
    static const Texture* const atlas = [] {
        const Ref<Texture> texture = PaintAtlas();
        texture->Retain();  // for good: the graphics driver is gone by the time statics are destroyed
        return texture.Get();
    }();
    constexpr float kAtlasPixels = kCellPixels * kCellsAcross;
    const int index = static_cast<int>(picture);
    // Steps over the margin to the painted part. Ring is number 5, in column 1 of row 1, so its
    // corner is pixel (66, 66), or 0.258 of the atlas, and its size 60 of 256 pixels.
    const Vector2 corner =
        Vector2(index % kCellsAcross, index / kCellsAcross) * float{kCellPixels} + float{kMarginPixels};
    return {atlas, {corner / kAtlasPixels, Vector2(kPicturePixels / kAtlasPixels)}};
}

void WarmUpParticleShaders() {
    for (const bool additive : {false, true}) {
        // Any built-in picture would do for this, since they all share the one atlas.
        const Ref<Material> material = Material::Default(ParticleShader(additive));
        Display::WarmUp(*material, PictureFor(*material, ParticlePicture::Dot).texture);
    }
}

}  // namespace engine
