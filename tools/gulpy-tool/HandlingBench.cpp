// How the first shark answers the keys: how soon it moves, how tightly it turns and how hard its boost pushes.

#include "BenchGame.h"
#include "FeelSeeds.h"
#include "app/boot/App.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/input/InjectInput.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

namespace {

constexpr int kSeeds = 20;
constexpr Vector3 kOpenWater{0, -9, 0};
constexpr double kLongestWait = 2;       // seconds
constexpr double kCruiseSeconds = 0.8;   // to reach full speed and hold it
constexpr float kNearlyThere = 0.9f;     // of the speed or the heading aimed at
constexpr float kHeadingTolerance = 10;  // degrees
constexpr int kMostFramesToStart = 1000;

// Holds plain numbers only, because a child process writes it into shared memory and the parent
// copies it from there. A pointer to the child's heap would mean nothing in the parent.
struct Handling {
    double answerMs = 0, toFullSpeedS = 0;
    double quarterTurnS = 0, quarterTurnRadius = 0, turnRateDegS = 0;
    double halfTurnS = 0, halfTurnOvershoot = 0;
    double boostToFullS = 0, boostAcceleration = 0, boostSpeedRatio = 0;
};

Tarvo::Player& Shark() { return *GameLogic::player(); }
Vector3 Nose() { return Shark().GetTransform()->Right(); }
float Speed() { return Magnitude(Shark().velocity()); }

/// Runs frames until `isDone`, for at most `kLongestWait`, and gives the seconds that it took.
template <class IsDone>
double SecondsUntil(IsDone&& isDone) {
    double seconds = 0;
    // The condition is checked before the first frame, so one that already holds gives 0, and
    // again after the last, so conditions that also record extremes see every frame. Running out
    // of time is no error: the result is then about 2 seconds.
    while (!isDone() && seconds < kLongestWait) {
        RunFrame();
        seconds += Time::Delta();
    }
    return seconds;
}

// A key stays down until it is released here, also from one measurement to the next.
void Hold(Key key, bool down) { down ? InjectInput::KeyDown(key) : InjectInput::KeyUp(key); }

void StartAtRest() {
    tool::EnterRun();
    // Popups are closed before each frame because the wait also needs the app not to be paused.
    for (int frame = 0; !Shark().SharkCanMove() || Shark().IsFallingFromSky || App::paused(); ++frame) {
        if (frame == kMostFramesToStart) throw StateError("The shark never came under control");
        tool::ClosePopup();
        RunFrame();
    }
    Shark().IsGodMode = true;
    Shark().GetTransform()->SetPositionAndRotation(kOpenWater, kIdentity);
    Shark().ResetVelocity();
    // The camera follows the jump at once, and the 30 frames let the scene settle before anything
    // is timed.
    GameLogic::gameCamera()->Snap();
    tool::RunFrames(30);
}

// Needs the shark at rest and leaves the right arrow held at full speed, which is where the
// quarter turn starts.
void MeasureStart(Handling& handling) {
    const float restingAt = Shark().position().x;
    Hold(Key::RightArrow, true);
    handling.answerMs = SecondsUntil([=] { return Shark().position().x > restingAt; }) * 1e3;
    const float cruise = Shark().GetSpeed();
    // The second wait starts when the first ends, so the answer time is added back: 50 ms to
    // answer and 0.4 s more give 0.45 s. With a cruise speed of 10, the wait ends at 9.
    handling.toFullSpeedS = handling.answerMs / 1e3 + SecondsUntil([=] { return Speed() >= kNearlyThere * cruise; });
    // The cast drops a part of a frame: at 0.03 s a frame, 0.8 s becomes 26 frames.
    tool::RunFrames(static_cast<int>(kCruiseSeconds / Time::Delta()));
}

/// From full speed to the right, straight up: the distance that it still swims on is the radius of its turn.
void MeasureQuarterTurn(Handling& handling) {
    const float turnedAt = Shark().position().x;
    float farthest = turnedAt, fastest = 0;
    Vector3 lastNose = Nose();
    Hold(Key::RightArrow, false);
    Hold(Key::UpArrow, true);
    handling.quarterTurnS = SecondsUntil([&] {
        farthest = std::max(farthest, Shark().position().x);
        // The exchange gives the last frame's nose and stores the present one, so the angle is the
        // turn of one frame. A turn of 6 degrees in 0.02 s is 300 degrees a second, and the
        // highest rate is kept.
        fastest = std::max(fastest, Angle(std::exchange(lastNose, Nose()), Nose()) / Time::Delta());
        return Angle(Nose(), kUp) < kHeadingTolerance;
    });
    handling.quarterTurnRadius = farthest - turnedAt;
    handling.turnRateDegS = fastest;
    Hold(Key::UpArrow, false);
}

/// From full speed to the right, straight back to the left.
void MeasureHalfTurn(Handling& handling) {
    // The quarter turn left the shark swimming upwards, so it goes back to open water and gathers
    // full speed to the right again.
    Shark().GetTransform()->SetPositionAndRotation(kOpenWater, kIdentity);
    Shark().ResetVelocity();
    Hold(Key::RightArrow, true);
    tool::RunFrames(static_cast<int>(kCruiseSeconds / Time::Delta()));
    const float turnedAt = Shark().position().x;
    float farthest = turnedAt;
    Hold(Key::RightArrow, false);
    Hold(Key::LeftArrow, true);
    handling.halfTurnS = SecondsUntil([&] {
        farthest = std::max(farthest, Shark().position().x);
        return Angle(Nose(), kLeft) < kHeadingTolerance;
    });
    handling.halfTurnOvershoot = farthest - turnedAt;
    // The left arrow stays held, so the shark is at full speed to the left when the boost is
    // measured.
    tool::RunFrames(static_cast<int>(kCruiseSeconds / Time::Delta()));
}

/// From full speed to the left, with the boost held.
void MeasureBoost(Handling& handling) {
    const float cruise = Speed();
    Shark().SetBoostPower(100);
    Hold(Key::LeftShift, true);
    // One frame passes with the boost key down before the boosted speed is read. Its time and its
    // acceleration count too, which is why both figures below start from it.
    RunFrame();
    const float boosted = Shark().GetSpeed();
    float lastSpeed = Speed(), hardest = (lastSpeed - cruise) / Time::Delta();
    handling.boostToFullS = Time::Delta() + SecondsUntil([&] {
                                hardest =
                                    std::max(hardest, (Speed() - std::exchange(lastSpeed, Speed())) / Time::Delta());
                                // The wait ends at nine tenths of the gain, not of the speed: from
                                // 10 to a boosted 20, that is 19.
                                return Speed() >= cruise + kNearlyThere * (boosted - cruise);
                            });
    handling.boostAcceleration = hardest;
    handling.boostSpeedRatio = boosted / cruise;
    Hold(Key::LeftShift, false);
    Hold(Key::LeftArrow, false);
}

// The order matters, as each measurement starts from the keys and the speed that the one before
// left, and the last one releases the keys still held.
Handling TryTheControls() {
    Handling handling;
    StartAtRest();
    MeasureStart(handling);
    MeasureQuarterTurn(handling);
    MeasureHalfTurn(handling);
    MeasureBoost(handling);
    return handling;
}

}  // namespace

BENCH("feel handling") {
    // TryTheControls takes no index, so the games differ by their seed alone. Each of the ten
    // figures is then reported as a mean, a least and a most.
    const std::vector<Handling> seeds = tool::ForEachSeed(kSeeds, TryTheControls);
    tool::ReportSpread(bench, "answer", seeds, &Handling::answerMs, "ms");
    tool::ReportSpread(bench, "to_full_speed", seeds, &Handling::toFullSpeedS, "s");
    tool::ReportSpread(bench, "quarter_turn", seeds, &Handling::quarterTurnS, "s");
    tool::ReportSpread(bench, "quarter_turn_radius", seeds, &Handling::quarterTurnRadius, "units");
    tool::ReportSpread(bench, "turn_rate_peak", seeds, &Handling::turnRateDegS, "deg/s");
    tool::ReportSpread(bench, "half_turn", seeds, &Handling::halfTurnS, "s");
    tool::ReportSpread(bench, "half_turn_overshoot", seeds, &Handling::halfTurnOvershoot, "units");
    tool::ReportSpread(bench, "boost_to_full_speed", seeds, &Handling::boostToFullS, "s");
    tool::ReportSpread(bench, "boost_acceleration_peak", seeds, &Handling::boostAcceleration, "units/s2");
    tool::ReportSpread(bench, "boost_speed_ratio", seeds, &Handling::boostSpeedRatio, "");
}
