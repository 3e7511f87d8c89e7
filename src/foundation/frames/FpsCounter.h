#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {

/// Counts the frames of each whole second of real time.
class FpsCounter : public Component {
public:
    /// 0 until the first second has passed.
    int FramesPerSecond() const { return m_framesPerSecond; }

private:
    void Update() override;

    int m_framesPerSecond = 0;
    int m_frames = 0;
    float m_elapsed = 0;

    REGISTERED(FpsCounter, Component);
};

}  // namespace Tarvo
