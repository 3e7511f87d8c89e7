/*
 * Launches sprites from a pool built once in Awake. On a timer, the system looks for an inactive
 * particle, places it, gives it a direction and perhaps a random size and speed, then plays it.
 * From there the particle moves and scales itself until its life ends, and frees its slot by
 * switching its object off. The active flag of a particle's object is thus the pool's whole
 * bookkeeping, and nothing else should toggle it.
 */
#include "ui/widgets/UIParticlesSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/device/DevicePerformanceManager.h"

// The size before scaling: a particle with m_size 2 appears 20 by 20 in the units of its parent.
constexpr Vector2 kParticleSize{10, 10};

REGISTER(UIParticle) {}

void UIParticle::Play() {
    m_currentTime = 0;
    // The scale is set before the object is shown, so a reused particle does not appear with the
    // size its last flight ended on.
    GetTransform()->SetLocalScale(Vector3(m_size * (m_sizeOverTime ? m_sizeCurve.Evaluate(0) : 1)));
    GetGameObject()->SetActive(true);
}

void UIParticle::Update() {
    m_currentTime += Time::Delta();
    // Leaving here also protects the division below: with a lifetime of 0 this test is already
    // true, and otherwise age stays below 1.
    if (m_currentTime >= m_lifeTime) return GetGameObject()->SetActive(false);
    const float age = m_currentTime / m_lifeTime;
    const float speed = m_speed * (m_speedOverTime ? m_speedCurve.Evaluate(age) : 1);
    Transform& transform = *GetTransform();
    transform.Translate(m_direction * Time::Delta() * speed, Space::World);
    // The move is made in world space and can shift local depth, so z is flattened to keep the
    // sprite in its parent's plane.
    transform.SetLocalPosition(ToVector3(ToVector2(transform.LocalPosition())));
    if (m_sizeOverTime) transform.SetLocalScale(Vector3(m_sizeCurve.Evaluate(age) * m_size));
}

REGISTER(UIParticlesSystem) {
    NEEDS_TRANSFORM(RectTransform);
    FIELD(m_currentShapeType);
    OPTIONAL_FIELD(m_sprite);
    FIELD(m_lifeTime);
    FIELD(m_speedEmission);
    FIELD(m_speed);
    FIELD(m_speedMin);
    FIELD(m_speedMax);
    FIELD(m_speedOverTime);
    FIELD(m_speedOverTimeCurve);
    FIELD(m_sizeEmission);
    FIELD(m_size);
    FIELD(m_sizeMin);
    FIELD(m_sizeMax);
    FIELD(m_sizeOverTime);
    FIELD(m_sizeOverTimeCurve);
    FIELD(m_numParticles);
    FIELD(m_emissionOverTime);
    FIELD(m_scaleFactor);
    FIELD(m_circleRadius);
    FIELD(m_rectWidth);
    FIELD(m_rectHeight);
    FIELD(m_coneBaseWidth);
    FIELD(m_coneTopWidth);
    FIELD(m_playOnAwake);
}

void UIParticlesSystem::Awake() {
    // At medium quality or below, the whole object goes, not just this component, so callers may
    // find their handle to it empty. Returning at once keeps the rest of Awake from working on it.
    if (Tarvo::DevicePerformanceManager::Instance().DeviceQuality() <= Tarvo::DeviceQuality::Medium) {
        return DestroyImmediate(GetGameObject());
    }
    CreateParticles();
    // The settings are copied into existing particles, so the pool has to be built first.
    ApplyChanges();
    m_canvas = GetComponentInParent<Canvas>();
    if (m_canvas) m_scaleFactor = m_canvas->GetTransform()->LocalScale().x;
    m_playOnAwake ? Play() : GetGameObject()->SetActive(false);
}

// Looking again on each enabling picks up a canvas the object has been moved under in the
// meantime.
void UIParticlesSystem::OnEnable() { m_canvas = GetComponentInParent<Canvas>(); }

void UIParticlesSystem::CreateParticles() {
    RemoveParticles();
    for (int index = 0; index < m_numParticles; ++index) {
        const auto object = GameObject::Create<RectTransform>("Particle_" + std::to_string(index), GetTransform());
        // A particle switches its object off in its own Awake, so the new pool starts out free.
        const auto particle = m_particles.emplace_back(object->AddComponent<UIParticle>());
        particle->m_image = object->AddComponent<Image>();
        // The sprites are decoration and must not catch touches meant for controls beneath them.
        particle->m_image->SetRaycastTarget(false);
        particle->m_image->GetRectTransform()->SetSizeDelta(kParticleSize);
    }
}

// Runs once, from Awake, so settings changed later do not reach the pool. Size and speed are
// overwritten at launch when their emission is RandomTwoValues.
void UIParticlesSystem::ApplyChanges() {
    for (const Handle<UIParticle>& particle : m_particles) {
        particle->m_image->SetSprite(m_sprite);
        particle->m_speed = m_speed;
        particle->m_speedOverTime = m_speedOverTime;
        particle->m_speedCurve = m_speedOverTimeCurve;
        particle->m_lifeTime = m_lifeTime;
        particle->m_size = m_size;
        particle->GetTransform()->SetLocalScale(Vector3(m_size));
        particle->m_sizeOverTime = m_sizeOverTime;
        particle->m_sizeCurve = m_sizeOverTimeCurve;
    }
}

void UIParticlesSystem::RemoveParticles() {
    m_particles.clear();
    // This destroys every child of the object, not just the particles, so nothing else may be
    // parented here.
    for (const Handle<Transform>& child : GetTransform()->Children()) DestroyImmediate(child->GetGameObject());
}

void UIParticlesSystem::Play() {
    // A rate of 3 gives a launch about every 0.33 s. A rate of 0 gives an infinite wait, so
    // nothing is launched and there is no division by zero.
    m_timeToSpawn = m_emissionOverTime != 0 ? 1 / m_emissionOverTime : kInfinity;
    GetGameObject()->SetActive(true);
    m_isPlaying = true;
}

void UIParticlesSystem::Stop() {
    // The particles' own active flags stay set, so those in flight keep their slots and go on from
    // where they were at the next Play.
    GetGameObject()->SetActive(false);
    m_isPlaying = false;
}

void UIParticlesSystem::Update() {
    if (!m_isPlaying) return;
    m_currentSpawnTime += Time::Delta();
    if (m_currentSpawnTime < m_timeToSpawn) return;
    // The excess time is dropped and a frame launches at most one particle, so the real rate can
    // be lower: at 3 a second with frames of 0.1 s, launches come 0.4 s apart.
    m_currentSpawnTime = 0;
    LaunchPartile();
}

void UIParticlesSystem::LaunchPartile() {
    // The canvas scale can change with the screen, so it is read afresh for each launch.
    if (m_canvas) m_scaleFactor = m_canvas->GetTransform()->LocalScale().x;
    const auto free = std::ranges::find_if(
        m_particles, [](const auto& particle) { return !particle->GetGameObject()->ActiveSelf(); });
    // With no free particle the launch is skipped, not postponed. The default life of 2 s at 3 a
    // second needs about 6 of the 10 particles.
    if (free == m_particles.end()) return;
    UIParticle& particle = **free;
    Place(particle);
    // Size has to be chosen before Play, which derives the first scale from it.
    if (m_sizeEmission == EmissionType::RandomTwoValues) particle.m_size = Random::Range(m_sizeMin, m_sizeMax);
    if (m_speedEmission == EmissionType::RandomTwoValues) particle.m_speed = Random::Range(m_speedMin, m_speedMax);
    particle.Play();
}

void UIParticlesSystem::Place(UIParticle& particle) const {
    const Vector3 centre = GetTransform()->Position();
    // Extents are centred on the object, so half of each goes to either side: a width of 100 at
    // scale 1 gives offsets from -50 to 50.
    const float half = m_scaleFactor * 0.5f;
    const auto across = [half](float size) { return Random::Range(-size * half, size * half); };
    Transform& transform = *particle.GetTransform();
    if (m_currentShapeType == ShapeType::Circle) {
        // The distance is drawn evenly, not by area, so starting points lie denser near the
        // centre. Half applies here as well: an m_circleRadius of 80 at scale 1 starts particles
        // at most 40 from the centre.
        const float radius = Random::Range(0.0f, m_circleRadius);
        const Vector3 outwards =
            AngleAxis(static_cast<float>(Random::Range(0, 360)), kForward) * GetTransform()->Right();
        transform.SetPosition(centre + outwards * radius * half);
        particle.m_direction = Normalized(outwards);
    } else if (m_currentShapeType == ShapeType::Rectangle) {
        transform.SetPosition({centre.x + across(m_rectWidth), centre.y + across(m_rectHeight), 0});
        particle.m_direction = kUp;
    } else {
        const float top = across(m_coneTopWidth);
        transform.SetPosition(centre + Vector3(across(m_coneBaseWidth), -m_rectHeight * half, 0));
        // The direction is taken from the centre towards a random point on the top edge, not from
        // the particle's own start on the base. Paths can therefore cross.
        particle.m_direction = Normalized(Vector3(top, m_rectHeight * half, -centre.z));
    }
}
