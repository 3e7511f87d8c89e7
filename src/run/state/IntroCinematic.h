#pragma once

#include <array>

#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

class GameCamera;

namespace engine {
class Camera;
}

/// An opening for a run, on the run's camera: from just above the water it watches the shark fall, roar and plunge,
/// then holds a black screen for a moment and removes itself.
class IntroCinematic : public Component {
public:
    static constexpr float cinematicFOV = 15;
    static constexpr float fovDropRate = 10;

    Vector3 OutputPosition() const { return outputPos; }
    Quaternion OutputRotation() const { return outputRot; }

private:
    /// By shark type. The later sharks use the first entry.
    using SharkTable = std::array<float, 7>;

    void Start() override;
    void Update() override;
    float ForShark(const SharkTable& table) const;
    void Watch();
    void Roar();
    void BlackOut();
    void Finish();

    float sharkDropHeightAboveWater = 100;
    float cameraHeightAboveWater = 5;
    float blackOutDuration = 1.5f;
    SharkTable cfHeightOffsetAtWhichToStartAnim{30, 30, 30, 34, 30, 30, 30};
    SharkTable cfHeightOffsetAtWhichToEndAnim{4, 4, 4, 4, 4, 4, 4};
    SharkTable cfAnimScale{0.15f, 0.15f, 0.2f, 0.15f, 0.15f, 0.15f, 0.15f};
    Handle<GameObject> m_sharkFallSkyPrefab;
    Vector3 m_sharkFallSkyPosOffset{0, 100, 0};
    Vector3 m_sharkFallSkyRot{180, 0, 0};
    Vector3 m_sharkFallStartRot{0, 90, 0};
    Vector3 soundOffset{0, -4, 0};

    Handle<Transform> targetTrans;
    Handle<Transform> mouthPointTrans;
    Handle<GameCamera> gameCam;
    Handle<Camera> m_camera;
    Handle<GameObject> sharkFallSkyObj;
    SharkType currentSharkType = SharkType::reef;
    Vector3 outputPos{};
    Quaternion outputRot = kIdentity;
    float currentFOV = cinematicFOV;
    float m_originalFOV = 0;
    Color m_originalBackground;
    float blackOutTimer = 0;
    bool playedAnim = false;
    bool disabledCamera = false;

    REGISTERED(IntroCinematic, Component);
};
