#pragma once

#include "foundation/Prelude.h"

/// The switch and strength of a camera's slow-motion blur. The run's camera carries none: a full-screen pass is too
/// dear for a software driver, so nothing draws it.
class MotionBlur : public Component {
public:
    float blurAmount = 0;

    REGISTERED(MotionBlur, Component);
};
