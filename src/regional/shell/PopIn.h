#pragma once

/// How the regional studio's popups appear: they grow, overshoot a little and settle, in four frames.
class PopIn {
public:
    bool IsRunning() const { return start; }
    float Scale() const { return scaleNum; }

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
    }

private:
    static constexpr float kOvershoot = 1.02f;
    static constexpr float kShrinkStep = -0.02f;

    bool start = true;
    float scaleNum = 0.6f;
    float offsetNum = 0.16f;
    bool dosuo = false;  // shrinking
};
