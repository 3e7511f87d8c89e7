/*
 * Keeps a list of the wanted enemies inside the trigger and fades the skin by whether that list is
 * empty. OnTriggerStay adds an enemy and starts the fade for the first one; OnTriggerExit and
 * Update take enemies out and fade back after the last. m_isCloaking records which way the last
 * fade went, so a fade is started once per change rather than on every step.
 */
#include "sharks/abilities/CloakingAbility.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "sharks/abilities/ChangeSkin.h"

REGISTER(CloakingAbility) {
    FIELD(m_enemiesToCloaking);
    OPTIONAL_FIELD(m_targetMaterial);
    OPTIONAL_FIELD(m_renderer);
}

void CloakingAbility::Awake() {
    m_player = GetComponentInParent<Tarvo::Player>();
    m_changeSkin = GetComponentInParent<ChangeSkin>();
}

void CloakingAbility::ClearCloaking() {
    m_isCloaking = false;
    m_enemiesInArea.clear();
}

// Trigger events count for nothing without a player above this object or while a copied power is
// held. Update does not ask, so enemies that are gone still leave the list then.
bool CloakingAbility::Ignores() const {
    return !m_player || m_player->m_specialAbility != Tarvo::Player::SpecialAbility::none;
}

// An enemy eaten inside the trigger never leaves it, so the ones that are gone are dropped here.
void CloakingAbility::Update() {
    const auto gone = [](const Handle<Edible>& edible) {
        return !edible || edible->isDying() || !edible->GetGameObject()->ActiveInHierarchy();
    };
    if (std::erase_if(m_enemiesInArea, gone) > 0 && m_enemiesInArea.empty() && m_isCloaking) Uncloak();
}

void CloakingAbility::OnTriggerStay(Handle<Collider> other) {
    if (Ignores() || !other) return;
    const Handle<Edible> edible = other->GetComponent<Edible>();
    if (!edible || edible->isDying() || std::ranges::count(m_enemiesToCloaking, edible->TypeID()) == 0) return;
    // Stay events repeat while the enemy remains inside, so without this test the list would grow
    // with copies of one handle.
    if (std::ranges::count(m_enemiesInArea, edible) > 0) return;
    if (!m_isCloaking) Cloak();
    m_enemiesInArea.push_back(edible);
}

void CloakingAbility::OnTriggerExit(Handle<Collider> other) {
    if (Ignores() || !other) return;
    const Handle<Edible> edible = other->GetComponent<Edible>();
    if (!edible || std::erase(m_enemiesInArea, edible) == 0) return;
    if (m_enemiesInArea.empty() && m_isCloaking) Uncloak();
}

void CloakingAbility::Cloak() {
    m_isCloaking = true;
    if (m_changeSkin) m_changeSkin->StartAlphaInterpolation(0, 1);
}

void CloakingAbility::Uncloak() {
    if (m_changeSkin) m_changeSkin->StartAlphaInterpolation(1, 0);
    m_isCloaking = false;
}
