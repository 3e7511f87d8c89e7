/*
 * Holds the two halves of an ice cube. IceCube times the frost and the cracking; IceCubeScaler
 * sizes the cube to its creature, grows it and then hangs it on the creature.
 */
#include "run/eating/IceCube.h"

#include "app/boot/App.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/render/Renderer.h"
#include "run/kills/KillFeedback.h"

namespace {

constexpr float kFrostDelay = 0.25f;
constexpr float kLongestLife = 15;
constexpr float kTightestFit = 0.65f;
constexpr float kLoosestFit = 0.8f;

}  // namespace

REGISTER(IceCube) {
    OPTIONAL_FIELD(m_freezeEffect);
    OPTIONAL_FIELD(m_iceCubeExplosion);
}

void IceCube::Update() {
    // The counter stops once it passes the delay, so this frost shows a single time. Crack shows
    // it again.
    if (m_iceTimeOut < kFrostDelay) {
        m_iceTimeOut += Time::Delta();
        if (m_iceTimeOut >= kFrostDelay) ShowFrost();
    }
    m_timeAlive += Time::Delta();
    if (m_timeAlive > kLongestLife) Crack();
}

void IceCube::ShowFrost() {
    if (m_freezeEffect && !App::LowDevice()) Instantiate(m_freezeEffect, GetTransform()->Position(), kIdentity);
}

void IceCube::Crack() {
    // Read first, because the explosion is created after the cube has been told to go.
    const Vector3 position = GetTransform()->Position();
    ShowFrost();
    KillFeedback::PlayAt(SoundEffect::sfx_IceCubeCracking, position);
    Destroy(GetGameObject());
    if (m_iceCubeExplosion) Instantiate(m_iceCubeExplosion, position, kIdentity);
}

REGISTER(IceCubeScaler) {
    FIELD(m_duration);
    FIELD(m_positionOffset);
    FIELD(m_startScale);
    FIELD(m_maxScale);
}

bool IceCubeScaler::SetEncapsulatedObj(const Handle<GameObject>& gameObj) {
    const auto creature = gameObj->GetComponentInChildren<Renderer>();
    if (!creature) return false;
    // The ratio is taken axis by axis and works as a scale only if the cube is at scale 1 when
    // measured. A fit of 2 with a maximum of 1 is clamped to 1, then shrunk to between 0.65 and
    // 0.8.
    const Vector3 fit = creature->WorldBounds().extents / GetComponent<Renderer>()->WorldBounds().extents;
    m_targetScale = glm::clamp(fit, m_startScale, m_maxScale) * Random::Range(kTightestFit, kLoosestFit);
    GetTransform()->SetRotation(gameObj->GetTransform()->Rotation());
    // Stays empty when the fit fails, which makes Update destroy the cube.
    m_encapsulatedObj = gameObj;
    return true;
}

void IceCubeScaler::Update() {
    if (!m_encapsulatedObj) return Destroy(GetGameObject());
    const Handle<Transform> cube = GetTransform();
    if (m_timer <= m_duration) {
        m_timer += Time::Delta();
        cube->SetLocalScale(Lerp(m_startScale, m_targetScale, m_timer / m_duration));
        cube->SetPosition(m_encapsulatedObj->GetTransform()->Position());
    } else if (!std::exchange(m_attached, true)) {
        // Runs once, after the growth. From then on the cube moves as a child and is no longer
        // placed each frame.
        cube->SetParent(m_encapsulatedObj->GetTransform());
        cube->SetLocalPosition(m_positionOffset);
    }
}
