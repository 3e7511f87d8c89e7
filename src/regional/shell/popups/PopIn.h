#pragma once

#include "engine/core/Math.h"

/// How the regional studio's popups appear: they grow, overshoot a little and settle, in four frames.
class PopIn {
public:
    bool IsRunning() const { return start; }
    float Scale() const { return scaleNum; }
    /// The scale to apply, on all three axes.
    const engine::Vector3& Applied() const { return scale; }

    void Step() {
        scaleNum += offsetNum;
        if (scaleNum > kOvershoot) {
            dosuo = true;
            scaleNum = kOvershoot;
            offsetNum = kShrinkStep;
        } else if (dosuo && scaleNum <= 1) {
            scaleNum = 1;
            start = false;
        }
        scale = engine::Vector3(scaleNum);
    }

private:
    static constexpr float kOvershoot = 1.02f;
    static constexpr float kShrinkStep = -0.02f;

    bool start = true;
    engine::Vector3 scale{0.6f};
    float scaleNum = 0.6f;
    float offsetNum = 0.16f;
    bool dosuo = false;  // shrinking
};
