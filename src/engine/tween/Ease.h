#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// The shape of a tween's progress over time. Content may store these as numbers, so the order is fixed.
ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
     InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
     InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce,
     Flash, InFlash, OutFlash, InOutFlash, Zero, Custom);

/// Maps a time in 0..1 to progress. Back and elastic eases leave 0..1 on the way; the flashes go there, back and there
/// again; `Zero` is always at the end. `Unset` and `Custom` are the default, out-quad.
float Eased(Ease ease, float time);

}  // namespace engine
