/*
 * Circles a ring of stars round a target until the time runs out or the target is gone. The stars
 * are this object's children, gathered in Awake, so Init must come after it.
 */
#include "run/eating/StunStars.h"

#include "engine/core/Geometry.h"
#include "engine/core/Register.h"
#include "engine/render/Renderer.h"

REGISTER(StunStars) {
    FIELD(m_rotationSpeed);
    FIELD(m_lifeTime);
    OPTIONAL_FIELD(m_target);
    FIELD(m_margin);
}

void StunStars::Awake() {
    m_stars = GetTransform()->Children();
    m_starsCount = static_cast<int>(m_stars.size());
}

void StunStars::Start() {
    if (m_target) Init(m_lifeTime, m_target);
}

void StunStars::Init(float lifeTime, const Handle<Transform>& target) {
    static constexpr Vector3 kPlaces[] = {kLeft, kRight, kForward, kBack};
    m_target = target;
    m_lifeTime = lifeTime;
    const auto body = m_target->GetComponentInChildren<Renderer>();
    // A half width of 1.5 and a margin of 0.5 put the stars 2 units out; a target without a
    // renderer counts as 1.
    const float radius = (body ? body->WorldBounds().extents.x : 1) + m_margin;
    // Only the first four children are given a place.
    for (size_t i = 0; i < std::min(m_stars.size(), std::size(kPlaces)); ++i) {
        m_stars[i]->SetLocalPosition(kPlaces[i] * radius);
    }
}

void StunStars::Update() {
    if (m_starsCount == 0) return;
    m_lifeTime -= Time::Delta();
    if (m_lifeTime <= 0 || !m_target) return Destroy(GetGameObject());

    const float angle = m_rotationSpeed * Time::Delta();
    GetTransform()->Rotate(kUp, -angle);
    // Undoes the ring's turn for each star, so the stars circle without turning themselves.
    for (const auto& star : m_stars) star->Rotate(kUp, angle, Space::World);
    GetTransform()->SetPosition(m_target->Position());
}
