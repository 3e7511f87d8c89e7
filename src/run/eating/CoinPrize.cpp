/*
 * Moves a coin through three timed phases, from its switching on to its counter on the screen.
 * During expansion and floating the physics body moves it; then the body turns kinematic and
 * FlyToCounter sets the position itself. OnEnable resets what the last flight changed, so the same
 * object can be used again, and a routine started there switches the coin off if it never arrives.
 */
#include "run/eating/CoinPrize.h"

#include "app/boot/App.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "foundation/utilities/TarvoUtilities.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/HUD_DAZ2023_FillBar.h"
#include "run/kills/KillFeedback.h"
#include "run/state/GameLogic.h"

namespace {

// Shares of the screen's width and height.
constexpr Vector2 kCoinCounter{0.8f, 0.9f};
constexpr Vector2 kEventPointCounter{0.45f, 0.1f};
constexpr float kCounterDepth = 13;

constexpr float kMinSpin = 5;
constexpr float kMaxSpin = 15;
constexpr float kShrinkPerFrame = 0.95f;
constexpr float kArrivalDistance = 0.5f;

}  // namespace

REGISTER(CoinPrize) {
    FIELD(rigidbody);
    FIELD(IsDAZParticle);
    FIELD(leavingSpeed);
    FIELD(leavingTime);
}

void CoinPrize::Awake() {
    mTransform = GetTransform();
    // The flight shrinks the object, so the full size is kept here for OnEnable to restore.
    mInitialScale = mTransform->LocalScale();
}

void CoinPrize::OnEnable() {
    const Handle<Camera>& camera = GameLogic::gameVantorCamera();
    if (!camera) return;
    mInitTime = Time::Now();
    mState = State::expansion;
    mRotationSpeed = Random::Range(kMinSpin, kMaxSpin);
    mTransform->SetLocalScale(mInitialScale);
    const Vector2 pixels(camera->PixelWidth(), camera->PixelHeight());
    // On a screen of 1920 by 1080 the coin counter lies at (1536, 972) and the event point counter
    // at (864, 108).
    screenPoint = ToVector3(pixels * (IsDAZParticle ? kEventPointCounter : kCoinCounter), kCounterDepth);
    rigidbody->SetIsKinematic(false);
    StartRoutine(SwitchOffWhenOverdue());
}

Routine CoinPrize::SwitchOffWhenOverdue() {
    // With the default leavingTime of 1 the limit is 0.4 + 1 + 1 = 2.4 seconds.
    co_await Seconds(GetAnimLenght() + leavingTime);
    SwitchOff();
}

void CoinPrize::SwitchOff() { Tarvo::TarvoUtilities::PurposefullySetActiveRecursively(GetGameObject(), false); }

void CoinPrize::Update() {
    if (App::paused()) return;
    mTransform->Rotate(kUp, mRotationSpeed);
    const float now = Time::Now();
    switch (mState) {
        case State::expansion:
            if (now - mInitTime < expansionTime) break;
            // Adding the phase's length, not taking the current time, keeps a late frame from
            // stretching the whole: if expansion ends at 0.45, floating still ends at 1.4.
            mInitTime += expansionTime;
            mState = State::floatting;
            break;
        case State::floatting:
            // The direction circles with the clock, so coins afloat at the same moment drift the
            // same way.
            rigidbody->AddForce({std::cos(now), std::sin(now), 0});
            if (now - mInitTime < floatTime) break;
            mInitTime += floatTime;
            // From here on forces must not disturb the position that FlyToCounter sets.
            rigidbody->SetIsKinematic(true);
            mState = State::leaving;
            break;
        case State::leaving:
            if (GameLogic::gameVantorCamera()) FlyToCounter();
            break;
    }
}

void CoinPrize::FlyToCounter() {
    // The counter is fixed on the screen but the camera may move, so its place in the world is
    // worked out again every frame.
    mCoinsStoragePos = GameLogic::gameVantorCamera()->ScreenToWorldPoint(screenPoint);
    const Vector3 position = MoveTowards(mTransform->Position(), mCoinsStoragePos, leavingSpeed * Time::Delta());
    mTransform->SetPosition(position);
    mTransform->SetLocalScale(mTransform->LocalScale() * kShrinkPerFrame);
    if (Distance(position, mCoinsStoragePos) > kArrivalDistance) return;

    KillFeedback::PlayAt(SoundEffect::sfx_CollectCoins, position);
    SwitchOff();
    const auto fillBar = HUD_DAZ2023_FillBar::Instance();
    if (fillBar && GameEventsManagersController::Instance()->IsPlayingGameEvent) fillBar->StartBlinkRecycle();
}
