#pragma once

#include "foundation/Prelude.h"

namespace engine {
class LineRenderer;
class Renderer;
}  // namespace engine

/// Ties a bunch of balloons to the shark. Each kills an enemy that it touches, and is replaced a little later.
class BalloonSpawner : public Component {
public:
    void OnPlayerRevive();
    void BeginTransition();
    void EndTransition();
    void SpawnBallon();

private:
    struct Balloon {
        Handle<Transform> transform;
        Handle<Transform> ropePoint;
        Handle<LineRenderer> line;
        Handle<Renderer> renderer;
    };

    void Start() override;
    void LateUpdate() override;
    void OnBallonDestroyed(Handle<GameObject> object);
    void DropBalloons();
    void Place(const Balloon& balloon, size_t index) const;

    int m_maxBallons = 4;
    float m_timeToSpawn = 5;
    Handle<GameObject> m_balloonPrefab;
    float m_sharkHeight = 1;  // not read

    std::vector<Balloon> m_balloons;
    bool m_isInvoking = false;

    REGISTERED(BalloonSpawner, Component);
};
