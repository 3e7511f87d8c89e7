/*
 * Runs a vortex whose visible funnel is a separate effect object, usually driven by an animator.
 * Start finds or spawns that effect and leaves it hidden; the two messages, or the always-on check
 * in Update, then switch it through RequestEnable and RequestDisable. With an animator the state
 * passes through fadingIn, and LateUpdate raises it to on near the end of the opening clip;
 * without one it goes straight to on.
 */
#include "sharks/equipment/VortexAbysshark.h"

#include "engine/animation/Animator.h"
#include "engine/core/Register.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

namespace {
constexpr float kShownAt = 0.9f;  // of the opening clip
}

REGISTER(VortexAbysshark) {
    FIELD(m_vortexSize);
    FIELD(m_alwaysEnabled);
    MESSAGE(PlayerActiveVortex);
    MESSAGE(DisableVortex);
}

void VortexAbysshark::Awake() {
    ID_ANM_RESTART = Animator::StringToHash("Restart");
    ID_ANM_FINISHED = Animator::StringToHash("Finished");
    if (Name().find("DAZVacuum") != std::string::npos) m_layerToCheck = kGarbageLayerMask;
}

void VortexAbysshark::Start() {
    m_transform = GetTransform();
    // A parent marks an effect that already stands in the scene, which is used as it is; without a
    // parent it is spawned as a template at this object's pose.
    const bool inScene = m_effectPrefab && m_effectPrefab->GetTransform()->Parent();
    m_effectInstance = inScene          ? m_effectPrefab
                       : m_effectPrefab ? SpawnerManager::Spawn(m_effectPrefab, nullptr, m_transform->Position(),
                                                                m_transform->Rotation())
                                        : nullptr;
    if (m_effectInstance) {
        m_animator = m_effectInstance->GetComponentInChildren<Animator>(Inactive::Include);
        if (m_animator) m_animator->SetEnabled(false);
        AttachEffect(m_effectInstance);
        m_effectRootTrans->SetLocalScale(m_vortexSize);
    }
    FindEffectPoints();
    m_state = State::off;
    m_suctionMinDot = 0.76604444f;
    if (m_effectInstance) m_effectInstance->SetActive(false);
}

void VortexAbysshark::Update() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // OnPlayerDead and DisableVortex both clear m_activated, so an always-on vortex starts again
    // at the next Update that finds a living player.
    if (m_alwaysEnabled && !m_activated && player && !player->isDead()) {
        m_activated = m_ready = true;
        RequestEnable();
    }
    UpdateSuction();
}

void VortexAbysshark::LateUpdate() {
    // The fadingIn test keeps a vortex that was switched off meanwhile from being raised to on by
    // its closing clip.
    if (m_animator && m_animator->Enabled() && !m_animator->IsInTransition() &&
        m_animator->CurrentState().normalizedTime >= kShownAt && m_state == State::fadingIn) {
        m_state = State::on;
    }
    Vortex::LateUpdate();
}

void VortexAbysshark::RequestEnable() {
    if (m_effectInstance) m_effectInstance->SetActive(true);
    if (!m_animator) {
        m_state = State::on;
        return;
    }
    m_animator->SetEnabled(true);
    m_state = State::fadingIn;
    m_animator->SetTrigger(ID_ANM_RESTART);
}

void VortexAbysshark::RequestDisable() {
    m_state = State::off;
    if (m_animator) {
        // The object stays active here so that the closing clip can be seen.
        m_animator->SetTrigger(ID_ANM_FINISHED);
    } else if (m_effectInstance) {
        m_effectInstance->SetActive(false);
    }
}

void VortexAbysshark::OnPlayerDead() {
    m_ready = m_activated = false;
    m_dead = true;
    RequestDisable();
}

void VortexAbysshark::PlayerActiveVortex() {
    m_activated = true;
    if (m_alwaysEnabled) m_ready = true;
    RequestEnable();
}

void VortexAbysshark::DisableVortex() {
    m_activated = false;
    RequestDisable();
}
