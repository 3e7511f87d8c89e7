/*
 * Every frame the camera is offered this object with both distances, until the target AI dies;
 * without a target the offers go on.
 */
#include "creatures/props/TriggerBossCam.h"

#include "creatures/ai/AI.h"
#include "engine/core/Register.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"

REGISTER(TriggerBossCam) {
    FIELD(m_startDistance);
    FIELD(m_endDistance);
    OPTIONAL_FIELD(m_targetAI);
}

void TriggerBossCam::Awake() {
    // Squared once here, so 25 and 15 reach the camera as 625 and 225.
    m_startDistance *= m_startDistance;
    m_endDistance *= m_endDistance;
}

void TriggerBossCam::Update() {
    if ((m_targetAI && m_targetAI->state() == AI::State::die) || !GameLogic::gameCamera()) return;
    GameLogic::gameCamera()->CheckBossCam(GetTransform(), m_startDistance, m_endDistance);
}
