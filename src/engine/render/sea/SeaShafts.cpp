/*
 * Hangs slanting strips of light from the water line, in one row for each depth. `Submit` finds
 * the slots that can reach into the view, and `AddShaft` derives a shaft's shape from its slot and
 * layer alone, so it looks the same whenever it comes back into view.
 */
#include "engine/render/sea/SeaShafts.h"

#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/render/sea/Scatter.h"

namespace engine {
namespace {

constexpr float kSlant = 0.3f;  // sideways for each unit down
constexpr float kSwing = 0.03f;
constexpr float kSwingSpeed = 0.35f;
constexpr float kFootSpread = 1.2f;  // how much wider a shaft is at its foot
constexpr int kShaftRows = 5;

}  // namespace

REGISTER(SeaShafts) {
    FIELD(m_depths);
    FIELD(m_spacing);
    FIELD(m_length);
    FIELD(m_width);
}

void SeaShafts::Submit(DrawList& list) {
    m_shafts.Clear();
    for (int layer = 0; layer < std::ssize(m_depths); ++layer) {
        if (m_depths[layer] <= FrontOf(list.View())) continue;
        const Rect visible = VisibleAt(list.View(), m_depths[layer]);
        if (visible.YMax() < WaterHeight() - m_length || visible.YMin() > WaterHeight()) continue;
        // Shafts lean to the right on their way down, so some that start left of the view reach
        // into it. With the default sizes and a left edge at 0, the first slot is -3.
        const int first = FloorToInt((visible.XMin() - m_length * kSlant - m_width) / m_spacing) - 1;
        for (int slot = first; slot * m_spacing < visible.XMax() + m_width; ++slot) AddShaft(slot, layer);
    }
    m_shafts.AddTo(list, ShownMaterial());
}

void SeaShafts::AddShaft(int slot, int layer) {
    const float phase = Scatter(slot, layer, 0);
    const float top = (slot + Scatter(slot, layer, 1)) * m_spacing;
    const float width = m_width * Lerp(0.45f, 1.4f, Scatter(slot, layer, 2));
    const float length = m_length * Lerp(0.55f, 1, Scatter(slot, layer, 3));
    // The slant swings between 0.27 and 0.33, each shaft at its own phase.
    const float slant = kSlant + kSwing * std::sin(Time::UnscaledNow() * kSwingSpeed + phase * 2 * kPi);
    m_shafts.AddGrid(2, kShaftRows, [&](int column, int row) {
        const float down = Fraction(row, kShaftRows);
        // The two columns lie half a width either side of the middle, and the foot is 2.2 times as
        // wide as the top.
        const float x = top + down * length * slant + (column - 0.5f) * width * (1 + kFootSpread * down);
        return FlatVertex{{x, WaterHeight() - down * length, m_depths[layer]}, {column, down}, {phase, 0, 0}};
    });
}

}  // namespace engine
