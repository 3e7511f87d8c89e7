/*
 * Keeps a list of the sharks near the kraken and ties its skin to whether that list is empty.
 * Update adds sharks found in a sphere ahead of the kraken and starts the change; LateUpdate drops
 * those that are gone or out of range, then starts the change back once none is left. Neither
 * change starts while another blend runs.
 */
#include "sharks/kraken/KrakenEnemyDetection.h"

#include <algorithm>

#include "creatures/ai/TypeAttributes.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/ChangeSkin.h"

namespace {
constexpr float kCentreAhead = 2;
}

REGISTER(KrakenEnemyDetection) { FIELD(m_radiusDetection); }

void KrakenEnemyDetection::Awake() {
    m_player = GetComponent<Tarvo::Player>();
    m_changeSkin = GetComponent<ChangeSkin>();
    // Scaled once, here: a kraken at scale 1.5 turns the default 8 into 12, and later changes of
    // scale are not followed.
    m_radiusDetection *= GetTransform()->LocalScale().x;
}

void KrakenEnemyDetection::Update() {
    if (m_player->isDead()) return;
    Detect();
    // The mission event waits for the blend to finish, and clearing the flag makes it fire once
    // for each change of colour.
    if (m_hasToTriggerMission && m_changeSkin->BlendTextureFinished(1)) {
        Tarvo::MissionSystem::MissionEventManager::Instance()->EventFired(
            Tarvo::MissionSystem::ChangeColorMissionEvent());
        m_hasToTriggerMission = false;
    }
}

void KrakenEnemyDetection::Detect() {
    m_center = GetTransform()->Position() + GetTransform()->Right() * kCentreAhead;
    for (const Handle<Collider>& collider :
         Physics::OverlapSphere(m_center, m_radiusDetection, GameLogic::layerBitFish)) {
        const Handle<Edible> edible = collider->GetComponent<Edible>();
        if (!edible || !edible->GetTypeAttributes()) continue;
        if (!edible->GetTypeAttributes()->OwnsToSpecie(TypeAttributes::Species::shark)) continue;
        // The sphere finds the same shark again frame after frame, so one already listed is passed
        // over and cannot start another blend.
        if (std::ranges::count(m_enemies, edible) > 0) continue;
        m_enemies.push_back(edible);
        if (m_skinIsChanged || !m_changeSkin->BlendTextureFinished()) continue;
        m_skinIsChanged = true;
        m_changeSkin->StartBlendTextures(false);
        m_hasToTriggerMission = true;
    }
}

void KrakenEnemyDetection::LateUpdate() {
    if (m_player->isDead()) return;
    ForgetGoneEnemies();
    if (m_enemies.empty() && m_skinIsChanged && m_changeSkin->BlendTextureFinished()) {
        m_skinIsChanged = false;
        m_changeSkin->StartBlendTextures(true);
    }
}

// An eaten enemy is gone before it can be measured, so the gone ones are dropped first.
void KrakenEnemyDetection::ForgetGoneEnemies() {
    std::erase_if(m_enemies, [](const Handle<Edible>& edible) {
        return !edible || !edible->GetGameObject()->ActiveInHierarchy();
    });
    // Measured from the centre that Detect last stored. A shark exactly at the radius stays
    // listed.
    std::erase_if(m_enemies, [this](const Handle<Edible>& edible) {
        return Distance(edible->GetTransform()->Position(), m_center) > m_radiusDetection;
    });
}
