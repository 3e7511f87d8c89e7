#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "regional/duel/QRVIndexGenerator.h"

namespace engine {
class Image;
class RigidBody;
}  // namespace engine
class UILocalizePro;

namespace QRV {

/// A pickup that pops out, floats a while and then flies to where it is stored, where it goes out.
class QRVFloatMove : public Component {
public:
    /// Where it flies to, in world space.
    void setTargetPosition(Vector3 position);

    float leavingSpeed = 800;  // units per second
    float expansionTime = 0.3f;
    float floatTime = 0.6f;
    int mState = 0;  // 0 expanding, 1 floating, 2 leaving
    float mInitTime = 0;
    Vector3 mCoinsStoragePos{0, 0, 0};  // in its own local space
    Vector3 screenPoint{0, 0, 0};
    float mRotationSpeed = 0;  // degrees a frame
    Handle<Transform> mTransform;
    Handle<RigidBody> mRigidBody;
    Vector3 mInitialScale{1, 1, 1};

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    REGISTERED(QRVFloatMove, Component);
};

/// Two lines of text in a strip that slides to show one or the other.
class QRVPingpangShow : public Component {
public:
    void showNext(const std::string& key);

    Handle<UILocalizePro> ping;
    Handle<UILocalizePro> pong;
    float secondsDuration = 0.4f;
    bool isPing = false;
    float offsetPongY = 0;

private:
    void Awake() override;

    REGISTERED(QRVPingpangShow, Component);
};

/// Goes round a list of texts, one every few seconds, from a random one.
class QRVSwitchLabel : public Component {
public:
    void showNext();

    std::vector<std::string> tipKeys;
    Handle<QRVPingpangShow> pingpongShow;
    float secondsToSwitch = 4;
    std::optional<QRVIndexGenerator> indexGenerator;

private:
    void Start() override;
    Routine SwitchEvery();

    REGISTERED(QRVSwitchLabel, Component);
};

/// A radar's sweep that lights a dot now and then near its beam and lets it fade.
class QRVRadar : public Component {
public:
    static constexpr Color white0{1, 1, 1, 0};

    void findADot();
    /// (r, a) turned by the angle.
    static Vector2 getPos(float r, float a, float degrees);

    float speed = 90;  // degrees a second
    float offsetDegrees = 0;
    Vector2 rangeR{0, 1};
    Vector2 rangeA{0, 1};
    float dotDuration = 1;
    Vector2 intervalFindDot{0.5f, 1};
    Handle<Transform> up;
    std::vector<Handle<Image>> dots;
    float timeFindDot = 0;

private:
    void Awake() override;
    void FixedUpdate() override;

    REGISTERED(QRVRadar, Component);
};

/// Marks a number; it does nothing by itself.
class QRVXNumber : public Component {
    REGISTERED(QRVXNumber, Component);
};

}  // namespace QRV
