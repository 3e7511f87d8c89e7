/*
 * Turns a tween's time into progress. Each family of eases is written once, in its "in" form, and
 * `Shaped` mirrors it for "out" and joins two half-size copies for "in-out". `Eased` settles both
 * ends and the special eases first, then works out family and side from the ease's number. The
 * order of `Ease`, `kFamilies` and `Side` must therefore stay in step.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;  // a back ease passes its end by a tenth
constexpr float kElasticPeriod = 0.3f;
constexpr float kFlashLegs = 3;

float Linear(float time) { return time; }
float Sine(float time) { return 1 - std::cos(time * kHalfTurn / 2); }
float Quad(float time) { return time * time; }
float Cubic(float time) { return time * time * time; }
float Quart(float time) { return Quad(Quad(time)); }
float Quint(float time) { return Quart(time) * time; }
float Expo(float time) { return std::exp2(10 * (time - 1)); }
float Circ(float time) { return 1 - std::sqrt(1 - time * time); }
// The cosine is 1 at time 1, so the swing lands on the end. At 0.85 it is half a period earlier:
// 2^-1.5 times -1, about -0.35.
float Elastic(float time) { return Expo(time) * std::cos((time - 1) * 2 * kHalfTurn / kElasticPeriod); }
float Back(float time) { return time * time * ((kOvershoot + 1) * time - kOvershoot); }

/// Four parabolas, each a quarter as high as the next.
float Bounce(float time) {
    constexpr float kSpan = 2.75f;
    struct Hop {
        float end, middle, height;
    };
    constexpr std::array kHops{Hop{1, 0, 1}, Hop{2, 1.5f, 0.25f}, Hop{2.5f, 2.25f, 0.0625f},
                               Hop{kSpan, 2.625f, 0.015625f}};
    // Measured back from the end, so the tallest hop comes last. Time 0.5 gives 1.375, in the
    // second hop: 0.25 - 0.125² = 0.234.
    const float along = (1 - time) * kSpan;
    for (const Hop& hop : kHops) {
        if (along < hop.end) return hop.height - Quad(along - hop.middle);
    }
    return 0;
}

using Shape = float (*)(float);
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

/// The "in" form of each family, in the order of `Ease`.
constexpr std::array<Shape, 10> kFamilies{Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce};

float Shaped(Shape shape, Side side, float time) {
    if (side == Side::In) return shape(time);
    if (side == Side::Out) return 1 - shape(1 - time);
    return time < 0.5f ? shape(2 * time) / 2 : 1 - shape(2 - 2 * time) / 2;
}

float Flash(Ease ease, float time) {
    // A triangle wave: time 1/3 gives 1, 2/3 gives 0 and 1/2 gives 0.5.
    const float leg = 1 - std::abs(std::fmod(time * kFlashLegs, 2.0f) - 1);
    if (ease == Ease::Flash) return Linear(leg);
    return Shaped(Quad, static_cast<Side>(static_cast<int>(ease) - static_cast<int>(Ease::InFlash)), leg);
}

}  // namespace

float Eased(Ease ease, float time) {
    if (ease == Ease::Zero || time >= 1) return 1;
    if (time <= 0) return 0;
    if (ease == Ease::Linear) return Linear(time);
    if (ease >= Ease::Flash && ease <= Ease::InOutFlash) return Flash(ease, time);
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;
    // `InOutCubic` is 8 places after `InSine`: 8 / 3 is family 2, `Cubic`, and 8 % 3 is side 2,
    // `InOut`.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    return Shaped(kFamilies[index / kSides], static_cast<Side>(index % kSides), time);
}

}  // namespace engine
