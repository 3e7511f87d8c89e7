/*
 * Bursts a wall into short-lived rocks. At start the wall gathers the world positions of its rock
 * meshes' vertices; each burst then spawns prefabs at random ones and hands them the shark's
 * velocity from before the crash. From there a rock moves itself and destroys itself at the end of
 * its life, while the wall watches the handles to learn when the next burst may begin.
 */
#include "run/walls/RocksExplosion.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {

constexpr int kMaxTumble = 200;  // degrees a second about each axis

}  // namespace

REGISTER(RocksExplosion) {
    FIELD(m_rockPrefab);
    FIELD(m_minRocks);
    FIELD(m_maxRocks);
    FIELD(m_minScale);
    FIELD(m_maxScale);
    FIELD(m_maxAngle);
    FIELD(m_meshName);
}

// A case-sensitive substring test: with "block,stone", both "wall_block_3" and "stone" match.
bool RocksExplosion::IsRock(std::string_view objectName) const {
    return std::ranges::any_of(Text::Split(m_meshName, ','), [objectName](const std::string& part) {
        return objectName.find(part) != std::string::npos;
    });
}

void RocksExplosion::Start() {
    for (const Handle<MeshRenderer>& rock : GetComponentsInChildren<MeshRenderer>()) {
        if (!IsRock(rock->Name()) || !rock->SharedMesh()) continue;
        for (const Vector3& vertex : rock->SharedMesh()->Geometry().positions) {
            // Stored once in world space, so bursts keep coming from where the wall stood at
            // start.
            m_vertices.push_back(rock->GetTransform()->TransformPoint(vertex));
        }
    }
}

void RocksExplosion::Play() {
    if (m_vertices.empty() || m_isPlaying) return;
    m_isPlaying = true;
    m_numRocks = Random::Range(m_minRocks, m_maxRocks);
    m_rocks.clear();
    for (int count = 0; count < m_numRocks; ++count) {
        const Vector3 vertex = m_vertices[Random::Range(0, static_cast<int>(m_vertices.size()) - 1)];
        const Handle<GameObject> rock = Instantiate(m_rockPrefab, ToVector3(ToVector2(vertex)), kIdentity);
        // Init has to run before FallingRock::Start, which turns this speed by an angle within
        // m_maxAngle.
        rock->GetComponent<FallingRock>()->Init(GameLogic::player()->preCollisionVelocity(), m_maxAngle);
        rock->GetTransform()->SetLocalScale(Vector3(Random::Range(m_minScale, m_maxScale)));
        m_rocks.push_back(rock);
    }
}

void RocksExplosion::Update() {
    // A destroyed rock's handle tests false. A burst of no rocks ends here too.
    if (m_isPlaying && std::ranges::none_of(m_rocks, [](const Handle<GameObject>& rock) { return bool(rock); })) {
        m_isPlaying = false;
    }
}

REGISTER(FallingRock) {
    FIELD(m_gravityMultiplier);
    FIELD(m_lifeTime);
}

void FallingRock::Init(Vector3 speed, float angle) {
    m_speed = speed;
    m_maxAngle = angle;
}

void FallingRock::Start() {
    m_gravity = Physics::kGravity * m_gravityMultiplier;
    m_pos = GetTransform()->Position();
    m_model = GetTransform()->GetChild(0);
    m_renderer = GetComponentInChildren<Renderer>();
    // With an angle of 135 a rock may even fly back: (10, 0) turned that far is about (-7.1, 7.1).
    m_speed = AngleAxis(Random::Range(-m_maxAngle, m_maxAngle), kForward) * m_speed;
    for (int axis = 0; axis < 3; ++axis) {
        m_rotationSpeed[axis] = static_cast<float>(Random::Range(-kMaxTumble, kMaxTumble));
    }
}

void FallingRock::Update() {
    m_currentLifeTime += Time::Delta();
    if (m_currentLifeTime > m_lifeTime) {
        Destroy(GetGameObject());
        return;
    }
    m_speed += m_gravity * Time::Delta();
    m_pos += m_speed * Time::Delta();
    GetTransform()->SetPosition(m_pos);
    m_model->Rotate(m_rotationSpeed * Time::Delta());
    // With a life of 1.5 seconds, a rock aged 0.75 has an alpha of 0.5.
    m_renderer->OwnMaterial()->SetFloat("_Alpha", 1 - Clamp01(m_currentLifeTime / m_lifeTime));
}
