#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/models/geometry/Face.h"

namespace engine::models {
namespace {

// Around the hinge, a jaw's bone moves everything up to the first angle from the mouth, and nothing past the second.
constexpr float kRigidAngle = 0.7f, kStillAngle = 2.7f;
constexpr float kGumInset = 0.86f, kThroatInset = 0.66f;  // shares of the lip's distance from the hinge
constexpr float kCornerTaper = 0.6f;                      // a lip narrows to a point behind the corner
constexpr float kGrinShare = 0.42f;                       // of a tooth

/// The height of a point above the mouth.
float AboveMouth(const Mouth& mouth, const Vector3& point) {
    const float ahead = point.x - mouth.corner.x;
    const float nearCorner = std::clamp(1 - ahead / mouth.reach, 0.0f, 1.0f);
    return point.y - (mouth.corner.y + mouth.slope * ahead + mouth.smile * (nearCorner * nearCorner - 1));
}

void Hinge(Vertex& vertex, const Mouth& mouth, std::optional<int> bone) {
    if (!bone) return;
    const float angle = std::atan2(std::abs(AboveMouth(mouth, vertex.position)), vertex.position.x - mouth.corner.x);
    vertex.skin = Blend(Skin::Rigid(*bone), vertex.skin, glm::smoothstep(kRigidAngle, kStillAngle, angle));
}

float AheadOfCorner(const Mouth& mouth, const Vertex& vertex) { return vertex.position.x - mouth.corner.x; }

/// Cuts a jaw at the corner of the mouth and paints its lip. A `grin` widens the lip, for teeth to stand out against.
void PaintLip(Surface& jaw, const Mouth& mouth, float grin) {
    const Field ahead = [&](const Vertex& vertex) { return AheadOfCorner(mouth, vertex); };
    Append(jaw, CutAway(jaw, ahead));
    const Field onLip = [&](const Vertex& vertex) {
        const float share = ahead(vertex) / mouth.reach;
        const float width = share < 0 ? mouth.lipWidth + kCornerTaper * ahead(vertex)
                                      : mouth.lipWidth + grin * std::sqrt(Clamp01(share));
        return width - std::abs(AboveMouth(mouth, vertex.position));
    };
    PaintWithin(jaw, mouth.lips, {&onLip, 1});
}

/// The points of the cut ahead of the corner, from the right corner round the front to the left one.
std::vector<Vertex> FindLip(const Surface& upper, const Surface& lower, const Mouth& mouth) {
    auto bearing = [&](const Vertex& vertex) {
        return std::atan2(vertex.position.z, vertex.position.x - mouth.corner.x);
    };
    auto ahead = [&](const Surface& surface) {
        std::vector<Vertex> vertices;
        for (const Triangle& triangle : surface) {
            for (const Vertex& vertex : triangle) {
                if (vertex.position.x >= mouth.corner.x - mouth.reach * 1e-4f) vertices.push_back(vertex);
            }
        }
        return vertices;
    };
    std::vector<Vertex> below = ahead(lower), lip;
    auto x = [](const Vertex& vertex) { return vertex.position.x; };
    std::ranges::sort(below, {}, x);
    for (const Vertex& vertex : ahead(upper)) {
        const auto sameX = std::ranges::equal_range(below, x(vertex), {}, x);
        auto isHere = [&](const Vertex& other) { return other.position == vertex.position; };
        if (std::ranges::any_of(sameX, isHere) && std::ranges::none_of(lip, isHere)) lip.push_back(vertex);
    }
    std::ranges::sort(lip, {}, bearing);
    return lip;
}

Vertex Inset(Vertex vertex, const Mouth& mouth, float share, const Ink& ink) {
    const Vector3 hinge(mouth.corner, 0);
    vertex.position = hinge + (vertex.position - hinge) * Vector3(share, share, glm::mix(share, 1.0f, 0.5f));
    Paint(vertex, ink);
    return vertex;
}

/// Joins two rows that run along the lip. Both sides are drawn, since an open mouth is seen from either.
void AddBand(Surface& lining, const std::vector<Vertex>& first, const std::vector<Vertex>& second) {
    for (size_t i = 0; i + 1 < first.size(); ++i) {
        for (const Triangle& half :
             {Triangle{first[i], first[i + 1], second[i + 1]}, {first[i], second[i + 1], second[i]}}) {
            lining.push_back(half);
            lining.push_back({half[0], half[2], half[1]});
        }
    }
}

/// `bite` is 1 for teeth that point up and -1 for those that hang down. The two rows interlock.
void AddTeeth(Surface& lining, const std::vector<Vertex>& lip, const Mouth& mouth, float bite) {
    std::vector<float> distances{0};
    for (size_t i = 1; i < lip.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(lip[i - 1].position, lip[i].position));
    }
    auto lipAt = [&](float share) {
        constexpr float kBareCorner = 0.05f;
        const float distance = glm::mix(kBareCorner, 1 - kBareCorner, share) * distances.back();
        const size_t next = std::ranges::lower_bound(distances, distance) - distances.begin();
        return Blend(lip[next - 1], lip[next],
                     (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
    };
    const bool upper = bite < 0;
    const int count = 2 * mouth.teeth - (upper ? 0 : 1);
    const float pitch = 0.5f / mouth.teeth;
    for (int tooth = 0; tooth < count; ++tooth) {
        const float share = (tooth + (upper ? 0.5f : 1)) * pitch;
        const float size = mouth.toothSize * (1 - 0.55f * std::pow(std::abs(2 * share - 1), 3.0f));
        const Vertex middle = lipAt(share);
        const Vector3 outward = DirectionOr(middle.normal * Vector3(1, 0, 1), {1, 0, 0});
        // Upper teeth stand proud of the chin and show in a grin; lower ones hide behind them.
        const Vector3 offset = outward * size * (upper ? 0.04f : -0.22f);
        auto corner = [&](const Vector3& position, const Vector3& normal) {
            Vertex vertex = middle;
            vertex.position = position + offset;
            vertex.normal = glm::normalize(normal + Vector3(0, 0.5f, 0));
            Paint(vertex, mouth.enamel);
            return vertex;
        };
        const Vertex tip = corner(middle.position + Vector3(0, bite * size, 0) - outward * size * 0.08f, outward);
        const std::array base{corner(lipAt(share - pitch * 0.48f).position, outward),
                              corner(lipAt(share + pitch * 0.48f).position, outward),
                              corner(middle.position - outward * size * 0.4f, -outward)};
        for (size_t i = 0; i < base.size(); ++i) {
            const Vertex &a = base[i], &b = base[(i + 1) % base.size()];
            lining.push_back(upper ? Triangle{a, b, tip} : Triangle{b, a, tip});
        }
    }
}

/// Lines one jaw with gums and a palate or tongue, and returns the row where the throat begins.
std::vector<Vertex> LineJaw(Surface& lining, std::vector<Vertex> lip, const Mouth& mouth, std::optional<int> bone,
                            float bite) {
    std::vector<Vertex> edge, gums, inner;
    for (Vertex& vertex : lip) {
        const bool atCorner = &vertex == &lip.front() || &vertex == &lip.back();
        if (bone && !atCorner) vertex.skin = Skin::Rigid(*bone);
        Vertex lit = vertex;
        lit.normal = glm::normalize(vertex.normal * Vector3(1, 0, 1) + Vector3(0, 1, 0));
        edge.push_back(Inset(lit, mouth, 1, mouth.gums));
        gums.push_back(Inset(lit, mouth, kGumInset, mouth.gums));
        gums.back().position.y += bite * mouth.toothSize * 0.35f;
        inner.push_back(Inset(lit, mouth, kThroatInset, bite > 0 ? mouth.tongue : mouth.throat));
    }
    AddBand(lining, edge, gums);
    AddBand(lining, gums, inner);
    if (mouth.teeth > 0) AddTeeth(lining, lip, mouth, bite);
    for (Vertex& vertex : inner) Paint(vertex, mouth.throat);
    return inner;
}

}  // namespace

void FollowJaws(Surface& patches, const Mouth& mouth) {
    auto isAbove = [&](const Vertex& vertex) { return AboveMouth(mouth, vertex.position) > 0; };
    std::erase_if(patches, [&](const Triangle& triangle) {
        return triangle[0].position.x > mouth.corner.x && std::ranges::count_if(triangle, isAbove) % 3 != 0;
    });
    ForEachVertex(patches,
                  [&](Vertex& vertex) { Hinge(vertex, mouth, isAbove(vertex) ? mouth.snoutBone : mouth.jawBone); });
}

Surface CutMouth(Surface& body, const Mouth& mouth) {
    const Field above = [&](const Vertex& vertex) { return AboveMouth(mouth, vertex.position); };
    Surface chin = std::exchange(body, {});  // cut along its whole length, since a cut that ended would pull open
    Surface snout = CutAway(chin, above);
    PaintLip(snout, mouth, 0);
    PaintLip(chin, mouth, mouth.teeth > 0 ? kGrinShare * mouth.toothSize : 0);
    const std::vector<Vertex> lip = FindLip(snout, chin, mouth);
    if (lip.size() < 3) return {};

    auto hinge = [&](Vertex& vertex, bool isUpper) {
        const bool atCorner = vertex.position == lip.front().position || vertex.position == lip.back().position;
        if (!atCorner) Hinge(vertex, mouth, isUpper ? mouth.snoutBone : mouth.jawBone);
    };
    ForEachVertex(snout, [&](Vertex& vertex) { hinge(vertex, true); });
    ForEachVertex(chin, [&](Vertex& vertex) { hinge(vertex, false); });
    Append(body, snout);
    Append(body, chin);

    Surface lining;
    const std::vector<Vertex> palate = LineJaw(lining, lip, mouth, mouth.snoutBone, -1);
    const std::vector<Vertex> tongue = LineJaw(lining, lip, mouth, mouth.jawBone, 1);
    AddBand(lining, palate, tongue);
    return lining;
}

}  // namespace engine::models
