#include "engine/models/ModelPicture.h"

#include <limits>
#include <ranges>

#include "engine/core/Errors.h"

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

/// A finer grid than the picture's, with a depth for each sample, of which only a band of rows is kept: the band of
/// the picture's rows being painted, and as many more on each side as the outline looks across. A whole grid of a
/// large picture would need twenty bytes a sample, tens of megabytes at once.
class Samples {
public:
    /// Rows `firstRow` to `endRow` of a grid of `size` samples, on which `places` lie.
    Samples(Vector2Int size, int firstRow, int endRow, const std::vector<Vector3>& places)
        : m_size(size), m_firstRow(firstRow), m_endRow(endRow), m_places(places) {
        for (int i = 0; i < kOutlineProbes; ++i) {
            const float angle = glm::radians(360.0f * static_cast<float>(i) / kOutlineProbes);
            m_probes.emplace_back(Vector2(std::cos(angle), std::sin(angle)) *
                                  (kOutlineShare * static_cast<float>(m_size.y)));
        }
        int reach = 0;
        for (const Vector2Int& probe : m_probes) reach = std::max(reach, std::abs(probe.y));
        m_lowestKept = std::max(m_firstRow - reach, 0);
        m_endKept = std::min(m_endRow + reach, m_size.y);
        m_colors.resize(static_cast<size_t>(m_size.x) * (m_endKept - m_lowestKept));
        m_depths.assign(m_colors.size(), kFar);
    }

    void Draw(const MeshData& mesh, Quaternion rotation) {
        for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
            const uint32_t a = mesh.indices[first], b = mesh.indices[first + 1], c = mesh.indices[first + 2];
            Fill(m_places[a], m_places[b], m_places[c], [&](Vector3 weights) {
                const auto mix = [&](const auto& list) {
                    return list[a] * weights.x + list[b] * weights.y + list[c] * weights.z;
                };
                return Shade(mesh.colors.empty() ? Color::kWhite : mix(mesh.colors),
                             glm::normalize(rotation * mix(mesh.normals)), mesh.glows.empty() ? 0 : mix(mesh.glows));
            });
        }
    }

    void Outline() {
        for (int y = m_firstRow; y < m_endRow; ++y) {
            for (int x = 0; x < m_size.x; ++x) {
                const auto isNear = [&](Vector2Int probe) { return IsCovered(x + probe.x, y + probe.y); };
                if (!IsCovered(x, y) && std::ranges::any_of(m_probes, isNear)) m_colors[Index(x, y)] = kInk;
            }
        }
    }

    /// The average of one pixel's samples, each of which hides `behind` or shows it.
    Color Resolve(int x, int y, Color behind) const {
        Color sum;
        for (int i = 0; i < kSamples * kSamples; ++i) {
            const Color sample = m_colors[Index(x * kSamples + i % kSamples, y * kSamples + i / kSamples)];
            sum = sum + (sample.a > 0 ? sample : behind.WithAlpha(1) * behind.a);
        }
        return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a / (kSamples * kSamples)) : kInk.WithAlpha(0);
    }

    /// Where the vertices that triangles use lie on a grid of `size` samples, as large as fits: a part of a mesh fills
    /// the picture as a whole one does.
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

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y - m_lowestKept) * m_size.x + x; }

    bool IsCovered(int x, int y) const {
        return x >= 0 && y >= m_lowestKept && x < m_size.x && y < m_endKept && m_depths[Index(x, y)] != kFar;
    }

    template <class Paint>
    void Fill(Vector3 a, Vector3 b, Vector3 c, const Paint& paint) {
        const float area = Edge(a, b, c);
        if (area >= 0) return;  // it faces away
        const Vector2Int low = glm::max(Vector2Int(glm::min(a, glm::min(b, c))), Vector2Int(0, m_lowestKept));
        const Vector2Int high = glm::min(Vector2Int(glm::max(a, glm::max(b, c))), Vector2Int(m_size.x, m_endKept) - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vector3 point = Vector3(x, y, 0) + 0.5f;
                const Vector3 weights = Vector3(Edge(b, c, point), Edge(c, a, point), Edge(a, b, point)) / area;
                const float depth = glm::dot(weights, Vector3(a.z, b.z, c.z));
                const size_t index = Index(x, y);
                if (std::min({weights.x, weights.y, weights.z}) < 0 || depth >= m_depths[index]) continue;
                m_depths[index] = depth;
                // Beside the band only what is covered counts, for the outline.
                if (y >= m_firstRow && y < m_endRow) m_colors[index] = paint(weights);
            }
        }
    }

    Vector2Int m_size;
    int m_firstRow;
    int m_endRow;
    int m_lowestKept = 0;
    int m_endKept = 0;
    const std::vector<Vector3>& m_places;
    std::vector<Vector2Int> m_probes;
    std::vector<Color> m_colors;
    std::vector<float> m_depths;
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
    const Vector2Int size = Vector2Int(picture.width, picture.height) * kSamples;
    const Quaternion rotation = Euler(0, 0, turn.z) * Euler(turn.x, 0, 0) * Euler(0, turn.y, 0);
    const std::vector<Vector3> places = Samples::Fit(mesh, rotation, size);
    for (int first = 0; first < picture.height; first += rowsABand) {
        const int end = std::min(first + rowsABand, picture.height);
        Samples samples(size, first * kSamples, end * kSamples, places);
        samples.Draw(mesh, rotation);
        samples.Outline();
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < picture.width; ++x) picture.SetPixel(x, y, samples.Resolve(x, y, picture.Pixel(x, y)));
        }
    }
}

}  // namespace engine
