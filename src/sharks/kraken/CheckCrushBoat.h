#pragma once

#include "foundation/Prelude.h"

class AnimControl;
class PlayerKraken;
class PlayerMovementControl;

namespace engine {
class AudioSource;
}

/// Lets the kraken grab a boat that it swims under, pull itself into place beneath it and crush it.
class CheckCrushBoat : public Component {
public:
    CLASS_ENUM(EState, Searching, Positioning, Animation);

    /// Where the kraken holds itself during a crush.
    struct BoatPosition {
        BoatPosition() = default;
        BoatPosition(float x, float y, float z, float rotationX, float rotationY, float rotationZ)
            : position(x, y, z), rotation(rotationX, rotationY, rotationZ) {}

        Vector3 position{};  // from the boat, in world units
        Vector3 rotation{};  // absolute, in degrees

        REGISTERED_STRUCT(BoatPosition);
    };

    void SetStateSearchingBoat();
    void SetStatePositioning(Handle<Transform> target);
    void SetStateAnimating();

    EState m_state = EState::Searching;
    Handle<PlayerKraken> m_player;
    Handle<AnimControl> m_animControl;
    Handle<Transform> m_mouthPoint;
    float m_detectionDistance = 5;  // how far ahead of the mouth the search reaches
    float m_detectionRadius = 5;
    float m_movementSpeed = 30;
    Handle<Transform> m_target;
    Handle<PlayerMovementControl> m_playerMovement;
    BoatPosition m_fishingBoatPosition{-2.08f, -3.39f, 0.22f, 0, -23.35f, -8.64f};
    BoatPosition m_currentBoat;
    Handle<AudioSource> m_audioSource;

private:
    void Start() override;
    void Update() override;

    void SearchTarget();
    void UpdatePositioning();
    void UpdateAnimation();
    void HoldPose();
    void CrushTarget();

    REGISTERED(CheckCrushBoat, Component);
};
