#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Renderer;
}

/// On a breakable wall: throws a few rocks out of the wall's meshes, the way that the shark was going.
class RocksExplosion : public Component {
public:
    /// Does nothing while the rocks of the last burst are still falling.
    void Play();
    /// Whether an object of this name is one of the wall's rocks.
    bool IsRock(std::string_view objectName) const;

private:
    void Start() override;
    void Update() override;

    Handle<GameObject> m_rockPrefab;
    int m_minRocks = 3;
    int m_maxRocks = 5;  // never reached
    float m_minScale = 0.2f;
    float m_maxScale = 3;
    float m_maxAngle = 135;
    std::string m_meshName = "block";  // parts of names, separated by commas
    bool m_isPlaying = false;
    int m_numRocks = 0;
    std::vector<Handle<GameObject>> m_rocks;
    std::vector<Vector3> m_vertices;

    REGISTERED(RocksExplosion, Component);
};

/// A piece of a smashed wall: it sinks, tumbles and fades. Its first child is the model.
class FallingRock : public Component {
public:
    /// It sets off at up to `angle` degrees either side of `speed`.
    void Init(Vector3 speed, float angle);

private:
    void Start() override;
    void Update() override;

    float m_gravityMultiplier = 0.2f;
    float m_lifeTime = 1.5f;
    float m_currentLifeTime = 0;
    Vector3 m_gravity{};
    Vector3 m_pos{};
    float m_maxAngle = 0;
    Vector3 m_speed{};
    Vector3 m_rotationSpeed{};
    Handle<Transform> m_model;
    Handle<Renderer> m_renderer;

    REGISTERED(FallingRock, Component);
};
