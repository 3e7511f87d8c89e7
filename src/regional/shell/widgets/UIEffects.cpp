/*
 * Runs a few small shell effects. The pickup is a state machine stepped in Update and restarted by
 * every OnEnable. The tip label runs a routine that picks a key and hands it to the two-line
 * strip, which slides with a Tween. The radar turns its beam in FixedUpdate and fades dots with
 * Tween too, and a dot's running tween is what marks it as taken.
 */
#include "regional/shell/widgets/UIEffects.h"

#include <cmath>
#include <numbers>

#include "app/boot/App.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/TarvoUtilitiesScene.h"
#include "regional/shell/widgets/Tween.h"
#include "ui/framework/UILocalizePro.h"

namespace QRV {

REGISTER(QRVFloatMove) {
    FIELD(leavingSpeed);
    FIELD(expansionTime);
    FIELD(floatTime);
    MESSAGE(setTargetPosition);
}

REGISTER(QRVPingpangShow) {
    FIELD(ping);
    FIELD(pong);
    FIELD(secondsDuration);
}

REGISTER(QRVSwitchLabel) {
    FIELD(tipKeys);
    FIELD(pingpongShow);
    FIELD(secondsToSwitch);
}

REGISTER(QRVRadar) {
    FIELD(speed);
    FIELD(offsetDegrees);
    FIELD(rangeR);
    FIELD(rangeA);
    FIELD(dotDuration);
    FIELD(intervalFindDot);
}

REGISTER(QRVXNumber) {}

void QRVFloatMove::Awake() {
    mTransform = GetTransform();
    mRigidBody = GetComponent<RigidBody>();
    mInitialScale = mTransform->LocalScale();
}

// The last state switches the object off, so enabling it again replays the whole sequence. The
// body was left kinematic by that state and has to be released here, or the floating force would
// not move it.
void QRVFloatMove::OnEnable() {
    mInitTime = Time::Now();
    mState = 0;
    mRotationSpeed = Random::Range(5.0f, 15.0f);
    mTransform->SetLocalScale(mInitialScale);
    if (mRigidBody) mRigidBody->SetIsKinematic(false);
}

void QRVFloatMove::Update() {
    if (App::paused()) return;
    mTransform->Rotate(Vector3(0, 1, 0), mRotationSpeed);
    const float now = Time::Now();
    if (mState == 0) {
        if (now - mInitTime < expansionTime) return;
        mState = 1;
        // The start time advances by the phase's length and isn't set to now, so a late frame
        // doesn't stretch the sequence. Enabled at 10.0 with the default times, floating counts
        // from 10.3 even if this frame comes at 10.32, and it ends at 10.9.
        mInitTime += expansionTime;
    } else if (mState == 1) {
        if (mRigidBody) mRigidBody->AddForce(Vector3(std::cos(now), std::sin(now), 0));
        if (now - mInitTime < floatTime) return;
        mInitTime += floatTime;
        // From here on Update sets the position itself, so physics must let go of the body first.
        if (mRigidBody) mRigidBody->SetIsKinematic(true);
        mState = 2;
    } else {
        const Vector3 position =
            MoveTowards(mTransform->LocalPosition(), mCoinsStoragePos, leavingSpeed * Time::Delta());
        mTransform->SetLocalPosition(position);
        // The exact comparison relies on MoveTowards ending on the target itself once the rest of
        // the way is shorter than a step.
        if (position == mCoinsStoragePos)
            Tarvo::TarvoUtilities::PurposefullySetActiveRecursively(GetGameObject(), false);
    }
}

void QRVFloatMove::setTargetPosition(Vector3 position) {
    mCoinsStoragePos = mTransform->InverseTransformPoint(position);
}

void QRVPingpangShow::Awake() { offsetPongY = -RectTransform::Require(*pong)->LocalRect().height; }

void QRVPingpangShow::showNext(const std::string& key) {
    // Flipping first sends the new text to the line that is out of view, which the slide then
    // brings in. As isPing starts false, the first key goes to ping.
    isPing = !isPing;
    (isPing ? ping : pong)->SetKey(key);
    const Vector3 to = isPing ? Vector3(0, 0, 0) : Vector3(0, offsetPongY, 0);
    Tween::Begin(GetGameObject(), to, secondsDuration, TweenType::LocalPosition, TweenEffect::Decelerate);
}

void QRVSwitchLabel::Start() {
    // The generator gets the number of keys once, here, so tipKeys has to be filled before Start.
    indexGenerator.emplace(static_cast<int>(tipKeys.size()));
    indexGenerator->random();
    StartRoutine(SwitchEvery());
}

Routine QRVSwitchLabel::SwitchEvery() {
    while (true) {
        showNext();
        co_await Seconds(secondsToSwitch);
    }
}

void QRVSwitchLabel::showNext() {
    // Covers a call that comes before Start has made the generator, and a generator with nothing
    // to pick from.
    if (!indexGenerator || indexGenerator->maxIndex == 0) return;
    pingpongShow->showNext(tipKeys.at(indexGenerator->next()));
}

void QRVRadar::Awake() {
    up = GetTransform()->Find("Image_Up");
    if (const Handle<Transform> holder = GetTransform()->Find("Dots")) {
        dots = holder->GetComponentsInChildren<Image>(Inactive::Include);
    }
    // Dots start fully transparent and show only while a tween fades them.
    for (const Handle<Image>& dot : dots) dot->SetColor(white0);
    timeFindDot = Random::Range(intervalFindDot.x, intervalFindDot.y);
}

void QRVRadar::FixedUpdate() {
    if (!up) return;
    up->Rotate(Vector3(0, 0, 1), Time::FixedDelta() * speed);
    // The timer has to fall below zero, and the step after that lights the dot. With 0.05 left and
    // steps of 0.02 it reads 0.03, 0.01 and -0.01, and the fourth step calls findADot.
    if (timeFindDot < 0) {
        timeFindDot = Random::Range(intervalFindDot.x, intervalFindDot.y);
        findADot();
    } else {
        timeFindDot -= Time::FixedDelta();
    }
}

void QRVRadar::findADot() {
    // A dot is free if it never had a tween or if its tween has ended. This works because the
    // colour form of Tween::Begin reuses the dot's own tween, so there is one to ask.
    const auto idle = [](const Handle<Image>& dot) {
        const Handle<Tween> tween = dot->GetComponent<Tween>();
        return !tween || !tween->IsRunning();
    };
    const auto dot = std::ranges::find_if(dots, idle);
    // While every dot is still fading, this round is skipped and the next one waits for a new
    // interval.
    if (dot == dots.end()) return;
    (*dot)->SetColor(Color(1, 1, 1, 1));
    const float r = Random::Range(rangeR.x, rangeR.y);
    const float a = Random::Range(rangeA.x, rangeA.y);
    // The beam's present angle is added, so r and a are measured in a frame that turns with the
    // beam.
    const Vector2 place = getPos(r, a, up->LocalEulerAngles().z + offsetDegrees);
    (*dot)->GetTransform()->SetLocalPosition(Vector3(place.x, place.y, 0));
    Tween::Begin((*dot)->GetGameObject(), Color(1, 1, 1, 1), white0, dotDuration);
}

Vector2 QRVRadar::getPos(float r, float a, float degrees) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    // A plain rotation about the origin: (100, 10) turned by 90 degrees gives (-10, 100).
    return {r * std::cos(angle) - a * std::sin(angle), r * std::sin(angle) + a * std::cos(angle)};
}

}  // namespace QRV
