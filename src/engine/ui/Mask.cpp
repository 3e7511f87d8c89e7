/*
 * Ties the masks' stored values to their names in content and marks the canvas as changed when a
 * value really differs or the transform moves.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Register.h"

namespace engine {

REGISTER(Mask) {
    FIELD_AS(m_showGraphic, "showGraphic");
    FIELD_AS(m_padding, "padding");
}

REGISTER(ClipMask) {}

REGISTER(SoftMask) { FIELD_AS(m_softness, "softness"); }

void Mask::SetShowGraphic(bool show) { SetDrawnField(m_showGraphic, show); }
void Mask::OnTransformChanged() { SetCanvasDirty(); }

void SoftMask::SetSoftness(Vector2 softness) { SetDrawnField(m_softness, softness); }

}  // namespace engine
