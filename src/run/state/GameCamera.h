#pragma once

#include "engine/render/Frustum.h"
#include "foundation/Prelude.h"
#include "foundation/utilities/FastBounds2D.h"

namespace engine {
class AudioSource;
class Camera;
class Material;
class RigidBody;
struct Bounds;
}  // namespace engine

/// Moves the camera while a scripted scene holds it.
class ICameraCustomControl {
public:
    virtual ~ICameraCustomControl() = default;
    virtual void OnUpdate() = 0;
};

/// The run's camera. It leads the shark, pulls back with speed and height, frames bosses and plays the ambience, and it
/// publishes the rectangles of the play plane that spawning and culling go by. The late update chooses where it wants
/// to be; the physics step drives the body that it hangs under towards there.
class GameCamera : public Component {
public:
    CLASS_ENUM(State, ahead, playerFixed, distributed, megaBreach, intro, cinematic, cinematicPaused);

    static constexpr float m_maxZoomOffset = 20;
    static constexpr float m_zoomOffsetBlendRate = 10;

    /// The next update places the camera without easing.
    void Snap() { m_requestSnap = true; }
    void ForceUpdate() { LateUpdate(); }
    /// Follows the run's shark again, after that has become another object.
    void ResetTarget();
    void ApplyCameraShake(float amount);

    /// Frames the boss for this frame: not at all from the far square distance on, and fully within the near one.
    void CheckBossCam(const Handle<Transform>& boss, float sqStartDistance, float sqEndDistance);
    void NotifyBoss(const Handle<Transform>& boss, float weight);

    void StartCustomControl(Handle<ICameraCustomControl> controller);
    void EndCustomControl();

    bool IsOnScreen2D(const Vector3& point) const { return screenWorldBoundsFast.Contains(point); }
    bool IsOnScreen2D(const FastBounds2D& bounds) const { return screenWorldBoundsFast.Intersects(bounds); }
    bool IsOnScreen3D(const Vector3& point) const;
    bool IsOnScreen3D(const Bounds& box) const { return m_frustumPlanes.Intersects(box); }
    bool IsVisible(const Bounds& box) const { return IsOnScreen3D(box); }

    bool hasInitialized() const { return !m_firstTime; }
    /// The width and height of the view for each unit of distance.
    Vector2 ViewSizePerUnit() const { return {m_fovFracX, m_fovFracY}; }
    const Handle<Camera>& VantorCamera() const { return m_vantorCamera; }
    const Handle<engine::RigidBody>& RigidBody() const { return m_rigidBody; }
    const Handle<AudioSource>& jingleSource() const { return m_jingleAudioSource; }
    static const Ref<Material>& BackgroundFishMaterial() { return m_backgroundFishMaterial; }

    const FastBounds2D& ScreenWorldBounds() const { return screenWorldBoundsFast; }
    const FastBounds2D& KeepAliveWorldBounds() const { return keepAliveWorldBoundsFast; }
    const FastBounds2D& ActivateWorldBounds() const { return m_activateWorldBounds; }
    const FastBounds2D& ScreenBackgroundBounds() const { return m_screenBackgroundBounds; }
    const FastBounds2D& KeepAliveBackgroundBounds() const { return m_keepAliveBackgroundBounds; }
    const FastBounds2D& ActivateBackgroundBounds() const { return m_activateBackgroundBounds; }

    // As of the last late update; static, since thousands of culling tests read them in each frame.
    static inline Vector3 position{};
    static inline float positionX = 0;
    static inline float positionY = 0;
    static inline float positionZ = 0;
    static inline FastBounds2D screenWorldBoundsFast;
    static inline FastBounds2D keepAliveWorldBoundsFast;
    static inline Ref<Material> m_backgroundFishMaterial;

    State m_state = State::ahead;
    float m_defaultDistance = 15;
    /// While set, the camera makes for this place in place of following the shark.
    std::optional<Vector3> m_overrideDesiredPosition;
    Handle<AudioSource> m_musicAudioSource;
    Handle<AudioSource> m_jingleAudioSource;
    Handle<AudioSource> m_aboveWaterAudioSource;
    Handle<AudioSource> m_underWaterAudioSource;

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDisable() override;

    void ChooseBoundsScales();
    void CreateBody();
    void SetFieldOfView(float degrees);
    void MeasureScreen();
    void StartSounds();
    void PlayAmbience();
    void UpdateSounds();

    float BaseDistance() const { return m_defaultDistance + m_aspectRatioModifier; }
    void UpdatePosition();
    void FollowAhead();
    float PullBack(float speed);
    void FrameBosses();
    void EaseToDesired();
    void Apply();
    FastBounds2D ViewAtDepth(float depth) const;

    float m_maxAspectRatioDistanceModifier = 10;
    float m_trackAheadTime = 0.5f;
    float m_vortexExtraZOffset = 5;
    float m_keepAliveBoundsScale = 2;
    float m_activateBoundsScale = 2;
    float _backgroundBoundsScaling = 0.75f;
    float m_bossCamBoundsMargin = 10;
    float m_maxBossCamRange = 10;
    int m_maxNumberToTrack = 4;
    float m_FOVDefault = 30;
    float m_FOVMega = 35;
    float m_zoomLerpUnitsPerSecond = 5;
    float m_underwaterSoundAttenuationDistance = 30;
    float m_airJawsHeightThreshold = 40;
    std::vector<Handle<Camera>> otherCameras;

    Handle<Transform> m_transform;
    Handle<Camera> m_vantorCamera;
    Handle<engine::RigidBody> m_rigidBody;
    Handle<Transform> m_target;
    Handle<engine::RigidBody> m_targetRigidbody;
    Handle<ICameraCustomControl> m_cameraController;
    std::vector<Handle<Transform>> m_bossList;  // `m_maxNumberToTrack` slots, of which `m_numBosses` are announced
    std::vector<float> m_bossWeightsList;
    int m_numBosses = 0;

    State m_lastState = State::ahead;
    bool m_allAwake = false;
    bool m_firstTime = true;
    bool m_requestSnap = false;
    Vector3 m_desiredPosition{};
    Quaternion m_desiredRotation = kIdentity;
    Vector3 m_updatedPos{};
    Quaternion m_updatedRot = kIdentity;
    Vector3 m_trackAhead{};
    float m_lastZoomOffset = 0;
    float m_aspectRatioModifier = 0;
    float m_fovFracX = 1;  // the view's width for each unit of distance
    float m_fovFracY = 1;
    float m_FOVCurrent = 0;
    float m_persistentVelocityScale = 1;
    float m_cameraShake = 0;

    Frustum m_frustumPlanes;
    FastBounds2D m_activateWorldBounds;
    FastBounds2D m_screenBackgroundBounds;
    FastBounds2D m_activateBackgroundBounds;
    FastBounds2D m_keepAliveBackgroundBounds;

    REGISTERED(GameCamera, Component);
};
