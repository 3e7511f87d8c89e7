/*
 * Finds places for models or other things along the edges of a ground, on its face or in open
 * water, as a recipe entry asks. The entry is first turned into a foothold or an area and a wanted
 * count; then random points are drawn and turned down until enough have passed or the tries run
 * out. All chance comes from the entry's seed, so the same entry on the same ground gives the same
 * places.
 */
#include "engine/models/terrain/Scatter.h"

#include <algorithm>

namespace engine::models {
namespace {

constexpr int kMaxPlaces = 20000, kTriesPerPlace = 30;

/// The upward shares of the surfaces that each word stands for; nothing for open water.
const std::vector<std::pair<std::string_view, std::optional<Vector2>>> kFootings{
    {"floor", Vector2(0.7f, 1)}, {"wall", Vector2(-0.6f, 0.7f)}, {"ceiling", Vector2(-1, -0.6f)},
    {"any", Vector2(-1, 1)},     {"face", Vector2(-1, 1)},       {"water", std::nullopt}};

/// The named regions of an entry. Without any, it holds everything.
class Area {
public:
    // Keeps pointers to the outlines, so the regions must outlive the area. The box starts inside
    // out, and the first point sets both its corners.
    Area(const Recipe& names, const Regions& regions) {
        for (const Recipe& name : names.Items()) {
            const auto found = regions.find(name.Text());
            if (found == regions.end()) {
                std::vector<std::string_view> known;
                for (const auto& region : regions) known.push_back(region.first);
                name.Raw().FailUnknown("region", name.Text(), known);
            }
            m_outlines.push_back(&found->second);
            for (const Vector2& point : found->second) {
                m_low = glm::min(m_low, point);
                m_high = glm::max(m_high, point);
            }
        }
    }

    bool IsEverything() const { return m_outlines.empty(); }
    bool Holds(const Vector2& point) const {
        return IsEverything() ||
               std::ranges::any_of(m_outlines, [&](const Outline* outline) { return Contains(*outline, point); });
    }
    // Regions that overlap are counted twice.
    float Size() const {
        float size = 0;
        for (const Outline* outline : m_outlines) size += std::abs(SignedArea(*outline));
        return size;
    }
    // Drawn from the box round all the regions, so the point may lie outside every one of them and
    // still has to pass Holds.
    Vector2 PointNear(Dice& dice) const {
        return Vector2{dice.Between({m_low.x, m_high.x}), dice.Between({m_low.y, m_high.y})};
    }

private:
    std::vector<const Outline*> m_outlines;
    Vector2 m_low{kInfinity}, m_high{-kInfinity};
};

/// The stretches of a surface that something may stand on, laid end to end.
struct Foothold {
    // `ends` holds running totals, so longer edges are picked more often. Edges of length 2 and 3
    // give ends 2 and 5, and a draw of 0.6 lands at 3, on the second edge.
    std::vector<DepthField::Edge> edges;
    std::vector<float> ends;

    float Length() const { return ends.empty() ? 0 : ends.back(); }
    Vector2 Pick(Dice& dice) const {
        const DepthField::Edge& edge = edges[std::ranges::lower_bound(ends, dice.Unit() * Length()) - ends.begin()];
        return glm::mix(edge.from, edge.to, dice.Unit());
    }
    // Compares only where edges start, and returns such a start, not the closest point along an
    // edge.
    Vector2 Nearest(const Vector2& point) const {
        return std::ranges::min(edges, {}, [&](const auto& edge) { return glm::distance(edge.from, point); }).from;
    }
};

Foothold FindFoothold(const std::vector<DepthField::Edge>& surface, const Area& area, const Vector2& upward) {
    Foothold foothold;
    for (const DepthField::Edge& edge : surface) {
        // The upward share of the edge's outward side: a level floor runs from right to left and
        // gives 1, a ceiling gives -1. The clamp keeps rounding from pushing a level edge out of
        // its range.
        const float length = glm::distance(edge.from, edge.to),
                    up = Clamp((edge.from.x - edge.to.x) / length, -1.0f, 1.0f);
        if (up < upward.x || up > upward.y || !area.Holds(edge.from) || !area.Holds(edge.to)) continue;
        foothold.edges.push_back(edge);
        foothold.ends.push_back(foothold.Length() + length);
    }
    return foothold;
}

}  // namespace

std::vector<ScatteredPlace> Scatter(const Recipe& entry, const Ground& ground,
                                    const std::vector<DepthField::Edge>& surface, const Regions& regions) {
    const Area area(entry["region"], regions);
    const std::optional<Vector2> upward = entry["on"].Choose("footing", kFootings);
    if (!upward && area.IsEverything()) entry.Fail("scattering in open water needs a region");
    const Foothold foothold = upward ? FindFoothold(surface, area, *upward) : Foothold{};

    const bool onFace = entry["on"].Text() == "face";
    const bool isScenery = static_cast<bool>(entry["model"]);
    const float every = entry["every"].Positive(10);
    // 60 units of floor with one place every 10 fit 6; in water, an area of 1000 fits 10.
    const float fitting = upward ? foothold.Length() / every : area.Size() / (every * every);
    const std::vector<Recipe> near = entry["near"].Items();
    if (!near.empty() && (!upward || onFace)) entry.Fail("only what stands on a surface can be placed near a point");
    // Capped while still a float, so the cast to int cannot overflow.
    const int wanted = near.empty() ? static_cast<int>(std::min<float>(fitting + 0.5f, kMaxPlaces)) : std::ssize(near);
    // With `near`, the count cannot exceed the number of points, which keeps the index into `near`
    // below in range.
    const int count = entry["count"].Count(wanted, 0, near.empty() ? kMaxPlaces : wanted);
    const float spacing = entry["spacing"].Number(isScenery ? 0 : every / 2), clump = entry["clump"].Number();
    const float clearance = std::min(entry["clearance"].Number(2), ground.Depths().Reach());
    const float lean = entry["lean"].Number(isScenery ? 0.4f : 0), lift = entry["lift"].Number(isScenery ? -0.1f : 0);
    const float spin = entry["spin"].Number(isScenery ? 40 : 0);
    const Vector2 depths = onFace ? entry["inset"].Pair({1.5f, 4})
                                  : entry["z"].Pair(isScenery ? Vector2(1, 0.75f * ground.Style().back) : kZero2);
    const Vector2 scales = entry["scale"].Pair(kOne2);

    const uint32_t seed = entry.RandomSeed();
    Dice dice(seed);
    std::vector<ScatteredPlace> places;
    if (upward && foothold.edges.empty()) return places;
    // Tries are limited because spacing, clumps or clearance may leave no room, so fewer places
    // than asked for may come back.
    for (int tries = count * kTriesPerPlace; tries > 0 && std::ssize(places) < count; --tries) {
        const Vector2 point = !near.empty() ? foothold.Nearest(near[places.size()].Pair())
                              : upward      ? foothold.Pick(dice)
                                            : area.PointNear(dice);
        if (!upward && (!area.Holds(point) || ground.Depths().Depth(point) > -clearance)) continue;
        if (clump > 0 && Noise(point / clump, seed) < 0.15f) continue;
        auto crowds = [&](const ScatteredPlace& other) {
            return glm::distance(Vector2(other.position), point) < spacing;
        };
        if (spacing > 0 && std::ranges::any_of(places, crowds)) continue;

        // Drawn only for points that passed the tests above. Another draw, or another order of
        // them, would shift all later places for the same seed.
        const float z = dice.Between(depths);
        const Vector2 outward = upward ? ground.Depths().Outward(point) : kUp2;
        const Vector3 foot = upward ? ground.SurfaceAt(point, z) : Vector3(point, ground.Style().z + z);
        if (onFace) {
            const Vector2 inside = point - outward * z;
            // In thin rock, going inwards can come close to the opposite side, so the depth is
            // measured again.
            if (ground.Depths().Depth(inside) < depths.x) continue;
            places.push_back({ground.FaceAt(inside), Euler(0, 0, spin * dice.Signed()), dice.Between(scales)});
            continue;
        }
        const float tilt = std::atan2(-outward.x, outward.y) * kRadToDeg;
        // The sign follows the tilt so that the mix takes the short way: a tilt of 170 with a lean
        // of 0.4 gives 176 from 180, but -40 from -180. The limit is read from the third footing,
        // which must stay the ceiling.
        const float upright = outward.y < kFootings[2].second->y ? Sign(tilt) * 180 : 0;  // hangs from a ceiling
        // A lean of 0 stands upright and 1 follows the surface. The spin applies first, about the
        // model's own axis.
        const Quaternion rotation = Euler(0, 0, glm::mix(upright, tilt, lean)) * Euler(0, spin * dice.Signed(), 0);
        places.push_back({foot + Vector3(outward * lift, 0), rotation, dice.Between(scales)});
    }
    return places;
}

}  // namespace engine::models
