#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}

/// The glide that carries a strip of equipment cards to a card or a category: each frame covers a third of what is
/// left, until a step would be under three units or the glide has run a second and a half, when it lands on its target.
namespace CardStripGlide {

/// Whether a glide of the strip's content to `targetX` is worth starting: its first step would pass ten units.
bool WorthStarting(const RectTransform& content, float targetX);
/// Moves the content one frame on towards `targetX`, `timer` seconds into the glide, and clears `running` on the last
/// step. False when the content already stood there.
bool Step(RectTransform& content, float targetX, bool& running, float timer);

}  // namespace CardStripGlide
