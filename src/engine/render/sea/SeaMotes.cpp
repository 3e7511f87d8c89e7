/*
 * Fills the view with drifting motes without storing any. Each square of a layer's grid gets its
 * mote's place, size and wobble from `Scatter`, so the same square gives the same mote in every
 * frame, while the grid as a whole moves with the drift.
 */
#include "engine/render/sea/SeaMotes.h"

#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/render/sea/Scatter.h"

namespace engine {
namespace {

constexpr float kMostPerLayer = 400;  // from further off they are too small to see, and fade away
constexpr float kWobble = 0.25f;
constexpr float kSurfaceFade = 1.5f;
constexpr int kSaltsPerLayer = 4;

}  // namespace

REGISTER_AS(SeaMotes::Layer, "SeaMoteLayer") {
    FIELD(z);
    FIELD(spacing);
    FIELD(size);
    FIELD(drift);
    FIELD(color);
    FIELD(bubbles);
}

REGISTER(SeaMotes) { FIELD(m_layers); }

void SeaMotes::Submit(DrawList& list) {
    m_motes.Clear();
    // The salt grows before each call, so layers never share one. `AddLayer` uses all four, and a
    // fifth random trait would need a larger `kSaltsPerLayer`.
    for (int salt = 0; const Layer& layer : m_layers) AddLayer(list.View(), layer, salt += kSaltsPerLayer);
    m_motes.AddTo(list, ShownMaterial());
}

void SeaMotes::AddLayer(const Viewpoint& view, const Layer& layer, int salt) {
    const Rect visible = VisibleAt(view, layer.z);
    const float count = visible.width * visible.height / (layer.spacing * layer.spacing);
    // Falls from the full alpha at 200 squares to nothing at 400, which also bounds the number of
    // quads.
    const float opacity = layer.color.a * InverseLerp(kMostPerLayer, kMostPerLayer / 2, count);
    if (layer.z < FrontOf(view) || opacity <= 0) return;

    const float time = Time::UnscaledNow();
    const Vector2 drifted = layer.drift * time;
    // Taking off the drift leads into the grid's own frame. It must round down: -1.75 belongs to
    // square -2, and cutting it to -1 would lose a column at the edge.
    const Vector2Int first(glm::floor((visible.Min() - drifted) / layer.spacing));
    const Vector2Int last(glm::floor((visible.Max() - drifted) / layer.spacing));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const float size = layer.size * Lerp(0.5f, 1.3f, Scatter(x, y, salt + 2));
            const float wobble = kWobble * std::sin(time + 2 * kPi * Scatter(x, y, salt + 3));
            const Vector2 inCell(Scatter(x, y, salt), Scatter(x, y, salt + 1));
            const Vector2 center = (Vector2(x, y) + inCell) * layer.spacing + drifted + Vector2(wobble, 0);
            // Nothing is drawn less than 0.35 below the still surface, where a wave's trough may
            // reach; full strength comes at 1.5.
            const float submerged = InverseLerp(kWaveReach, kSurfaceFade, WaterHeight() - center.y);
            if (submerged <= 0) continue;
            m_motes.AddQuad({center - size / 2, Vector2(size)}, layer.z,
                            {.color = layer.color.WithAlpha(opacity * submerged), .extra = {layer.bubbles, 0, 0, 0}});
        }
    }
}

}  // namespace engine
