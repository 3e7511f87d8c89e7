/*
 * Builds the two meshes of the water's surface anew for each view and hands them to the draw list.
 * The sheet is a grid whose rows lie at fixed distances behind the front of the sea, spaced wider
 * the farther they are, and whose columns span what the camera sees at each row's depth. The
 * waterline is a strip at the front itself. Both hold heights relative to the water, not world
 * heights, while the sight tests add `WaterHeight()`.
 */
#include "engine/render/sea/SeaSurface.h"

#include "engine/core/Register.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

/// How far behind the front each row of the sheet lies.
constexpr std::array<float, 20> kRows{0,  1.5f, 3,  5,   7.5f, 10.5f, 14,  18,  23,   30,
                                      40, 55,   75, 110, 160,  260,   450, 900, 2500, 20000};
/// From deeper than this, the fog alone hides what stands in the air far away.
constexpr float kAirHiddenDepth = 12;

struct Stripe {
    float offset;  // from the wave
    float swell;
    Color color;
};
// From the lowest row to the highest. `AddWaterline` takes the first as the lowest, and the outer
// two have no opacity, so the foam fades out at both edges.
constexpr std::array<Stripe, 6> kWaterline{{{-1.5f, 0.15f, {0.6f, 0.98f, 1, 0}},
                                            {-0.45f, 0.1f, {0.6f, 0.98f, 1, 0.25f}},
                                            {-0.12f, 0.05f, {0.75f, 1, 1, 0.55f}},
                                            {-0.08f, 0.05f, {1, 1, 1, 0.95f}},
                                            {0.04f, 0, {1, 1, 1, 0.95f}},
                                            {0.075f, 0, {1, 1, 1, 0}}}};

}  // namespace

REGISTER(SeaSurface) {}

void SeaSurface::WarmUp() const {
    SeaRenderer::WarmUp();
    // These are the shaders that `Submit` asks for by name, so the two lists must stay in step.
    for (const char* shader : {"Sea/Underside", "Sea/Waterline"}) Display::WarmUp(*Material::Default(shader));
}

void SeaSurface::Submit(DrawList& list) {
    m_sheet.Clear();
    m_waterline.Clear();
    AddSheet(list.View());
    AddWaterline(list.View());
    const bool fromBelow = list.View().position.y < WaterHeight();
    list.Add({.material = fromBelow ? Material::Default("Sea/Underside").Get() : &ShownMaterial(),
              .overrides = &ShownMaterial(),
              .vertices = m_sheet.vertices,
              .indices = m_sheet.indices});
    m_waterline.AddTo(list, *Material::Default("Sea/Waterline"));
}

void SeaSurface::AddSheet(const Viewpoint& view) {
    const float front = FrontOf(view);
    const auto isInSight = [&](float away) {
        const Rect visible = VisibleAt(view, front + away);
        return visible.YMin() < WaterHeight() + kWaveReach && visible.YMax() > WaterHeight() - kWaveReach;
    };
    // Only the first row in sight is sought; those behind it are kept up to the fog.
    const auto first = std::ranges::find_if(kRows, isInSight);
    if (first == kRows.end()) return;
    auto end = kRows.end();
    if (view.position.y < WaterHeight() - kAirHiddenDepth) {
        // Turns the fog's reach from the camera into a distance behind the front, as `kRows`
        // counts.
        const float fogEnd = view.position.z + RenderSettings::Current().fogEndDistance - front;
        if (*first > fogEnd) return;
        // Keeps the first row beyond the fog's end, so the sheet does not stop short of it: with
        // `fogEnd` 60 the last row is 75. Searching up to `end() - 1` keeps the `+ 1` inside the
        // array.
        end = std::ranges::upper_bound(kRows.begin(), kRows.end() - 1, fogEnd) + 1;
    }
    // Starts one row nearer than the first in sight, so that no gap shows between them: if that is
    // 5, the sheet starts at 3.
    const std::span<const float> rows(first == kRows.begin() ? first : first - 1, end);

    // From far to near, since nearer waves cover those behind.
    Rect visible;
    m_sheet.AddGrid(kWaveColumns, static_cast<int>(rows.size()), [&](int column, int row) {
        const float z = front + rows[rows.size() - 1 - row];
        // Worked out once a row, which relies on the grid asking for column 0 before the row's
        // other columns.
        if (column == 0) visible = VisibleAt(view, z);
        return FlatVertex{{visible.x + visible.width * Fraction(column, kWaveColumns), 0, z}};
    });
}

void SeaSurface::AddWaterline(const Viewpoint& view) {
    const float z = FrontOf(view);
    const Rect visible = VisibleAt(view, z);
    if (WaterHeight() + kWaterline.front().offset - 2 * kWaveReach > visible.YMax()) return;
    m_waterline.AddGrid(kWaveColumns, kWaterline.size(), [&](int column, int row) {
        const Stripe& stripe = kWaterline[row];
        return FlatVertex{.position = {visible.x + visible.width * Fraction(column, kWaveColumns), stripe.offset, z},
                          .color = stripe.color,
                          .extra = {stripe.swell, 0, 0, 0}};
    });
}

}  // namespace engine
