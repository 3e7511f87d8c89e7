#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Renderer;
}

/// Shows off an eaten collectable: a copy of its model flies in front of the camera, spins there and drops away.
/// Battle-pass tokens fly to their counter instead. A new capture replaces the last.
class EdibleVisualiser : public Component {
public:
    CLASS_ENUM(State, disabled, journey, hold, fade);

    static constexpr std::string_view ID_TA_MISSIONSHELL = "missionShell";
    static constexpr std::string_view ID_TA_BATTLEPASS = "battlePassToken";
    static constexpr std::string_view ID_TA_GGJTOKEN = "dazToken";
    static constexpr std::string_view ID_TA_COLLECTIBLE15 = "collectableItem15";

    /// Ignores whatever is no collectable, shell or token.
    void Capture(const Handle<GameObject>& go);
    void CaptureBP(const Handle<GameObject>& go, float scaleTo);
    /// Flies the object itself in, and destroys it at the end.
    void CaptureItem(const Handle<GameObject>& go);
    /// The point of the game's world that lies under a point of the user interface.
    Vector3 GetWorldPosition(const Vector3& position) const;

private:
    void Start() override;
    void LateUpdate() override;
    void Orient(const Renderer& source);
    void ChooseTargetScale();
    void BeginJourney(const Vector3& from, const Vector3& startScale);
    bool RunTimer(float duration);
    void UpdateJourney();
    void Spin();
    void RemoveCopy();

    float m_journeyTime = 1;
    float m_spinSpeed = 0.1f;
    Vector3 m_targetPosition = kZero3;  // positions are offsets from the camera
    Vector3 m_targetScale = kOne3;
    float m_holdingTime = 2;
    float m_fadeTime = 1;
    float m_dropGravity = 4.9f;
    float m_dropOffset = 0;
    std::vector<Vector3> m_CollectableItemOffsets;
    std::vector<float> m_CollectableItemScales;
    State m_state = State::disabled;
    Vector3 m_startPosition = kZero3;
    Vector3 m_startScale = kOne3;
    float m_timer = 0;
    Vector3 m_offsetFromCamera = kZero3;
    Vector3 m_scaleLerped = kOne3;
    float m_spinAngle = 0;
    Handle<GameObject> m_ourKid;
    std::string m_EdibleID = "unassigned";
    int m_collectibleIndex = -1;
    bool m_spinYEdge = false;
    Vector3 m_finalTargePos = kZero3;
    bool m_isBP = false;

    REGISTERED(EdibleVisualiser, Component);
};
