// Components with which a template animates itself without a clip. Only content names them.

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

/// Pulses the alpha of its graphic, there and back in `m_totalDuration` seconds of real time.
class AlphaPingPong : public Component {
    void Awake() override {
        m_widget = GetComponent<Graphic>();
        m_color = m_widget->GetColor();
    }

    void Update() override {
        // The clock here is unscaled, so a pause has to be checked for explicitly.
        if (App::paused()) return;
        const float half = m_totalDuration / 2;
        m_time += Time::UnscaledDelta() * m_incrementFactor;
        if (m_time >= half || m_time <= 0) {
            // Without the clamp, an overshoot to 0.52 of 0.5 followed by a step back of 0.01 would
            // still lie past the end and turn the direction round again.
            m_time = Clamp(m_time, 0.0f, half);
            m_incrementFactor = -m_incrementFactor;
        }
        // With the defaults, half is 0.5, so a time of 0.25 gives an alpha of 0.5. Only the alpha
        // varies: the other channels come from the colour read on waking, which overwrites later
        // changes made elsewhere.
        m_widget->SetColor(m_color.WithAlpha(Lerp(m_from, m_to, InverseLerp(0, half, m_time))));
    }

    float m_from = 1;
    float m_to = 0;
    float m_totalDuration = 1;
    float m_time = 0;
    float m_incrementFactor = 1;
    Handle<Graphic> m_widget;
    // Read once in `Awake` and never written back to.
    Color m_color;

    REGISTERED(AlphaPingPong, Component);
};

REGISTER(AlphaPingPong) {
    FIELD(m_from);
    FIELD(m_to);
    FIELD(m_totalDuration);
}

/// Hops up and down for as long as the player is beached.
class HoveringBounce : public Component {
    void Start() override {
        m_player = GameLogic::player();
        m_transform = GetTransform();
        m_currentSpeed = m_initialSpeed;
        // The local height at the start is the ground of every hop.
        m_originalPosY = m_transform->LocalPosition().y;
    }

    void Update() override {
        if (App::paused() || !m_player) return;
        // Keeps last frame's answer, so that the height is put back once, on the frame in which
        // the beaching ends, and is left alone afterwards.
        const bool wasHovering = std::exchange(m_isHovering, m_player->isBeached());
        if (m_isHovering) {
            Bounce();
        } else if (wasHovering) {
            SetHeight(m_originalPosY);
        }
    }

    void Bounce() {
        const float speed = m_currentSpeed;
        m_currentSpeed += m_bouncingIncrement;
        // Moves by the speed from before this frame's decrement. With the defaults the speed falls
        // from 2 by 0.08 a frame and reaches -2 after about fifty frames, which ends the hop.
        if (m_currentSpeed >= -m_initialSpeed) return SetHeight(m_transform->LocalPosition().y + speed * Time::Delta());
        // Rounding and uneven frame times leave the fall slightly off the start, so each hop ends
        // by snapping to the exact height. Otherwise the error would add up from hop to hop.
        SetHeight(m_originalPosY);
        m_currentSpeed = m_initialSpeed;
    }

    // Rereads the position so that movement along x and z by others is kept.
    void SetHeight(float height) {
        const Vector3 position = m_transform->LocalPosition();
        m_transform->SetLocalPosition({position.x, height, position.z});
    }

    Handle<Tarvo::Player> m_player;
    float m_bouncingIncrement = -0.08f;  // a frame
    float m_initialSpeed = 2;
    float m_currentSpeed = 0;
    float m_originalPosY = 0;
    Handle<Transform> m_transform;
    bool m_isHovering = false;

    REGISTERED(HoveringBounce, Component);
};

REGISTER(HoveringBounce) {
    FIELD(m_bouncingIncrement);
    FIELD(m_initialSpeed);
}

/// Points a flying body along its velocity, and spins it about that line.
class FaceDirectionOfTravel : public Component {
    static constexpr float kTurnRate = 5;

    void Awake() override { m_cachedRigidbody = GetComponent<RigidBody>(); }

    void FixedUpdate() override {
        // A kinematic body is left as it is, and its spin angle stands still too.
        if (!m_cachedRigidbody || m_cachedRigidbody->IsKinematic()) return;
        m_currentSpinAmount += m_spinSpeed * Time::Delta();
        // Closes part of the gap to the real heading at each step, which smooths sudden turns. At
        // a step of 0.02 seconds the share is 0.02 * 5, a tenth.
        m_dampedTravelDirection =
            Lerp(m_dampedTravelDirection, Normalized(m_cachedRigidbody->Velocity()), Time::Delta() * kTurnRate);
        // The right-hand rotation acts first and turns the model's forward axis onto the heading;
        // the spin then goes round that heading. Swapped, the spin would tilt the model off its
        // line.
        m_cachedRigidbody->SetRotation(AngleAxis(m_currentSpinAmount, m_dampedTravelDirection) *
                                       FromToRotation(m_forwardDirection, m_dampedTravelDirection));
    }

    Vector3 m_forwardDirection = kRight;  // the model's own
    float m_spinSpeed = 0;                // degrees a second
    float m_currentSpinAmount = 0;
    Handle<RigidBody> m_cachedRigidbody;
    Vector3 m_dampedTravelDirection = kZero3;

    REGISTERED(FaceDirectionOfTravel, Component);
};

REGISTER(FaceDirectionOfTravel) {
    FIELD(m_forwardDirection);
    FIELD(m_spinSpeed);
}

/// Pulses its material's tint between two colours.
class TarvoTweenColor : public Component {
    static constexpr float pi = 3.14f;

    void Awake() override { m_material = GetComponent<Renderer>()->OwnMaterial(); }

    void Update() override {
        static const PropertyId Tint("_Tint");
        // Works from the global clock and not from a timer of its own, so components with equal
        // frequencies pulse in step.
        m_material->SetColor(Tint, Lerp(m_from, m_to, pulse(Time::Now())));
    }

    // Shifts the sine from -1..1 to 0..1. At one cycle a second, time 0 gives 0.5, halfway between
    // the colours; 0.25 gives about 1, `m_to`; 0.75 gives about 0, `m_from`.
    float pulse(float time) const { return (std::sin(m_frequency * 2 * pi * time) + 1) * 0.5f; }

    Color m_from = Color::kWhite;
    Color m_to = Color::kWhite;
    float m_frequency = 1;  // cycles a second
    Ref<Material> m_material;

    REGISTERED(TarvoTweenColor, Component);
};

REGISTER(TarvoTweenColor) {
    FIELD(m_from);
    FIELD(m_to);
    FIELD(m_frequency);
}
