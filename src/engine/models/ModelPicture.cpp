#include "engine/models/ModelPicture.h"

#include <array>
#include <limits>
#include <memory>
#include <ranges>

#include "engine/core/Errors.h"
#include "engine/core/Workers.h"

namespace engine {

namespace {

constexpr int kSamples = 2;           // along each side of a pixel
constexpr float kFilledShare = 0.9f;  // of the picture
constexpr float kOutlineShare = 0.017f;
constexpr int kOutlineProbes = 16;
constexpr float kFar = std::numeric_limits<float>::max();
constexpr Color kInk = Color::FromRgb(0x0a1f3f);

Color Shade(Color color, Vector3 normal, float glow) {
    static const Vector3 kToLight = glm::normalize(Vector3(-0.35f, 0.7f, -0.6f));
    static const Vector3 kGlint = glm::normalize(kToLight + Vector3(0, 0, -1));
    constexpr Color kShadow{0.66f, 0.68f, 0.86f};
    const float light = glm::dot(normal, kToLight);
    const float lit = 0.65f * glm::smoothstep(0.1f, 0.22f, light) + 0.35f * Clamp01(light + 0.2f);
    const float glint = 0.4f * glm::smoothstep(0.975f, 0.985f, glm::dot(normal, kGlint));
    return Lerp(color * Lerp(kShadow, Color::kWhite, std::max(lit, glow)), Color::kWhite, glint).WithAlpha(1);
}

float Edge(Vector3 a, Vector3 b, Vector3 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Sets each of `count` flags that is set in `from` as well.
void Merge(uint8_t* __restrict into, const uint8_t* __restrict from, int count) {
    for (int i = 0; i < count; ++i) into[i] |= from[i];
}

/// What every band of a picture shares: a finer grid than the picture's, where the mesh's vertices lie on it, the
/// triangles that face it, and the probes of the outline.
class Layout {
public:
    Layout(Vector2Int size, const MeshData& mesh, Quaternion rotation)
        : m_size(size), m_mesh(mesh), m_rotation(rotation), m_places(Fit(mesh, rotation, size)) {
        for (int i = 0; i < kOutlineProbes; ++i) {
            const float angle = glm::radians(360.0f * static_cast<float>(i) / kOutlineProbes);
            m_probes.emplace_back(Vector2(std::cos(angle), std::sin(angle)) *
                                  (kOutlineShare * static_cast<float>(m_size.y)));
        }
        for (const Vector2Int& probe : m_probes) m_reach = std::max(m_reach, std::abs(probe.y));
        for (size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
            const auto [a, b, c] = Corners(static_cast<uint32_t>(corner));
            if (Edge(a, b, c) >= 0) continue;  // it faces away
            m_facing.push_back({static_cast<uint32_t>(corner), glm::max(Vector2Int(glm::min(a, glm::min(b, c))), 0),
                                glm::min(Vector2Int(glm::max(a, glm::max(b, c))), m_size - 1)});
        }
    }

    /// A triangle that faces the picture, by its first corner's place in the indices, and the samples round it.
    struct Facing {
        uint32_t corner;
        Vector2Int low, high;
    };

    Vector2Int Size() const { return m_size; }
    const std::vector<Facing>& FacingTriangles() const { return m_facing; }
    const std::vector<Vector2Int>& Probes() const { return m_probes; }
    /// How many rows above or below a sample the outline looks.
    int Reach() const { return m_reach; }

    std::array<Vector3, 3> Corners(uint32_t corner) const {
        return {m_places[m_mesh.indices[corner]], m_places[m_mesh.indices[corner + 1]],
                m_places[m_mesh.indices[corner + 2]]};
    }

    /// Where a sample's centre lies within a triangle.
    static Vector3 Weights(const std::array<Vector3, 3>& corners, int x, int y) {
        const auto& [a, b, c] = corners;
        const Vector3 point = Vector3(x, y, 0) + 0.5f;
        return Vector3(Edge(b, c, point), Edge(c, a, point), Edge(a, b, point)) / Edge(a, b, c);
    }

    /// The shade of a triangle at a sample.
    Color ShadeAt(uint32_t corner, int x, int y) const {
        const Vector3 weights = Weights(Corners(corner), x, y);
        const uint32_t a = m_mesh.indices[corner], b = m_mesh.indices[corner + 1], c = m_mesh.indices[corner + 2];
        const auto mix = [&](const auto& list) {
            return list[a] * weights.x + list[b] * weights.y + list[c] * weights.z;
        };
        return Shade(m_mesh.colors.empty() ? Color::kWhite : mix(m_mesh.colors),
                     glm::normalize(m_rotation * mix(m_mesh.normals)), m_mesh.glows.empty() ? 0 : mix(m_mesh.glows));
    }

private:
    /// Only the vertices that triangles use count, so that a part of a mesh fills the picture as a whole one does.
    static std::vector<Vector3> Fit(const MeshData& mesh, Quaternion rotation, Vector2Int size) {
        std::vector<Vector3> places = mesh.positions;
        for (Vector3& place : places) place = rotation * place;
        Vector3 low(kFar), high(-kFar);
        for (const uint32_t index : mesh.indices) {
            low = glm::min(low, places[index]);
            high = glm::max(high, places[index]);
        }
        const Vector2 room = Vector2(size) / glm::max(Vector2(high - low), 1e-6f);
        const float scale = kFilledShare * std::min(room.x, room.y);
        for (Vector3& place : places) place = (place - (low + high) / 2.0f) * scale + Vector3(Vector2(size) / 2.0f, 0);
        return places;
    }

    Vector2Int m_size;
    const MeshData& m_mesh;
    Quaternion m_rotation;
    std::vector<Vector3> m_places;
    std::vector<Facing> m_facing;
    std::vector<Vector2Int> m_probes;
    int m_reach = 0;
};

/// A band of rows of the grid of samples, painted by one worker. Each of its samples keeps its depth and the triangle
/// that shows there, which is shaded only once the nearest is known. Beside the band, as many rows on each side as the
/// outline looks across, only whether a sample is covered is kept. A whole grid of a large picture would need tens
/// of megabytes at once.
class Band {
public:
    /// Rows `firstRow` to `endRow` of the layout's grid.
    Band(const Layout& layout, int firstRow, int endRow)
        : m_layout(layout),
          m_width(layout.Size().x),
          m_firstRow(firstRow),
          m_endRow(endRow),
          m_lowestKept(std::max(firstRow - layout.Reach(), 0)),
          m_endKept(std::min(endRow + layout.Reach(), layout.Size().y)) {
        const size_t inBand = static_cast<size_t>(m_width) * (m_endRow - m_firstRow);
        m_depths.reset(new float[inBand]);
        std::fill_n(m_depths.get(), inBand, kFar);
        m_triangles.reset(new uint32_t[inBand]);
        std::fill_n(m_triangles.get(), inBand, kNone);
        m_inked.reset(new uint8_t[inBand]());
        m_covered.reset(new uint8_t[static_cast<size_t>(m_width) * (m_endKept - m_lowestKept)]());
        m_spans.resize(m_endKept - m_lowestKept);
    }

    /// Fills the band with the facing triangles, in their order, so the picture is the same however the bands fall.
    void Draw() {
        for (const Layout::Facing& triangle : m_layout.FacingTriangles()) {
            if (triangle.low.y < m_endKept && triangle.high.y >= m_lowestKept) Fill(triangle);
        }
        for (int y = m_lowestKept; y < m_endKept; ++y) {
            const uint8_t* row = &m_covered[Kept(0, y)];
            std::pair<int, int>& span = m_spans[y - m_lowestKept];
            for (int x = 0; x < m_width; ++x) {
                if (row[x]) span = {span.second > 0 ? span.first : x, x + 1};
            }
        }
    }

    /// Inks the uncovered samples from which one of the probes round them reaches a covered one.
    void Outline() {
        for (int y = m_firstRow; y < m_endRow; ++y) {
            for (const Vector2Int& probe : m_layout.Probes()) {
                if (y + probe.y < m_lowestKept || y + probe.y >= m_endKept) continue;  // off the grid
                // A row's covered samples lie from its first to its last: a probe reaches no others.
                const auto [from, to] = m_spans[y + probe.y - m_lowestKept];
                const int start = std::max(from - probe.x, 0), stop = std::min(to - probe.x, m_width);
                if (start < stop) {
                    Merge(&m_inked[InBand(start, y)], &m_covered[Kept(start + probe.x, y + probe.y)], stop - start);
                }
            }
            for (int x = 0; x < m_width; ++x) m_inked[InBand(x, y)] &= !m_covered[Kept(x, y)];
        }
    }

    /// The average of one pixel's samples, each of which hides `behind` or shows it.
    Color Resolve(int x, int y, Color behind) const {
        Color sum;
        for (int i = 0; i < kSamples * kSamples; ++i) {
            const Color sample = Sample(x * kSamples + i % kSamples, y * kSamples + i / kSamples);
            sum = sum + (sample.a > 0 ? sample : behind.WithAlpha(1) * behind.a);
        }
        return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a / (kSamples * kSamples)) : kInk.WithAlpha(0);
    }

private:
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    size_t InBand(int x, int y) const { return static_cast<size_t>(y - m_firstRow) * m_width + x; }
    size_t Kept(int x, int y) const { return static_cast<size_t>(y - m_lowestKept) * m_width + x; }

    /// The nearest triangle's shade, the ink of the outline, or nothing.
    Color Sample(int x, int y) const {
        const uint32_t corner = m_triangles[InBand(x, y)];
        if (corner == kNone) return m_inked[InBand(x, y)] ? kInk : Color();
        return m_layout.ShadeAt(corner, x, y);
    }

    /// The kept rows of one triangle.
    void Fill(const Layout::Facing& triangle) {
        const std::array<Vector3, 3> corners = m_layout.Corners(triangle.corner);
        const Vector3 depths(corners[0].z, corners[1].z, corners[2].z);
        const int low = std::max(triangle.low.y, m_lowestKept), high = std::min(triangle.high.y, m_endKept - 1);
        for (int y = low; y <= high; ++y) {
            uint8_t* covered = &m_covered[Kept(0, y)];
            if (y < m_firstRow || y >= m_endRow) {
                // Beside the band only what is covered counts, for the outline.
                for (int x = triangle.low.x; x <= triangle.high.x; ++x) {
                    if (covered[x]) continue;
                    const Vector3 weights = Layout::Weights(corners, x, y);
                    const float depth = glm::dot(weights, depths);
                    covered[x] = !(std::min({weights.x, weights.y, weights.z}) < 0 || depth >= kFar);
                }
                continue;
            }
            float* nearest = &m_depths[InBand(0, y)];
            uint32_t* shown = &m_triangles[InBand(0, y)];
            for (int x = triangle.low.x; x <= triangle.high.x; ++x) {
                const Vector3 weights = Layout::Weights(corners, x, y);
                const float depth = glm::dot(weights, depths);
                if (std::min({weights.x, weights.y, weights.z}) < 0 || depth >= nearest[x]) continue;
                nearest[x] = depth;
                shown[x] = triangle.corner;
                covered[x] = 1;
            }
        }
    }

    const Layout& m_layout;
    int m_width;
    int m_firstRow;
    int m_endRow;
    int m_lowestKept;
    int m_endKept;
    std::unique_ptr<float[]> m_depths;  // of the band's samples
    std::unique_ptr<uint32_t[]>
        m_triangles;                       // of the band's samples: the first corner's place in the indices, or kNone
    std::unique_ptr<uint8_t[]> m_inked;    // of the band's samples
    std::unique_ptr<uint8_t[]> m_covered;  // of the kept rows' samples
    std::vector<std::pair<int, int>> m_spans;  // of each kept row, the first covered sample and one past the last
};

}  // namespace

MeshData PoseMesh(const MeshData& mesh, const std::vector<Joint>& bones, const std::vector<BoneTurn>& turns) {
    // Bones rest unturned, so a bone's pose is its parent's, then its own turn about its place.
    std::vector<Matrix4> poses(bones.size(), Matrix4(1));
    std::vector<Quaternion> turnsOf(bones.size(), kIdentity);
    for (const BoneTurn& turn : turns) {
        const auto found = std::ranges::find(bones, turn.bone, &Joint::name);
        if (found == bones.end()) throw ContentError("the model has no bone \"" + turn.bone + "\" to turn");
        turnsOf[found - bones.begin()] = Euler(0, 0, turn.turn.z) * Euler(turn.turn.x, 0, 0) * Euler(0, turn.turn.y, 0);
    }
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        const Vector3 place = bones[bone].position;
        const Matrix4 own =
            glm::translate(Matrix4(1), place) * glm::mat4_cast(turnsOf[bone]) * glm::translate(Matrix4(1), -place);
        const int parent = bones[bone].parent;
        poses[bone] = parent >= 0 && parent < static_cast<int>(bone) ? poses[parent] * own : own;
    }
    MeshData posed = mesh;
    for (size_t vertex = 0; vertex < mesh.boneWeights.size() && vertex < mesh.positions.size(); ++vertex) {
        const BoneWeight& weight = mesh.boneWeights[vertex];
        Matrix4 blend(0);
        for (size_t i = 0; i < weight.bones.size(); ++i) {
            if (weight.bones[i] < poses.size()) blend += poses[weight.bones[i]] * weight.weights[i];
        }
        posed.positions[vertex] = Vector3(blend * Vector4(mesh.positions[vertex], 1));
        if (vertex < mesh.normals.size())
            posed.normals[vertex] = glm::normalize(glm::mat3(blend) * mesh.normals[vertex]);
    }
    return posed;
}

MeshData FrontOf(const MeshData& mesh, float share) {
    if (mesh.positions.empty()) return mesh;
    const auto [back, front] = std::ranges::minmax(mesh.positions | std::views::transform(&Vector3::x));
    const float cut = front - (front - back) * share;
    MeshData head = mesh;
    head.indices.clear();
    head.subMeshStarts.clear();
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const auto ahead = [&](size_t corner) { return mesh.positions[mesh.indices[first + corner]].x >= cut; };
        if (ahead(0) || ahead(1) || ahead(2))
            head.indices.insert(head.indices.end(), mesh.indices.begin() + first, mesh.indices.begin() + first + 3);
    }
    return head;
}

void PaintModel(Bitmap& picture, const MeshData& mesh, Vector3 turn, int rowsABand) {
    const Layout layout(Vector2Int(picture.width, picture.height) * kSamples, mesh,
                        Euler(0, 0, turn.z) * Euler(turn.x, 0, 0) * Euler(0, turn.y, 0));
    // The workers take the bands in turn, each one at a time, so no more bands are held at once than there are workers.
    const int bands = (picture.height + rowsABand - 1) / rowsABand;
    Workers::ForEach(bands, [&](size_t index) {
        const int first = static_cast<int>(index) * rowsABand, end = std::min(first + rowsABand, picture.height);
        Band band(layout, first * kSamples, end * kSamples);
        band.Draw();
        band.Outline();
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < picture.width; ++x) picture.SetPixel(x, y, band.Resolve(x, y, picture.Pixel(x, y)));
        }
    });
}

}  // namespace engine
