/*
 * Builds the surface of a part from its recipe. ReadShape looks up the `shape` name in a table of
 * ShapeReader methods; the chosen one checks its own keys and calls the geometry builder. The
 * result is then painted, roughened, bent and faceted, in that order. The numbers of sides and
 * steps go through Divisions, which fits them to the level of detail. ReadCorners and ReadMouth
 * turn further recipe data into the plain structures that the geometry code takes.
 */
#include "engine/models/reading/ReadShape.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/models/geometry/Shapes.h"

namespace engine::models {
namespace {

constexpr int kMaxDivisions = 128;
constexpr size_t kMaxPoints = 20000;

// `fallback` is a colour in text form, used when the recipe gives none.
Ink Plain(const Recipe& color, const char* fallback, float glow = 0) {
    return {color.Tint(Color::Parse(fallback).ToVector4()), glow};
}

/// Reads the keys of each kind of shape.
struct ShapeReader {
    const Recipe& part;
    const Ink& ink;
    float detail;

    int Divisions(std::string_view key, int fallback, int least) const {
        const int asked = part[key].Count(fallback, least, kMaxDivisions);
        // The asked number must lie in range or the recipe fails, but the scaled one is quietly
        // clamped: 10 sides at detail 0.1 would be 1 and become 3.
        return std::clamp(static_cast<int>(std::round(asked * detail)), least, kMaxDivisions);
    }

    /// An even number, which keeps a shape symmetrical.
    int Sides(int fallback) const {
        const int sides = Divisions("sides", fallback, 3);
        // At full detail the asked number stands, even an odd one. Otherwise an odd result goes up
        // by one: 10 at detail 0.5 gives 5, then 6. The limit of 128 is even, so this cannot pass
        // it.
        return detail == 1 ? sides : sides + sides % 2;
    }

    Vector3 Size() const {
        const Vector3 size = part.Required("size").Triple();
        if (std::min({size.x, size.y, size.z}) <= 0) part["size"].Fail("a size needs three numbers above zero");
        return size;
    }

    // `roundness` is the default for corners when neither the part nor the corner itself gives
    // one.
    Outline ClosedOutline(float roundness) const {
        const Recipe points = part.Required("outline");
        const Outline outline =
            RoundCorners(ReadCorners(points, part["round"].Number(roundness), 3), Divisions("steps", 3, 1));
        // Checked after rounding, on the outline that the surface will really be built from.
        if (CrossesItself(outline) || SignedArea(outline) == 0)
            points.Fail("this outline crosses itself or has no area");
        return outline;
    }

    std::vector<Vector4> Path(size_t columns) const {
        std::vector<Vector4> path;
        for (const Recipe& point : part.Required("path").Items()) {
            // Writes straight into the four floats of the new point, so `columns` must not exceed
            // 4.
            std::ranges::copy(point.Numbers(columns, columns), &path.emplace_back()[0]);
        }
        if (path.size() < 2) part["path"].Fail("a path needs two points or more");
        return path;
    }

    Surface ReadLoft() const {
        std::vector<Station> stations;
        for (const Recipe& row : part.Required("profile").Items()) {
            const std::vector<float> numbers = row.Numbers(4, 4);
            // Equal x values are refused as well, so no two stations share a place along the body.
            if (!stations.empty() && numbers[0] >= stations.back().x)
                row.Fail("a profile runs from nose to tail, in falling x");
            // A top equal to the bottom and a half width of 0 are allowed, so an end can close to
            // a point.
            if (numbers[1] < numbers[2] || numbers[3] < 0)
                row.Fail("a row is [x, top, bottom, half width], with the top above the bottom");
            stations.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
        }
        if (stations.size() < 2) part["profile"].Fail("a profile needs two rows or more");
        return Loft(stations, Divisions("rings", 14, 2), Sides(12), part["square"].Number(), part["deck"].Flag());
    }

    Surface ReadBall() const { return Ball(Size(), Sides(10), part["square"].Number()); }

    Surface ReadBox() const {
        const Vector3 size = Size();
        // Defaults to a fifth of the smallest side: a box of 1 by 2 by 0.5 gets a radius of 0.1.
        // Negative values count as 0.
        const float radius = part["radius"].Number(std::min({size.x, size.y, size.z}) / 5);
        return RoundedBox(size, std::max(radius, 0.0f), Divisions("steps", 1, 1));
    }

    Surface ReadLathe() const {
        std::vector<Corner> corners = ReadCorners(part.Required("profile"), part["round"].Number(1), 2);
        // The profile is open, so its ends have no second neighbour to round towards. Both ends
        // exist, since ReadCorners insists on two points.
        corners.front().roundness = corners.back().roundness = 0;
        const Outline profile = RoundCorners(corners, Divisions("steps", 2, 1));
        if (profile.size() < 2) part["profile"].Fail("a profile needs two different points");
        const Vector2 ribs = part["ribs"].Pair();
        return Lathe(profile, Sides(12), static_cast<int>(ribs.x), ribs.y);
    }

    Surface ReadRing() const {
        const float radius = part.Required("radius").Positive(1), thickness = part.Required("thickness").Positive(1);
        const int steps = Divisions("steps", 6, 3);
        Outline profile;
        for (int step = 0; step <= steps; ++step) {
            // The last step uses angle 0 again, so the profile ends on exactly the point it began
            // with and no rounding gap is left. `thickness` is the full width: radius 1 and
            // thickness 0.2 reach from 0.9 to 1.1.
            const float angle = 2 * kPi * (step % steps) / steps;
            profile.emplace_back(radius + std::cos(angle) * thickness / 2, std::sin(angle) * thickness / 2);
        }
        return Lathe(profile, Sides(16));
    }

    Surface ReadTube() const {
        const std::vector<Vector4> path = Path(4);
        // Two points make a straight tube, for which one step is enough.
        return Tube(path, Divisions("steps", path.size() == 2 ? 1 : 3, 1), Sides(6));
    }

    // A fin has fully rounded corners unless told otherwise, while a slab has sharp ones.
    Surface ReadFin() const { return Pillow(ClosedOutline(1), part["thickness"].Number()); }

    Surface ReadSlab() const {
        const float thickness = part.Required("thickness").Positive(1);
        return Slab(ClosedOutline(0), thickness, std::max(part["bevel"].Number(), 0.0f));
    }

    Surface ReadBranches() const {
        const Branching usual;
        // The fields are read in this order, with the seed drawn last; moving it would change what
        // a `rand` in the other keys gives. Detail thins only the sides, so levels and forks are
        // the same at any detail.
        return Branches({.levels = part["levels"].Count(usual.levels, 1, 6),
                         .forks = part["forks"].Count(usual.forks, 1, 4),
                         .sides = Sides(usual.sides),
                         .length = part["length"].Positive(usual.length),
                         .radius = part["radius"].Positive(usual.radius),
                         .spread = part["spread"].Number(usual.spread),
                         .shrink = part["shrink"].Positive(usual.shrink),
                         .depth = part["depth"].Number(usual.depth),
                         .seed = part.RandomSeed()});
    }

    Surface ReadMark() const {
        // With a `path` the mark is a stroke along it. Without one it is a disc, scaled by one
        // radius or by two for an ellipse.
        if (part["path"]) return Stroke(Path(3), Divisions("steps", 3, 1));
        Surface disc = Disc(Sides(10));
        ApplyMatrix(disc, glm::scale(Matrix4(1), Vector3(part.Required("radius").Pair(), 1)));
        return disc;
    }

    Surface ReadEye() const {
        const Eye usual;
        Surface eye = BuildEye({.white = Plain(part["white"], "#ffffff", 0.6f),
                                .iris = Plain(part["iris"], "#2b8fd6", 0.6f),
                                .pupil = Plain(part["pupil"], "#101828", 0.8f),
                                .lid = ink,
                                .irisSize = part["irisSize"].Number(usual.irisSize),
                                .pupilSize = part["pupilSize"].Number(usual.pupilSize),
                                .look = part["look"].Pair({0.15f, 0}),
                                .lidCover = part["lid"].Number(),
                                .lidTilt = part["scowl"].Number(),
                                .bulge = part["bulge"].Number(usual.bulge),
                                .sides = Divisions("sides", usual.sides, 6)});
        // The eye is built at unit size, and only now brought to its radius.
        ApplyMatrix(eye, glm::scale(Matrix4(1), Vector3(part.Required("radius").Positive(1))));
        return eye;
    }
};

/// Curls a shape out of its xy plane: z grows with the squares of x and y.
void Bend(Surface& surface, const Vector2& curl) {
    ForEachVertex(surface, [&](Vertex& vertex) {
        const Vector2 flat(vertex.position);
        // With a curl of (0.5, 0) a vertex at x = 2 moves by 0.5 * 4 = 2. x and y stay as they
        // were.
        vertex.position.z += glm::dot(curl, flat * flat);
        // Tilts the normal by the slope of the added curve, 2 * curl * x: with curl 0.5 at x = 1,
        // (0, 0, 1) becomes (-1, 0, 1) before it is made unit length. If no direction is left, the
        // old normal stays.
        vertex.normal = DirectionOr(vertex.normal - Vector3(2.0f * curl * flat * vertex.normal.z, 0), vertex.normal);
    });
}

}  // namespace

Surface ReadShape(const Recipe& part, const Ink& ink, float detail) {
    using Read = Surface (ShapeReader::*)() const;
    static const std::vector<std::pair<std::string_view, Read>> kShapes{
        {"loft", &ShapeReader::ReadLoft},   {"ball", &ShapeReader::ReadBall}, {"box", &ShapeReader::ReadBox},
        {"lathe", &ShapeReader::ReadLathe}, {"ring", &ShapeReader::ReadRing}, {"tube", &ShapeReader::ReadTube},
        {"fin", &ShapeReader::ReadFin},     {"slab", &ShapeReader::ReadSlab}, {"branches", &ShapeReader::ReadBranches},
        {"mark", &ShapeReader::ReadMark},   {"eye", &ShapeReader::ReadEye}};
    const Read read = part.Required("shape").Choose("shape", kShapes);
    Surface surface = (ShapeReader{part, ink, detail}.*read)();
    // An eye comes with its own inks, with the part's ink on the lid; painting it here would cover
    // them all.
    if (read != &ShapeReader::ReadEye) Paint(surface, ink);

    if (const Recipe rough = part["rough"]) {
        const Vector2 lumps = rough.Pair();
        if (lumps.y <= 0) rough.Fail("rough is [height, size], with a size above zero");
        Roughen(surface, lumps.x, lumps.y, part.RandomSeed());
    }
    if (const Recipe bend = part["bend"]) Bend(surface, bend.Pair());
    // Comes after Bend, which moves vertices and turns normals, so the facets belong to the final
    // shape.
    if (part["facets"].Flag()) FacetNormals(surface);
    return surface;
}

std::vector<Corner> ReadCorners(const Recipe& points, float roundness, size_t least) {
    std::vector<Corner> corners;
    for (const Recipe& point : points.Items()) {
        const std::vector<float> numbers = point.Numbers(2, 3);
        // A third number is the corner's own roundness and wins over the default. Both are clamped
        // to 0 to 1.
        corners.push_back({{numbers[0], numbers[1]}, Clamp01(numbers.size() == 3 ? numbers[2] : roundness)});
    }
    if (corners.size() < least || corners.size() > kMaxPoints) {
        points.Fail(fmt::format("expected {} to {} points", least, kMaxPoints));
    }
    return corners;
}

Mouth ReadMouth(const Recipe& mouth, const Skeleton& skeleton) {
    constexpr float kLiningGlow = 0.45f;  // little light gets into a mouth, and teeth should gleam
    // Optional: without it the mouth has no snout bone, whereas `jaw` must be given.
    const Recipe snout = mouth["snout"];
    Mouth result{.corner = mouth.Required("corner").Pair(),
                 .slope = mouth["slope"].Number(),
                 .smile = mouth["smile"].Number(),
                 .reach = mouth["reach"].Positive(0.1f),
                 .jawBone = skeleton.Find(mouth.Required("jaw")),
                 .snoutBone = snout ? std::optional(skeleton.Find(snout)) : std::nullopt,
                 .teeth = mouth["teeth"].Count(0, 0, 40),
                 .toothSize = mouth["toothSize"].Number(0.02f),
                 .lipWidth = mouth["lipWidth"].Positive(0.005f),
                 .lips = Plain(mouth["lips"], "#a8213f"),
                 .gums = Plain(mouth["gums"], "#f0506a", kLiningGlow),
                 .throat = Plain(mouth["throat"], "#6e1029", kLiningGlow),
                 .tongue = Plain(mouth["tongue"], "#ff7d8f", kLiningGlow),
                 .enamel = Plain(mouth["enamel"], "#ffffff", kLiningGlow)};
    mouth.RejectUnknownKeys();
    return result;
}

}  // namespace engine::models
