/*
 * The helmet shows the mood of the enemy that wears it. FollowWearer maps the enemy's AI state to
 * Normal or Warning, and Update turns that into lightning with dark bulbs or into blinking bulbs
 * without lightning. Damage to the enemy arrives as an event and runs a separate timed short
 * circuit, which only pauses and resumes two emitters. The lightning and the emitters are set up
 * for play only while the flow manager is in the game state.
 */
#include "creatures/seasonal/MindControlHelmet.h"

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "creatures/ai/AIEnemyPlayers.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "sharks/effects/LightningRenderer.h"

REGISTER(MindControlHelmet) {
    FIELD(m_lights);
    FIELD(m_colorLightOn);
    FIELD(m_colorLightOff);
    FIELD(m_bulbsRenderer);
    FIELD(m_lightningStart);
    FIELD(m_lightningEnd);
    FIELD(m_shortCircuitTime);
}

namespace {

const PropertyId ID_TINT_COLOR("_Tint");

void PauseEmitter(const Handle<Emitter>& emitter, bool pause) {
    // Emitters are spawned only in the game, so a helmet shown elsewhere gets here with none.
    if (!emitter) return;
    if (pause) {
        emitter->Pause();
    } else {
        emitter->UnPause();
    }
}

Vector3 Inverse(Vector3 scale) {
    // A flat axis gives 0 instead of a division by zero; a scale of (2, 4, 0) becomes (0.5, 0.25,
    // 0).
    const auto invert = [](float value) { return value != 0 ? 1 / value : 0.0f; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

}  // namespace

bool MindControlHelmet::InGame() const {
    return Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame;
}

void MindControlHelmet::Start() {
    m_blinkTime = kRunningBlinkTime;
    m_bulbsMaterial = m_bulbsRenderer->OwnMaterial();
    m_lightning = GetComponentInChildren<LightningRenderer>(Inactive::Include);
    if (m_lightning) {
        m_lightning->SetStartTransform(m_lightningStart);
        m_lightning->SetTarget(m_lightningEnd);
    }
    if (InGame()) {
        if (m_lightning) {
            m_lightning->m_startW = m_lightning->m_endW = kLightningWidth;
            m_lightning->m_vibrato = kLightningVibrato;
            const bool firstHalf = Random::Value() < 0.5f;
            m_lightning->SetEnabled(firstHalf ? m_state == EState::Normal : m_state == EState::Warning);
            // Cancels the helmet's world scale, so the lightning is not stretched on a large
            // wearer.
            m_lightning->GetTransform()->SetLocalScale(Inverse(GetTransform()->LossyScale()));
        }
        m_particleSystemEmitterShock =
            ParticleManager::SpawnAttached(ParticleID::laserStunBlueLarge, GetGameObject(), Emitter::InfiniteLife);
        m_particleSystemEmitterSmoke =
            ParticleManager::SpawnAttached(ParticleID::smokeHelmet, GetGameObject(), Emitter::InfiniteLife);
        // Both emitters live as long as the helmet needs them and wait paused, so a short circuit
        // has only to resume them.
        PauseEmitter(m_particleSystemEmitterShock, true);
        PauseEmitter(m_particleSystemEmitterSmoke, true);
    } else if (m_lightning) {
        m_lightning->SetEnabled(false);
    }
    m_aiEnemy = GetComponentInParent<AIEnemyPlayers>();
    if (m_aiEnemy) m_aiEnemy->OnDamageTaken += {this, &MindControlHelmet::TriggerShortCircuit};
}

void MindControlHelmet::OnDestroy() {
    // Without this the enemy could still call TriggerShortCircuit on a helmet that is gone.
    if (m_aiEnemy) m_aiEnemy->OnDamageTaken.RemoveAll(this);
}

void MindControlHelmet::Update() {
    if (m_shortCircuited) {
        m_currentshortCircuitTime += Time::Delta();
        // Runs independently of the mood, so sparks and smoke can show in Normal and Warning
        // alike.
        if (m_currentshortCircuitTime >= m_shortCircuitTime) {
            m_shortCircuited = false;
            PauseEmitter(m_particleSystemEmitterShock, true);
            PauseEmitter(m_particleSystemEmitterSmoke, true);
        }
    }
    // Comes before the branches below so that they act on this frame's mood.
    FollowWearer();
    if (m_state == EState::Normal) {
        if (m_lightning) m_lightning->SetEnabled(InGame());
        EnableLights(false);
    } else if (m_state == EState::Warning) {
        if (m_lightning) m_lightning->SetEnabled(false);
        m_currenTBlinkTime += Time::Delta();
        // The bulbs switch once per m_blinkTime, so a full cycle of on and off takes twice that.
        if (m_currenTBlinkTime >= m_blinkTime) {
            m_currenTBlinkTime = 0;
            EnableLights(!m_lightsOn);
        }
    }
}

void MindControlHelmet::FollowWearer() {
    // Without an enemy above it in the hierarchy the helmet keeps the mood it has.
    if (!m_aiEnemy) return;
    using State = AI::State;
    switch (m_aiEnemy->state()) {
        case State::none:
        case State::idle:
        case State::wander:
        case State::fall: m_state = EState::Normal; break;
        case State::chase:
        case State::evade: m_state = EState::Warning; break;
        // Any other AI state leaves the mood as it was, so passing through one does not interrupt
        // a warning.
        default: break;
    }
}

void MindControlHelmet::EnableLights(bool on) {
    // Remembered because the blinking in Update flips this value.
    m_lightsOn = on;
    for (const Handle<GameObject>& light : m_lights) {
        if (light) light->SetActive(on);
    }
    if (m_bulbsMaterial) m_bulbsMaterial->SetColor(ID_TINT_COLOR, on ? m_colorLightOn : m_colorLightOff);
}

void MindControlHelmet::TriggerShortCircuit() {
    m_shortCircuited = true;
    // A further hit during a short circuit starts its time again instead of adding to it.
    m_currentshortCircuitTime = 0;
    PauseEmitter(m_particleSystemEmitterShock, false);
    PauseEmitter(m_particleSystemEmitterSmoke, false);
}
