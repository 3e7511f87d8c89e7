/*
 * Paints a surface with a list of coats, one after the other. ApplyCoat turns the recipe's bounds
 * into fields, functions of a vertex that are positive inside the coat and negative outside. It
 * then uses them in one of three ways: to scatter spots, to blend softly or to paint up to a hard
 * edge. The first two need a single number, so Least reduces the fields to the smallest. Spots
 * gather in a surface of their own, which ReadPaint returns while it changes the painted one in
 * place.
 */
#include <cmath>

#include "engine/models/reading/ReadShape.h"

namespace engine::models {
namespace {

/// The measure of a place that a coat's `from` and `to` refer to.
Field ReadMeasure(const Recipe& coat) {
    using Measure = float (*)(const Vertex&);
    // `angle` runs from 0 at +x to 180 at -x and is the same above and below, because it uses the
    // size of y. `none` leaves only the slant, bow, rise and wobble to shape the edge.
    static const std::vector<std::pair<std::string_view, Measure>> kMeasures{
        {"height", [](const Vertex& vertex) { return vertex.height; }},
        {"length", [](const Vertex& vertex) { return vertex.length; }},
        {"x", [](const Vertex& vertex) { return vertex.position.x; }},
        {"y", [](const Vertex& vertex) { return vertex.position.y; }},
        {"z", [](const Vertex& vertex) { return vertex.position.z; }},
        {"radius", [](const Vertex& vertex) { return std::hypot(vertex.position.x, vertex.position.z); }},
        {"angle",
         [](const Vertex& vertex) { return std::atan2(std::abs(vertex.position.y), vertex.position.x) * kRadToDeg; }},
        {"facing", [](const Vertex& vertex) { return vertex.normal.y; }},
        {"none", [](const Vertex&) { return 0.0f; }}};
    const Measure measure = coat["along"].Choose("measure", kMeasures);
    const float slant = coat["slant"].Number(), bow = coat["bow"].Number(), rise = coat["rise"].Number();
    const Vector2 wobble = coat["wobble"].Pair({0, 1});
    if (wobble.y <= 0) coat["wobble"].Fail("wobble is [amount, size], with a size above zero");
    // Copies everything it needs, as the field outlives this function. The seed is drawn once,
    // here, so all vertices see the same noise; it is drawn even without a wobble, which keeps
    // later draws the same when one is added.
    return [=, seed = coat.RandomSeed()](const Vertex& vertex) {
        // Dropping the sign of z gives both flanks the same wobble.
        const Vector3 symmetrical(Vector2(vertex.position), std::abs(vertex.position.z));
        // What is subtracted moves the edge up by as much: slant 0.2 and bow 0.1 at height 0.5
        // shift it by (0.2 + 0.05) * 0.5 = 0.125.
        return measure(vertex) - (slant + bow * vertex.height) * vertex.height - rise * vertex.position.x +
               (wobble.x == 0 ? 0 : wobble.x * Noise(symmetrical / wobble.y, seed));
    };
}

/// The edges that keep a coat to some heights, or to every other wedge round the y axis.
std::vector<Field> ReadLimits(const Recipe& coat) {
    std::vector<Field> edges;
    if (const Recipe above = coat["above"])
        edges.push_back([limit = above.Number()](const Vertex& at) { return at.height - limit; });
    if (const Recipe below = coat["below"])
        edges.push_back([limit = below.Number()](const Vertex& at) { return limit - at.height; });
    if (const int wedges = coat["wedges"].Count(0, 0, 64)) {
        edges.push_back([wedges](const Vertex& at) {
            constexpr float kOnEdge = 1e-3f;
            // The sine changes sign twice per wedge: 4 wedges give 4 painted and 4 bare sectors of
            // 45 degrees each.
            const float side = std::sin(wedges * std::atan2(at.position.z, at.position.x));
            // Rounding could put a vertex on a border to either side, so anything this close
            // counts as exactly on the edge. So does the axis, where the angle means nothing.
            return std::abs(side) < kOnEdge || std::hypot(at.position.x, at.position.z) == 0 ? 0 : side;
        });
    }
    return edges;
}

// A place is inside all edges if the smallest field is positive. With no edges the result is
// infinite, so everything is inside. The field refers to `edges`, which must outlive it.
Field Least(const std::vector<Field>& edges) {
    return [&edges](const Vertex& vertex) {
        float least = kInfinity;
        for (const Field& edge : edges) least = std::min(least, edge(vertex));
        return least;
    };
}

void ApplyCoat(Surface& surface, Surface& spots, const Recipe& coat) {
    coat.Required("color");
    const Ink ink = ReadInk(coat, {});
    const Field measure = ReadMeasure(coat);
    const std::vector<Field> limits = ReadLimits(coat);
    // A bound that is not given is infinite and adds no edge below.
    const float from = coat["from"].Number(-kInfinity), to = coat["to"].Number(kInfinity);
    const float soft = coat["soft"].Number(), every = coat["every"].Number(), taper = coat["taper"].Number();
    const int stripes = coat["stripes"].Count(1, 0, 64), spotCount = coat["spots"].Count(0, 0, 300);
    const Vector2 radii = coat["radius"].Pair(Vector2(0.02f));
    if (radii.x <= 0 || radii.y <= 0) coat["radius"].Fail("this must be above zero");
    coat.RejectUnknownKeys();

    // A tapering stripe is as wide as asked along the top, and narrows towards the underside.
    const float pinch = std::isfinite(to - from) ? taper * (to - from) / 4 : 0;
    // Both bounds shift by `every` for each stripe: 0.1 to 0.2, every 0.3, continues with 0.4 to
    // 0.5. The pinch moves both inwards: with taper 1 this stripe is half as wide at height 0 and
    // closes at height -1.
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const float shift = stripe * every;
        std::vector<Field> edges = limits;
        if (std::isfinite(from))
            edges.push_back([&](const Vertex& at) { return measure(at) - from - shift - pinch * (1 - at.height); });
        if (std::isfinite(to))
            edges.push_back([&](const Vertex& at) { return to + shift - measure(at) - pinch * (1 - at.height); });
        // Tests that the key is there, not its number. Each stripe draws a new seed, so its spots
        // fall differently.
        if (coat["spots"]) {
            Surface more = Spots(surface, spotCount, radii, Least(edges), coat.RandomSeed());
            Paint(more, ink);
            Append(spots, more);
        } else if (soft > 0) {
            // The blend is centred on the edge: with soft 0.2 it is 0 at 0.1 outside, a half on
            // the edge and 1 at 0.1 inside.
            PaintSoftly(surface, ink,
                        [&, inside = Least(edges)](const Vertex& at) { return 0.5f + inside(at) / soft; });
        } else {
            PaintWithin(surface, ink, edges);
        }
    }
}

}  // namespace

Ink ReadInk(const Recipe& owner, const Ink& fallback) {
    Ink ink{owner["color"].Tint(fallback.color), Clamp01(owner["glow"].Number(fallback.glow)), fallback.dye};
    // Naming a colour or a dye drops the inherited dye, which would otherwise still apply to the
    // new colour.
    if (owner["color"] || owner["dye"]) ink.dye = kZero3;
    // Dyes count from 1, so 2 sets the second component; 0 sets none.
    if (const int dye = owner["dye"].Count(0, 0, 3)) ink.dye[dye - 1] = 1;
    return ink;
}

Surface ReadPaint(Surface& surface, const Recipe& coats) {
    Surface spots;
    for (const Recipe& coat : coats.Items()) {
        if (coat.IsList()) {  // a parameter may hold several coats
            Append(spots, ReadPaint(surface, coat));
        } else if (coat.IsWanted()) {
            ApplyCoat(surface, spots, coat);
        }
    }
    return spots;
}

}  // namespace engine::models
