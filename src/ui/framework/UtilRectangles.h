#pragma once

#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}

/// Questions about the interface's rectangles, as its camera shows them.
namespace Util {

/// Whether the share `percentage` (0 to 1) of `inner`'s width, counted from either of its sides, lies inside `r`.
bool CheckWidthIsInRectangle(const Handle<RectTransform>& r, const Handle<RectTransform>& inner, float percentage);

}  // namespace Util
