// Components with which a template breaks apart, scatters and sinks. Only content names them.

#include "app/boot/App.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/TarvoUtilities.h"
#include "foundation/utilities/Util.h"
#include "run/effects/AutoDeleter.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

namespace {

Vector3 RandomBetween(const Vector3& min, const Vector3& max) {
    return {Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
}

}  // namespace

/// Throws a random number of parts on its first frame. They fade away, and so does its own object.
class PartsExplosion : public Component {
    static constexpr Vector3 kTopSpeed{4, 4, 0};

    void Start() override {
        if (GetComponent<AutoDeleter>()) return;
        const auto shared = New<AutoDeleter::SharedData>();
        GetGameObject()->AddComponent<AutoDeleter>()->Initialize(shared);
        if (m_parts.empty()) return;

        for (int left = Random::Range(m_minNumParts, m_maxNumParts); left > 0; --left) {
            const auto part = Instantiate(Tarvo::TarvoUtilities::Rand(m_parts), GetTransform()->Position(), kIdentity);
            part->GetOrAddComponent<RigidBody>()->SetVelocity(RandomBetween(-kTopSpeed, kTopSpeed));
            part->AddComponent<AutoDeleter>()->Initialize(shared);
        }
    }

    std::vector<Handle<GameObject>> m_parts;
    int m_minNumParts = 10;
    int m_maxNumParts = 30;  // excluded

    REGISTERED(PartsExplosion, Component);
};

REGISTER(PartsExplosion) {
    FIELD(m_parts);
    FIELD(m_minNumParts);
    FIELD(m_maxNumParts);
}

/// Leaves debris behind when its object is destroyed on screen.
class SpawnDebrisWhenDestroyed : public Component {
    void OnApplicationQuit() override { m_isQuitting = true; }

    void OnDestroy() override {
        const Handle<GameCamera>& camera = GameLogic::gameCamera();
        const Handle<Transform> pose = GetTransform();
        if (m_isQuitting || !camera || !camera->IsOnScreen2D(pose->Position())) return;
        const Handle<GameObject> debris = Instantiate(DebrisPrefab, pose->Position(), pose->Rotation());
        if (debris->GetComponent<AutoDeleter>()) return;
        debris->AddComponent<AutoDeleter>()->Initialize(New<AutoDeleter::SharedData>());
    }

    Handle<GameObject> DebrisPrefab;
    bool m_isQuitting = false;

    REGISTERED(SpawnDebrisWhenDestroyed, Component);
};

REGISTER(SpawnDebrisWhenDestroyed) { FIELD(DebrisPrefab); }

/// Tumbles down through the water at a steady speed.
class SinkingDebris : public Component {
    static constexpr float kAcceleration = 200;
    static constexpr float kDampingRange = 0.5f;
    static constexpr float kLeastDamping = 0.125f;

    void Start() override {
        m_desiredVel = kDown * m_sinkSpeed;
        m_cachedRigidbody = GetComponent<RigidBody>();
        m_cachedRigidbody->SetVelocity(kZero3);
        m_rotSpeed = Random::Range(0.0f, m_maxRotSpeed);
        m_rotAxis = Random::OnUnitSphere();
    }

    void Update() override {
        if (App::paused()) return;
        if (m_rotSpeed != 0) GetTransform()->Rotate(m_rotAxis, Time::Delta() * m_rotSpeed);
        Vector3 velocity = m_cachedRigidbody->Velocity();
        Util::MoveTowardsVector3XYWithDamping(velocity, m_desiredVel, Time::Delta() * kAcceleration, kDampingRange,
                                              kLeastDamping);
        m_cachedRigidbody->SetVelocity(velocity);
    }

    float m_sinkSpeed = 3;
    float m_maxRotSpeed = 200;  // degrees a second
    Vector3 m_desiredVel = kZero3;
    float m_rotSpeed = 0;
    Vector3 m_rotAxis = kZero3;
    Handle<RigidBody> m_cachedRigidbody;

    REGISTERED(SinkingDebris, Component);
};

REGISTER(SinkingDebris) {
    FIELD(m_sinkSpeed);
    FIELD(m_maxRotSpeed);
}

/// Gives its body a random spin each time it is enabled.
class SetRandomAngularVelocity : public Component {
    void OnEnable() override {
        const Vector3 spin = RandomBetween(-kOne3, kOne3);
        GetComponent<RigidBody>()->SetAngularVelocity(spin * Random::Range(PowerMin, PowerMax));
    }

    float PowerMin = 0.01f;
    float PowerMax = 0.1f;

    REGISTERED(SetRandomAngularVelocity, Component);
};

REGISTER(SetRandomAngularVelocity) {
    FIELD(PowerMin);
    FIELD(PowerMax);
}

/// Turns its object any which way each time it is enabled.
class SetRandomRotation : public Component {
    void OnEnable() override { GetTransform()->SetRotation(Random::Rotation()); }

    REGISTERED(SetRandomRotation, Component);
};

REGISTER(SetRandomRotation) {}

/// Gives its body a random velocity each time it is enabled.
class SetRandomVelocity : public Component {
    void OnEnable() override { GetComponent<RigidBody>()->SetVelocity(RandomBetween(MinVelocity, MaxVelocity)); }

    Vector3 MinVelocity = kZero3;
    Vector3 MaxVelocity = kZero3;

    REGISTERED(SetRandomVelocity, Component);
};

REGISTER(SetRandomVelocity) {
    FIELD(MinVelocity);
    FIELD(MaxVelocity);
}
