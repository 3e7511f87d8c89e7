#pragma once

#include "foundation/Prelude.h"

/// A ring of stars, its children, that circles a stunned creature.
class StunStars : public Component {
public:
    void Init(float lifeTime, const Handle<Transform>& target);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    std::vector<Handle<Transform>> m_stars;
    int m_starsCount = 0;
    float m_rotationSpeed = 0;  // degrees a second
    float m_lifeTime = 0;
    Handle<Transform> m_target;
    float m_margin = 2;

    REGISTERED(StunStars, Component);
};
