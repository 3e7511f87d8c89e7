#pragma once

#include "foundation/Prelude.h"

/// Keeps a stream of fish flowing past the screen while the player is in hyperspace: they appear beyond the right edge
/// at random heights, swim right, and go once they have fallen behind the left edge.
class FishCannon : public Component {
public:
    /// One kind of fish in the stream.
    struct Fish {
        Handle<GameObject> m_fishPrefab;
        float m_chance = 1;  // that an attempt that picked this kind makes a fish

        REGISTERED_STRUCT(Fish);
    };

    static constexpr float kHeightMargin = 2.5f;  // units inside the top and bottom of the screen
    static constexpr float kSpawnAhead = 20;      // units beyond the right of the screen
    static constexpr float kClownScale = 3;

    std::vector<Fish> m_fishTypes;
    int m_maxFishes = 30;
    std::vector<Handle<GameObject>> m_fishes;
    float m_speedMin = 0;  // units per second
    float m_speedMax = 0;

private:
    void Awake() override;
    void Update() override;

    /// False when the draw failed, which ends the frame's work.
    bool TrySpawn();
    void Spawn(const Fish& kind, float height);
    void DropBehind();
    void ForgetStream();

    REGISTERED(FishCannon, Component);
};
