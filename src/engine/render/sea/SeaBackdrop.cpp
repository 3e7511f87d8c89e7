/*
 * Lays out the water and the far ridges anew for each camera, in two batches that `Submit` clears,
 * fills and adds to the draw list. The water is one sheet on the front pane, cut to what the
 * camera sees. Ridges are strips at their layer's depth, worked out from world positions, so their
 * outlines stay put while the camera moves.
 */
#include "engine/render/sea/SeaBackdrop.h"

#include "engine/core/Register.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/sea/Scatter.h"

namespace engine {
namespace {

constexpr int kWaterRows = 9;
constexpr int kCalmColumns = 5;
constexpr float kStepsPerPeak = 28;
constexpr float kFootDepth = 1.7f;  // in peak heights, below the mean crest

/// Rounded humps with a sharp cleft between neighbours, each of its own height.
float Humps(float x, int salt) {
    // Runs from -1 to 1 across a hump. The 1.05 below keeps the root's argument above 0 and leaves
    // the clefts at about 0.22 of the full height.
    const float across = 2 * glm::fract(x) - 1;
    return Lerp(0.15f, 1, Scatter(FloorToInt(x), 0, salt)) * std::sqrt(1.05f - across * across);
}

/// The outline of a ridge, from about -1 to 1.
float Outline(float x, int salt) {
    // The second row is shifted by half a hump, so its crowns cover the clefts of the first.
    const float range = std::max(Humps(x, salt), Humps(x + 0.5f, salt + 1));
    const float boulders = std::max(Humps(x * 3.5f, salt + 2), Humps(x * 3.5f + 0.5f, salt + 3));
    return 1.3f * range + 0.35f * boulders + 0.35f * std::sin(x * 1.1f + salt) - 1;
}

}  // namespace

REGISTER_AS(SeaBackdrop::Ridges, "SeaRidges") {
    FIELD(z);
    FIELD(crest);
    FIELD(spacing);
    FIELD(height);
    FIELD(width);
    FIELD(shade);
}

REGISTER(SeaBackdrop) { FIELD(m_ridges); }

void SeaBackdrop::WarmUp() const {
    SeaRenderer::WarmUp();
    // The base class warms up only this renderer's own materials, and the ridges draw with
    // another.
    Display::WarmUp(*Material::Default("Sea/Ridges"));
}

void SeaBackdrop::Submit(DrawList& list) {
    const Viewpoint& view = list.View();
    m_water.Clear();
    m_silhouettes.Clear();
    AddWater(view);
    for (const Ridges& layer : m_ridges) {
        if (layer.z > FrontOf(view)) AddRidges(view, layer);
    }
    m_water.AddTo(list, ShownMaterial());
    m_silhouettes.AddTo(list, *Material::Default("Sea/Ridges"));
}

void SeaBackdrop::AddWater(const Viewpoint& view) {
    const float z = FrontOf(view);
    const Rect visible = VisibleAt(view, z);
    const float top = std::min(visible.YMax(), std::max(WaterHeight() + kWaveReach, view.position.y));
    if (top <= visible.YMin()) return;
    // Only a sheet whose top edge can meet the waves needs columns fine enough to follow them.
    const bool showsWaves = view.position.y < WaterHeight() + kWaveReach && top > WaterHeight() - kWaveReach;
    const int columns = showsWaves ? kWaveColumns : kCalmColumns;
    m_water.AddGrid(columns, kWaterRows, [&](int column, int row) {
        return FlatVertex{{visible.x + visible.width * Fraction(column, columns),
                           Lerp(visible.YMin(), top, Fraction(row, kWaterRows)), z}};
    });
}

void SeaBackdrop::AddRidges(const Viewpoint& view, const Ridges& layer) {
    Rect visible = VisibleAt(view, layer.z);
    // From the air they would only be drawn over by the surface.
    if (view.position.y > WaterHeight()) {
        const float beyondPane = (layer.z - view.position.z) / (FrontOf(view) - view.position.z);
        // Follows the line from the eye through the water line on the pane to the layer. With the
        // eye at height 10 and z -20, water at 0 and a layer at z 150, the pane is at -3,
        // `beyondPane` is 10 and the ridges are cut at -90.
        visible.height = view.position.y + (WaterHeight() - view.position.y) * beyondPane - visible.y;
    }
    const float step = layer.width / kStepsPerPeak;
    // Columns sit at whole multiples of `step` in the world. Starting at the view's edge instead
    // would sample other points of the outline in each frame and make it crawl.
    const int firstStep = FloorToInt(visible.XMin() / step);
    const int columns = CeilToInt(visible.width / step) + 2;
    const float topmost = WaterHeight() + layer.crest;
    const float foot = kFootDepth * layer.height;
    // Skips ridges whose foot is above the view; `last` drops those whose peaks are below it. With
    // the default layer, water at 0 and a view from -150 to -50, both come to 1. `spacing` must be
    // above 0.
    const int first = std::max(0, CeilToInt((topmost - foot - visible.YMax()) / layer.spacing));
    const int last = FloorToInt((topmost + layer.height - visible.YMin()) / layer.spacing);
    for (int ridge = first; ridge <= last; ++ridge) {
        const float crest = topmost - ridge * layer.spacing;
        m_silhouettes.AddGrid(columns, 2, [&](int column, int row) {
            const float x = (firstStep + column) * step;
            // `Outline` uses four salts in a row, so steps of 7 keep neighbouring ridges from
            // sharing any.
            const float rise = row == 0 ? -foot : layer.height * Outline(x / layer.width, ToInt(layer.z) + 7 * ridge);
            const float opacity = InverseLerp(-foot, layer.height, rise);
            return FlatVertex{.position = {x, crest + rise, layer.z}, .color = layer.shade.WithAlpha(opacity)};
        });
    }
}

}  // namespace engine
